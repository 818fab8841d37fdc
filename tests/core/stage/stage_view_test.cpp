// The composed stage view and the pictures of single entries, checked pixel by pixel
// against sheets whose every 32 x 32 cell has its own colour.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/project.h"
#include "stage/entry_graphic.h"
#include "stage/line_tool.h"
#include "stage/stage_view.h"

namespace mn::stage {
namespace {

using media::cColour;
using media::Rgb;

// A sheet whose pixel colour names its cell: red = column + 1, green = row + 1, blue = tag.
void MakeSheet(media::cSurface& sheet, int width, int height, int tag, int cell = 32) {
  ASSERT_TRUE(sheet.CreateSurface(width, height, 24, false));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = sheet.Pixel(x, y);
      p[0] = static_cast<std::uint8_t>(tag);
      p[1] = static_cast<std::uint8_t>(y / cell + 1);
      p[2] = static_cast<std::uint8_t>(x / cell + 1);
    }
}
cColour CellColour(int column, int row, int tag) { return Rgb(column + 1, row + 1, tag); }

struct cViewFixture : ::testing::Test {
  std::unique_ptr<media::cEditorImages> images = std::make_unique<media::cEditorImages>();
  record::cCheckedVector<model::cAnimeSet> animeSets;
  record::cCheckedVector<model::cCharaExcBmp> excTable;
  std::vector<media::cExcBitmapPair> excBitmaps;
  cGraphicSources sources;
  media::cSurface view;
  cStage stage;

