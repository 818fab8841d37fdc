// The fill: tiling the brush from the clicked cell, stopping at unequal entries, the
// nesting limit in a long corridor, and the one-hero rule.
#include <gtest/gtest.h>

#include "edit_fixture.h"
#include "stage/flood_fill.h"

namespace mn::stage {
namespace {
using namespace test;

TEST(StageFill, TwoByOneBrushAlternatesFromTheClickedCell) {
  cStage stage;
  // A wall of block 9 in column 6 bounds the fill on the right.
  for (int y = 0; y < 15; ++y) stage.m_layerBlocks.Set(stage.CellIndex(6, y), Block(9));
  int undoFlags = 0;
  const cFillResult result =
      FloodFill(stage, 3, 0, BlockBrush(2, 1), kPaletteTypeBlock, [&](int flags) { undoFlags = flags; });
  EXPECT_EQ(undoFlags, kLayerBlocks);
  EXPECT_EQ(result.m_nLayers, kLayerBlocks);
  EXPECT_EQ(result.m_nFilled, 6 * 15);
  EXPECT_FALSE(result.m_bOutOfMemory);
  // Brush cell 0 (graphic 1) at the clicked column 3 and every second column from it
  // either way; the wall stays.
  EXPECT_EQ(BlockRows(stage).substr(0, 21), "2121219.............\n");
  EXPECT_EQ(BlockAt(stage, 7, 0), 0);
}

TEST(StageFill, OnlyEqualEntriesAreFilled) {
  cStage stage;
  stage.m_layerBlocks.Set(stage.CellIndex(0, 0), Block(5));
  stage.m_layerBlocks.Set(stage.CellIndex(1, 0), Block(5));  // equal, another object
  stage.m_layerBlocks.Set(stage.CellIndex(2, 0), Block(6));
  stage.m_layerBlocks.Set(stage.CellIndex(0, 1), Block(5));
  model::cEdBlock renamed = *Block(5);
  renamed.m_strName = "other";
  stage.m_layerBlocks.SetCopy(stage.CellIndex(1, 1), renamed);  // differs in a member
  FloodFill(stage, 0, 0, BlockBrush(1, 1, 7), kPaletteTypeBlock, nullptr);
  EXPECT_EQ(BlockRows(stage).substr(0, 42),
            "776.................\n"
            "75..................\n");
  EXPECT_EQ(stage.m_layerBlocks.CountSet(), 5);
}

TEST(StageFill, CorridorBeyondTheNestingLimitStaysUnfilled) {
  // A snake corridor of 6005 cells: rows 0, 2, ..., 10 (1000 cells each) joined at
  // alternate ends through one cell of the wall rows between. Each cell is visited
  // from the one before it, so the cell k steps along is nested k deep: the first 5000
  // are filled, the rest - the end of row 8 from column 996, the joint below it and
  // all of row 10 - is left as it was.
  cStage stage;
  ASSERT_TRUE(stage.SetSize(1000, 11, 0, 0));
  for (int y = 1; y < 11; y += 2)
    for (int x = 0; x < 1000; ++x) {
      const int joint = (y / 2) % 2 == 0 ? 999 : 0;
      if (x != joint) stage.m_layerBlocks.Set(stage.CellIndex(x, y), Block(9));
    }
  const int walls = stage.m_layerBlocks.CountSet();
  const cFillResult result = FloodFill(stage, 0, 0, BlockBrush(1, 1), kPaletteTypeBlock, nullptr);
  EXPECT_EQ(result.m_nFilled, kFillDepthLimit);
  EXPECT_EQ(stage.m_layerBlocks.CountSet(), walls + kFillDepthLimit);
  EXPECT_EQ(BlockAt(stage, 995, 8), 1);
  EXPECT_EQ(BlockAt(stage, 996, 8), 0);
  EXPECT_EQ(BlockAt(stage, 999, 9), 0);
  for (int x = 0; x < 1000; ++x) ASSERT_EQ(BlockAt(stage, x, 10), 0) << x;
}

TEST(StageFill, KeepsOneHeroAndTouchesOnlyTheCurrentLayer) {
  cStage stage;
  stage.m_layerCharas.Set(stage.CellIndex(10, 10), Chara(3, 1));
  stage.m_layerCharas.Set(stage.CellIndex(19, 14), Chara(4, 1));
  cBrush brush;
  brush.Of<model::cEdChara>() = {Chara(8, 0)};  // a hero
  brush.Of<model::cEdBlock>() = {Block(2)};
  const cFillResult result = FloodFill(stage, 0, 0, brush, kPaletteTypeChara, nullptr);
  EXPECT_EQ(result.m_nLayers, kLayerCharas);
  EXPECT_EQ(result.m_nFilled, 20 * 15 - 2);
  // Of the 298 heroes only the last in row order is left.
  int heroes = 0;
  stage.m_layerCharas.ForEach([&](int, const model::cEdChara& c) { heroes += c.m_nControl == 0 ? 1 : 0; });
  EXPECT_EQ(heroes, 1);
  EXPECT_EQ(CharaAt(stage, 18, 14), 8);
  EXPECT_EQ(CharaAt(stage, 17, 14), 0);
  EXPECT_EQ(CharaAt(stage, 19, 14), 4);
  EXPECT_FALSE(stage.m_layerBlocks.AnySet());
}

TEST(StageFill, OutsideTheStageDoesNothing) {
  cStage stage;
  bool recorded = false;
  const cFillResult result = FloodFill(stage, 20, 0, BlockBrush(1, 1), kPaletteTypeBlock, [&](int) { recorded = true; });
  EXPECT_EQ(result.m_nFilled, 0);
  EXPECT_FALSE(recorded);
}

}  // namespace
}  // namespace mn::stage
