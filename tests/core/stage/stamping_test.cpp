// The brush on the stage: single stamps on one or all layers, the normal pen's clipping,
// picking a palette entry with the placing defaults, and the one-hero rule.
#include <gtest/gtest.h>

#include "edit_fixture.h"
#include "model/palette/palette_inheritance.h"
#include "stage/region.h"
#include "stage/stamping.h"

namespace mn::stage {
namespace {
using namespace test;

TEST(StageStamp, CurrentLayerOrAllLayersAndSharedObjects) {
  cStage stage;
  cBrush brush;
  brush.Of<model::cEdBlock>() = {Block(3)};
  brush.Of<model::cEdChara>() = {Chara(4)};
  brush.Of<model::cEdItem>() = {Item(5)};

  EXPECT_EQ(StampCell(stage, 1, 1, brush, 0, 0, {kPaletteTypeChara, false}), kLayerCharas);
  EXPECT_EQ(BlockAt(stage, 1, 1), 0);
  EXPECT_EQ(CharaAt(stage, 1, 1), 4);

  EXPECT_EQ(StampCell(stage, 2, 1, brush, 0, 0, {kPaletteTypeBlock, true}), kLayerAll);
  EXPECT_EQ(BlockAt(stage, 2, 1), 3);
  EXPECT_EQ(CharaAt(stage, 2, 1), 4);
  EXPECT_EQ(ItemAt(stage, 2, 1), 5);
  // Stamping shares the brush's object rather than copying it.
  EXPECT_EQ(stage.m_layerCharas.Shared(stage.CellIndex(1, 1)), stage.m_layerCharas.Shared(stage.CellIndex(2, 1)));

  // A brush cell beyond a shorter vector stamps nothing of that kind; an empty brush
  // entry erases.
  brush.SetSize(2, 1);
  brush.Of<model::cEdItem>() = {Item(5), nullptr};
  EXPECT_EQ(StampCell(stage, 2, 1, brush, 1, 0, {kPaletteTypeBlock, true}), kLayerItems);
  EXPECT_EQ(BlockAt(stage, 2, 1), 3);
  EXPECT_EQ(ItemAt(stage, 2, 1), 0);
  // Outside the stage nothing happens.
  EXPECT_EQ(StampCell(stage, 20, 0, brush, 0, 0, {kPaletteTypeBlock, true}), 0);
}

TEST(StagePen, ClipsAtTheLastColumnAndBottomRow) {
  struct cCase {
    int m_nX, m_nY;
    const char* m_szStamped;  // brush graphics found at (x..x+1, y..y+1), row by row
  };
  // A 2 x 2 brush: 1 2 / 3 4.
  const cCase cases[] = {
      {5, 5, "1234"},
      {19, 5, "1.3."},   // last column: only the brush's left column
      {5, 14, "12.."},   // bottom row: only the brush's top row
      {19, 14, "1..."},
  };
  for (const cCase& c : cases) {
    cStage stage;
    int undoFlags = 0;
    PenPress(stage, c.m_nX, c.m_nY, BlockBrush(2, 2), {}, [&](int flags) { undoFlags = flags; });
    EXPECT_EQ(undoFlags, kLayerAll);
    std::string stamped;
    for (int r = 0; r < 2; ++r)
      for (int j = 0; j < 2; ++j) {
        const bool inside = stage.Inside(c.m_nX + j, c.m_nY + r);
        const int g = inside ? BlockAt(stage, c.m_nX + j, c.m_nY + r) : 0;
        stamped += g ? static_cast<char>('0' + g) : '.';
      }
    EXPECT_EQ(stamped, c.m_szStamped) << c.m_nX << "," << c.m_nY;
    EXPECT_EQ(stage.m_layerBlocks.CountSet(), static_cast<int>(std::count_if(stamped.begin(), stamped.end(),
                                                                             [](char ch) { return ch != '.'; })));
  }
}

TEST(StageBrush, PickAppliesThePlacingDefaults) {
  model::cProjectOption options;
  model::cCommonPalette common;
  model::cStagePalette stagePalette;
  common.m_listCharas.resize(8);
  common.m_listCharas[7].m_nGraphicNo = 9;
  common.m_listCharas[7].m_nHP = 99;
  common.m_listCharas[7].m_bFacingRight = 1;
  stagePalette.m_listCharas.resize(3);

  cBrush brush;
  model::cEdChara picked = common.m_listCharas[7];
  picked.m_nHP = 1;
  picked.m_bFacingRight = 0;
  brush.Pick(picked, model::kPaletteCommon, 7, options, common, stagePalette);
  const auto& placed = *brush.Of<model::cEdChara>().at(0);
  EXPECT_EQ(placed.m_nInheritPalette, model::kPaletteCommon);
  EXPECT_EQ(placed.m_nInheritData, 7);
  EXPECT_EQ(placed.m_nHP, 99);           // inherited
  EXPECT_EQ(placed.m_bFacingRight, 0);   // facing is not inherited when placing
  EXPECT_TRUE(InheritsFacing(placed) == false);
  for (int group : {4, 5, 33, 35}) EXPECT_FALSE(placed.Inherits(group)) << group;
  EXPECT_TRUE(placed.Inherits(0));

  // A stage entry picked beyond its list names no parent at all.
  brush.Pick(picked, model::kPaletteStage, 5, options, common, stagePalette);
  EXPECT_EQ(brush.Of<model::cEdChara>().at(0)->m_nInheritPalette, model::kPaletteNone);
  EXPECT_EQ(brush.Of<model::cEdChara>().at(0)->m_nInheritData, 0);
}

// A stage entry picked first and given a parent afterwards: the brush takes the
// parent's values before the next stamp, so the placed object shows them at once.
TEST(StageBrush, AParentEditedAfterThePickReachesTheNextStamp) {
  model::cProjectOption options;
  model::cCommonPalette common;
  model::cStagePalette stagePalette;
  common.m_listCharas.resize(3);
  common.m_listCharas[2].m_nGraphicNo = 9;
  stagePalette.m_listCharas.resize(2);
  stagePalette.m_listCharas[1].m_nGraphicNo = 4;

  cBrush brush;
  brush.Pick(stagePalette.m_listCharas[1], model::kPaletteStage, 1, options, common, stagePalette);
  ASSERT_EQ(brush.Of<model::cEdChara>().at(0)->m_nGraphicNo, 4);
  EXPECT_FALSE(brush.RefreshInheritance(common, stagePalette));  // nothing changed yet

  // The stage entry now inherits its graphic (group 9) from common character 2.
  model::cEdChara& entry = stagePalette.m_listCharas[1];
  entry.m_nInheritPalette = model::kPaletteCommon;
  entry.m_nInheritData = 2;
  entry.m_bbInherit.assign(entry.m_bbInherit.size(), 0);
  entry.m_bbInherit[9] = 1;
  ASSERT_TRUE(entry.ApplyInheritance(&common.m_listCharas, &stagePalette.m_listCharas));
  ASSERT_EQ(entry.m_nGraphicNo, 9);

  // One object in two brush cells stays one object.
  brush.SetSize(2, 1);
  auto& cells = brush.Of<model::cEdChara>();
  cells.push_back(cells[0]);
  EXPECT_TRUE(brush.RefreshInheritance(common, stagePalette));
  EXPECT_EQ(cells[0], cells[1]);
  cStage stage;
  StampCell(stage, 3, 2, brush, 0, 0, {kPaletteTypeChara, false});
  EXPECT_EQ(CharaAt(stage, 3, 2), 9);
  EXPECT_EQ(stage.Chara(stage.CellIndex(3, 2)).m_nInheritPalette, model::kPaletteStage);
}

TEST(StageHero, KeepsOnlyTheLastHeroInRowOrder) {
  cStage stage;
  stage.m_layerCharas.Set(stage.CellIndex(5, 1), Chara(1, 0));
  stage.m_layerCharas.Set(stage.CellIndex(2, 3), Chara(2, 0));
  stage.m_layerCharas.Set(stage.CellIndex(0, 2), Chara(3, 1));
  stage.m_layerCharas.Set(stage.CellIndex(9, 3), Chara(4, 0));
  EXPECT_EQ(KeepLastHero(stage), 2);
  EXPECT_EQ(CharaAt(stage, 5, 1), 0);
  EXPECT_EQ(CharaAt(stage, 2, 3), 0);
  EXPECT_EQ(CharaAt(stage, 0, 2), 3);  // computer-controlled characters stay
  EXPECT_EQ(CharaAt(stage, 9, 3), 4);
  EXPECT_EQ(KeepLastHero(stage), 0);
}

}  // namespace
}  // namespace mn::stage