  void SetUp() override {
    auto& s = images->m_aSurfaces;
    MakeSheet(s[media::kImageBlock], 256, 480, 1);
    for (int i = 0; i < 16; ++i) MakeSheet(s[static_cast<std::size_t>(media::kImageCharaFirst + i)], 1280, 480, 100 + i);
    MakeSheet(s[media::kImageItem], 256, 480, 18);
    MakeSheet(s[media::kImageItemMini], 128, 240, 19, 16);
    MakeSheet(s[media::kImageMark], 256, 480, 21);
    animeSets.resize(1);
    sources = {images.get(), &animeSets, &excTable, &excBitmaps};
    ASSERT_TRUE(view.CreateSurface(640, 480, 24, false));
  }
  cColour At(int x, int y) const { return view.ColourAt(x, y); }
};

TEST_F(cViewFixture, WithoutAStageTheViewIsAllBlack) {
  view.FillColour(media::kWhite);
  DrawStageView(view, nullptr, 0, 0, sources);
  for (std::uint32_t pixel : media::ExportRgb32(view)) ASSERT_EQ(pixel, 0xFF000000u);
}

TEST_F(cViewFixture, AnEmptyStageShowsGridGuidesAndBlackCells) {
  DrawStageView(view, &stage, 0, 0, sources);
  EXPECT_EQ(At(5, 5), media::kBlack);
  EXPECT_EQ(At(32, 10), media::kWhite);
  EXPECT_EQ(At(10, 64), media::kWhite);
  EXPECT_EQ(At(639, 10), media::kWhite);  // the closing line of the grid
  for (int x : {304, 336}) EXPECT_EQ(At(x, 10), kGuideColour) << x;
  for (int y : {224, 256}) EXPECT_EQ(At(10, y), kGuideColour) << y;
  EXPECT_EQ(At(305, 10), media::kBlack);
  EXPECT_EQ(At(304, 479), kGuideColour);
}

// Scrolled to its far corner, an 80 x 20 stage ends inside the view: the grid stops
// at its last cell, and no tool frame reaches past it.
TEST_F(cViewFixture, GridAndToolFramesEndAtTheStagesLastCell) {
  ASSERT_TRUE(stage.SetSize(80, 20, 0, 0));
  cViewToolState tool;
  tool.m_nTool = 0;
  tool.m_nBrushWidth = 2;
  tool.m_nBrushHeight = 1;
  tool.m_nMouseX = 80;  // the first column past the stage
  tool.m_nMouseY = 19;
  DrawStageView(view, &stage, 70, 10, sources, &tool);  // columns 70..79, rows 10..19 shown
  EXPECT_EQ(At(288, 100), media::kWhite);  // column 79's left edge
  EXPECT_EQ(At(319, 100), media::kWhite);  // the closing line of the last column
  EXPECT_EQ(At(320, 100), media::kBlack);
  EXPECT_EQ(At(352, 100), media::kBlack);  // no grid over the cells beyond
  EXPECT_EQ(At(100, 319), media::kWhite);
  EXPECT_EQ(At(100, 320), media::kBlack);
  EXPECT_EQ(At(100, 352), media::kBlack);
  for (int x = 318; x < 640; ++x) EXPECT_NE(At(x, 300), kToolFrameColour) << x;  // mouse outside: no frame
  // A brush two cells wide at the last column is framed up to the stage's edge only.
  tool.m_nMouseX = 79;
  DrawStageView(view, &stage, 70, 10, sources, &tool);
  EXPECT_EQ(At(288, 300), kToolFrameColour);
  EXPECT_EQ(At(300, 288), kToolFrameColour);
  EXPECT_NE(At(336, 288), kToolFrameColour);
  EXPECT_NE(At(352, 300), kToolFrameColour);
}

TEST_F(cViewFixture, EntriesAreDrawnAtTheirCellsRelativeToTheScrollPosition) {
  stage.m_layerBlocks.Set(stage.CellIndex(3, 2), std::make_shared<const model::cEdBlock>([] {
                            model::cEdBlock block;
                            block.m_nGraphicNo = 17;  // sheet column 1, row 2
                            return block;
                          }()));
  stage.m_layerItems.Set(stage.CellIndex(3, 2), std::make_shared<const model::cEdItem>([] {
                           model::cEdItem item;
                           item.m_nGraphicNo = 16;  // column 1, row 1
                           return item;
                         }()));
  DrawStageView(view, &stage, 1, 1, sources);
  const int x = 64, y = 32;  // cell (3, 2) seen from (1, 1)
  EXPECT_EQ(At(x + 5, y + 5), CellColour(1, 2, 1));
  EXPECT_EQ(At(x + 5, y + 20), CellColour(1, 2, 1));
  EXPECT_EQ(At(x + 20, y + 20), CellColour(1, 2, 1));
  // The item covers only the top-right quarter, cut unscaled from the small sheet
  // (16-pixel frames, two per 32-pixel column).
  EXPECT_EQ(At(x + 20, y + 5), CellColour(2, 1, 19));
  EXPECT_EQ(At(x + 31, y + 15), CellColour(2, 1, 19));
  EXPECT_EQ(At(x + 31, y + 16), CellColour(1, 2, 1));
}

TEST_F(cViewFixture, CharactersTakeFacingAndTheAnimationOffsets) {
  struct Case {
    int facing, flying, invincible, block, cell;
    int surface, column;
  };
  animeSets[0].m_nFlyOffset = 8;
  animeSets[0].m_nInvincibleOffset = 4;
  animeSets[0].m_nBlockOffset = 16;
  const Case cases[] = {
      {1, 0, 0, 0, 0, 5, 0},     // graphic 17: second sheet, mirrored copy
      {0, 0, 0, 0, 0, 4, 0},     // as loaded
      {0, 1, 0, 0, 1, 4, 9},     // flying: cell 1 shows 9
      {0, 1, 1, 1, 1, 4, 29},    // all three offsets add up
  };
  for (const Case& c : cases) {
    model::cEdChara chara;
    chara.m_nGraphicNo = 17;
    chara.m_bFacingRight = static_cast<std::int8_t>(c.facing);
    chara.m_nFlying = static_cast<std::int8_t>(c.flying);
    chara.m_nInvincible = static_cast<std::int8_t>(c.invincible);
    chara.m_bActsAsBlock = static_cast<std::int8_t>(c.block);
    chara.m_nGraphicFrame = static_cast<std::int16_t>(c.cell);
    stage.m_layerCharas.SetCopy(stage.CellIndex(0, 0), chara);
    DrawStageView(view, &stage, 0, 0, sources);
    EXPECT_EQ(At(5, 5), CellColour(c.column, 2, 100 + c.surface - media::kImageCharaFirst))
        << c.facing << c.flying << c.invincible << c.block;
  }
}

TEST_F(cViewFixture, PreviewsWithoutAnEntryTakeTheMirroredSheetFromCellTwenty) {
  view.FillColour(media::kBlack);
  DrawEntryGraphic(view, 0, 0, 0, model::kGraphicChara, 2, 25, nullptr, 0, 0, 0, sources);
  EXPECT_EQ(At(5, 5), CellColour(5, 2, 101));
  DrawEntryGraphic(view, 0, 0, 0, model::kGraphicChara, 2, 19, nullptr, 0, 0, 1, sources);
  EXPECT_EQ(At(20, 4), CellColour(19, 2, 100));
  EXPECT_EQ(At(5, 5), CellColour(5, 2, 101));  // the rest of the cell untouched
}

TEST_F(cViewFixture, MarksFollowThePictureAndGraphicZeroDrawsNothing) {
  view.FillColour(media::kBlack);
  DrawEntryGraphic(view, 0, 0, 0, model::kGraphicBlock, 0, 0, nullptr, 0, 0, 0, sources);
  EXPECT_EQ(At(5, 5), media::kBlack);
  DrawEntryGraphic(view, 0, 0, 0, model::kGraphicBlock, 1, 0, nullptr, 1, 16, 0, sources);
  EXPECT_EQ(At(5, 5), CellColour(1, 1, 21));
}

TEST_F(cViewFixture, ShotsSitCentredInTheCellOrSmallInTheQuarter) {
  MakeSheet(images->m_aSurfaces[media::kImageShot], 64, 480, 20, 16);
  view.FillColour(media::kBlack);
  // Shot 31: second 32-pixel column, row 1 of 16-pixel cells.
  DrawEntryGraphic(view, 0, 0, 0, model::kGraphicShot, 31, 0, nullptr, 0, 0, 0, sources);
  EXPECT_EQ(At(7, 7), media::kBlack);
  EXPECT_EQ(At(8, 8), CellColour(2, 1, 20));
  EXPECT_EQ(At(23, 23), CellColour(2, 1, 20));
  EXPECT_EQ(At(24, 24), media::kBlack);
  view.FillColour(media::kBlack);
  DrawEntryGraphic(view, 0, 0, 0, model::kGraphicShot, 31, 0, nullptr, 0, 0, 1, sources);
  EXPECT_EQ(At(20, 4), CellColour(2, 1, 20));
  EXPECT_EQ(At(27, 11), CellColour(2, 1, 20));
  EXPECT_EQ(At(28, 11), media::kBlack);
  EXPECT_EQ(At(8, 8), media::kBlack);
}

TEST_F(cViewFixture, GiantExclusiveBitmapsUseLargeFramesShrunkToTheCell) {
  excTable.resize(2);
  excTable[1].m_nGiant = 1;
  excTable[1].m_nGiantScale = 3;
  media::cExcBitmapPair pair;
  pair.m_nRow = 1;
  MakeSheet(pair.m_Plain, 480, 288, 40, 96);
  MakeSheet(pair.m_Mirrored, 480, 288, 41, 96);
  excBitmaps.push_back(std::move(pair));
  view.FillColour(media::kBlack);
  // Five frames of 96 pixels per row: frame 7 is column 2 of row 1.
  DrawEntryGraphic(view, 0, 0, 0, model::kGraphicExc, 1, 7, nullptr, 0, 0, 0, sources);
  EXPECT_EQ(At(5, 5), CellColour(2, 1, 40));
  EXPECT_EQ(At(31, 31), CellColour(2, 1, 40));
  model::cEdChara chara;
  chara.m_bFacingRight = 1;
  DrawEntryGraphic(view, 0, 0, 1, model::kGraphicExc, 1, 7, &chara, 0, 0, 0, sources);
  EXPECT_EQ(At(5, 5), CellColour(2, 1, 41));
  // A damaged scale of 0 (which would divide by zero) is taken as 1: frame 7 at x = 224.
  excTable[1].m_nGiantScale = 0;
  DrawEntryGraphic(view, 0, 0, 0, model::kGraphicExc, 1, 7, nullptr, 0, 0, 0, sources);
  EXPECT_EQ(At(5, 5), CellColour(2, 0, 40));
  // A row beyond the table draws nothing but its mark.
  view.FillColour(media::kBlack);
  DrawEntryGraphic(view, 0, 0, 0, model::kGraphicExc, 2, 0, nullptr, 1, 0, 0, sources);
  EXPECT_EQ(At(5, 5), CellColour(0, 0, 21));
}

TEST_F(cViewFixture, ScrollLimitsAreGreenLinesAtTheirCellEdges) {
  struct Case {
    int which, limit, first;
    int x, y;  // the line's position (-1: the other axis)
  };
  const Case cases[] = {
      {0, 3, 0, 95, -1},   // left
      {0, 5, 2, 95, -1},
      {1, 5, 0, 193, -1},  // right: (6 x 32) with its lowest bit set
      {2, 2, 0, -1, 63},   // top
      {3, 4, 1, -1, 129},  // bottom: (4 x 32) | 1
  };
  for (const Case& c : cases) {
    cStage limited;
    std::int32_t* flags[] = {&limited.m_bScrollMinX, &limited.m_bScrollMaxX, &limited.m_bScrollMinY,
                             &limited.m_bScrollMaxY};
    std::int32_t* values[] = {&limited.m_nScrollMinX, &limited.m_nScrollMaxX, &limited.m_nScrollMinY,
                              &limited.m_nScrollMaxY};
    *flags[c.which] = 1;
    *values[c.which] = c.limit;
    const bool vertical = c.which < 2;
    DrawStageView(view, &limited, vertical ? c.first : 0, vertical ? 0 : c.first, sources);
    if (vertical) {
      EXPECT_EQ(At(c.x, 10), kScrollLimitColour) << c.which;
      EXPECT_EQ(At(c.x, 479), kScrollLimitColour) << c.which;
      EXPECT_NE(At(c.x + 2, 10), kScrollLimitColour) << c.which;
    } else {
      EXPECT_EQ(At(10, c.y), kScrollLimitColour) << c.which;
      EXPECT_NE(At(10, c.y + 2), kScrollLimitColour) << c.which;
    }
  }
}

TEST_F(cViewFixture, ToolFramesMarkTheCellsTheToolActsOn) {
  cViewToolState tool;
  tool.m_nTool = 0;
  tool.m_nBrushWidth = 2;
  tool.m_nBrushHeight = 1;
  tool.m_nMouseX = 3;
  tool.m_nMouseY = 2;
  DrawStageView(view, &stage, 1, 0, sources, &tool);
  EXPECT_EQ(At(64, 70), kToolFrameColour);   // left edge at column 3 seen from 1
  EXPECT_EQ(At(128, 70), kToolFrameColour);  // two cells wide
  tool.m_nTool = 4;  // parameter edit without a chosen cell: no frame at the mouse
  DrawStageView(view, &stage, 1, 0, sources, &tool);
  EXPECT_NE(At(64, 70), kToolFrameColour);
  tool.m_bHasEditCell = true;
  tool.m_nEditX = 5;
  tool.m_nEditY = 2;
  DrawStageView(view, &stage, 1, 0, sources, &tool);
  EXPECT_EQ(At(128, 70), kToolFrameColour);
  EXPECT_EQ(At(160, 70), kToolFrameColour);
  // Region copy, dragged up and left from (4, 3) to (2, 1): cells 2..4 by 1..3.
  tool.m_nTool = 5;
  tool.m_bDragging = true;
  tool.m_nPressX = 4;
  tool.m_nPressY = 3;
  tool.m_nMouseX = 2;
  tool.m_nMouseY = 1;
  DrawStageView(view, &stage, 0, 0, sources, &tool);
  EXPECT_EQ(At(64, 50), kRegionFrameColour);
  EXPECT_EQ(At(160, 50), kRegionFrameColour);
  EXPECT_EQ(At(80, 128), kRegionFrameColour);
  EXPECT_NE(At(192, 50), kRegionFrameColour);
}


// A 2 x 1 brush of blocks 17 and 18 (sheet column 1, rows 2 and 3) with item 16 over
// its first cell only.
cBrush TwoBlockBrush() {
  cBrush brush;
  brush.SetSize(2, 1);
  brush.Of<model::cEdBlock>().clear();
  for (int graphic : {17, 18}) {
    model::cEdBlock block;
    block.m_nGraphicNo = static_cast<std::int16_t>(graphic);
    brush.Of<model::cEdBlock>().push_back(std::make_shared<const model::cEdBlock>(block));
  }
  model::cEdItem item;
  item.m_nGraphicNo = 16;
  brush.Of<model::cEdItem>() = {std::make_shared<const model::cEdItem>(item)};
  return brush;
}

TEST_F(cViewFixture, ALineDragShowsTheBrushCellsItWouldStampEachFramed) {
  stage.SetSize(20, 15, 0, 0);
  const cBrush brush = TwoBlockBrush();
  cViewToolState tool;
  tool.m_nTool = kToolLine;
  tool.m_bDragging = true;
  tool.m_nPressX = 0, tool.m_nPressY = 0, tool.m_nMouseX = 5, tool.m_nMouseY = 2;
  tool.m_pBrush = &brush;
  for (bool allLayers : {false, true}) {
    tool.m_edit = {kPaletteTypeBlock, allLayers};
    DrawStageView(view, &stage, 0, 0, sources, &tool);
    const auto walk = LineWalk(0, 0, 5, 2);
    ASSERT_EQ(walk.back(), std::make_pair(5, 2));
    for (std::size_t k = 0; k < walk.size(); ++k) {
      const int x = walk[k].first * 32, y = walk[k].second * 32;
      const int graphicRow = 2 + static_cast<int>(k % 2);  // the brush column cycles
      EXPECT_EQ(At(x + 10, y + 20), CellColour(1, graphicRow, 1)) << k;
      // The item is only in brush cell 0 and only stamped with the modifier.
      const bool item = allLayers && k % 2 == 0;
      EXPECT_EQ(At(x + 24, y + 6), item ? CellColour(2, 1, 19) : CellColour(1, graphicRow, 1)) << k;
      EXPECT_EQ(At(x + 16, y), kToolFrameColour) << k;
    }
    EXPECT_EQ(At(5 * 32 + 10, 10), media::kBlack);  // (5, 0) is not on the line
  }
  // Walked cells beyond the stage's right edge show nothing.
  tool.m_nPressX = 18, tool.m_nPressY = 0, tool.m_nMouseX = 22, tool.m_nMouseY = 0;
  DrawStageView(view, &stage, 2, 0, sources, &tool);
  EXPECT_EQ(At(17 * 32 + 10, 10), CellColour(1, 3, 1));  // column 19, brush column 1
  EXPECT_EQ(At(18 * 32 + 10, 10), media::kBlack);        // column 20
  EXPECT_NE(At(18 * 32 + 16, 0), kToolFrameColour);
}

TEST_F(cViewFixture, ARectangleDragShowsItsBrushCellsInsideOneFrameCutAtTheStageEdge) {
  stage.SetSize(4, 4, 0, 0);
  const cBrush brush = TwoBlockBrush();
  cViewToolState tool;
  tool.m_nTool = kToolRectangle;
  tool.m_bDragging = true;
  // Dragged up and left from beyond the right edge: columns 2..3 (cut), rows 1..2.
  tool.m_nPressX = 6, tool.m_nPressY = 2, tool.m_nMouseX = 2, tool.m_nMouseY = 1;
  tool.m_pBrush = &brush;
  tool.m_edit = {kPaletteTypeBlock, false};
  DrawStageView(view, &stage, 0, 0, sources, &tool);
  for (int y : {1, 2}) {
    EXPECT_EQ(At(2 * 32 + 10, y * 32 + 20), CellColour(1, 2, 1)) << y;  // brush column 0 at the left edge
    EXPECT_EQ(At(3 * 32 + 10, y * 32 + 20), CellColour(1, 3, 1)) << y;
    EXPECT_EQ(At(4 * 32 + 10, y * 32 + 20), media::kBlack) << y;
  }
  EXPECT_EQ(At(2 * 32 + 10, 3 * 32 + 20), media::kBlack);
  EXPECT_EQ(At(64, 50), kToolFrameColour);   // left
  EXPECT_EQ(At(128, 50), kToolFrameColour);  // right, at the stage edge
  EXPECT_EQ(At(80, 32), kToolFrameColour);   // top
  EXPECT_EQ(At(80, 96), kToolFrameColour);   // bottom
  EXPECT_NE(At(96, 50), kToolFrameColour);   // one frame, not one per cell
  // Not dragging: only the mouse cell is framed.
  tool.m_bDragging = false;
  DrawStageView(view, &stage, 0, 0, sources, &tool);
  EXPECT_EQ(At(2 * 32 + 10, 1 * 32 + 20), media::kBlack);
  EXPECT_EQ(At(64, 50), kToolFrameColour);
  EXPECT_NE(At(128, 50), kToolFrameColour);
}


TEST(StageInitialView, TheHeroStandsTenColumnsAndSevenRowsInKeptInsideTheStage) {
  struct Case {
    int width, height, heroX, heroY;
    int column, row;
  };
  const Case cases[] = {
      {100, 50, 30, 20, 20, 13},
      {100, 50, 3, 2, 0, 0},      // near the top-left corner
      {100, 50, 98, 48, 80, 35},  // near the bottom-right corner: width - 20, height - 15
      {10, 8, 5, 5, 0, 0},        // a stage smaller than the screen
  };
  for (const Case& c : cases) {
    cStage stage;
    stage.SetSize(c.width, c.height, 0, 0);
    model::cEdChara hero;
    hero.m_nGraphicNo = 1;
    hero.m_nControl = 0;  // "プレイヤー"
    stage.m_layerCharas.SetCopy(stage.CellIndex(c.heroX, c.heroY), hero);
    int column = -1, row = -1;
    ASSERT_TRUE(InitialViewCell(stage, column, row));
    EXPECT_EQ(column, c.column) << c.heroX;
    EXPECT_EQ(row, c.row) << c.heroY;
  }
  cStage empty;
  int column = 4, row = 5;
  EXPECT_FALSE(InitialViewCell(empty, column, row));
  EXPECT_EQ(column, 4);
}

}  // namespace
}  // namespace mn::stage
