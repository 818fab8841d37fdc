// The right-button region: copying into the brush (one kind or all three), deleting,
// cutting, and turning characters about.
#include <gtest/gtest.h>

#include "edit_fixture.h"
#include "stage/region.h"
#include "stage/stamping.h"

namespace mn::stage {
namespace {
using namespace test;

// Blocks 1.., characters 21.., items 41.. in the 3 x 2 region at (2, 1).
cStage Filled() {
  cStage stage;
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) {
      const int index = stage.CellIndex(2 + c, 1 + r);
      stage.m_layerBlocks.Set(index, Block(1 + c + 3 * r));
      stage.m_layerCharas.Set(index, Chara(21 + c + 3 * r));
      stage.m_layerItems.Set(index, Item(41 + c + 3 * r));
    }
  return stage;
}

TEST(StageRegion, CopyIntoTheBrush) {
  const cStage stage = Filled();
  // Dragged from the bottom-right corner to the top-left one.
  const cRegion region = ClampRegion(stage, 4, 2, 2, 1);
  EXPECT_EQ(region.m_nX, 2);
  EXPECT_EQ(region.m_nY, 1);
  EXPECT_EQ(region.m_nWidth, 3);
  EXPECT_EQ(region.m_nHeight, 2);

  cBrush all;
  EXPECT_EQ(CopyRegionToBrush(stage, region, all, {kPaletteTypeBlock, true}), kLayerAll);
  EXPECT_EQ(all.Width(), 3);
  EXPECT_EQ(all.Height(), 2);
  ASSERT_EQ(all.Of<model::cEdBlock>().size(), 6u);
  ASSERT_EQ(all.Of<model::cEdChara>().size(), 6u);
  ASSERT_EQ(all.Of<model::cEdItem>().size(), 6u);
  EXPECT_EQ(all.Of<model::cEdBlock>()[4]->m_nGraphicNo, 5);   // column 1, row 1
  EXPECT_EQ(all.Of<model::cEdChara>()[2]->m_nGraphicNo, 23);
  EXPECT_EQ(all.Of<model::cEdItem>()[5]->m_nGraphicNo, 46);

  // Without the modifier only the current kind is copied; the others keep their
  // vectors, so stamping them with the modifier reaches only their first cell.
  cBrush one;
  EXPECT_EQ(CopyRegionToBrush(stage, region, one, {kPaletteTypeItem, false}), kLayerItems);
  EXPECT_EQ(one.Of<model::cEdItem>().size(), 6u);
  EXPECT_EQ(one.Of<model::cEdBlock>().size(), 1u);
  cStage target;
  PenStamp(target, 0, 0, one, {kPaletteTypeItem, true});
  EXPECT_EQ(target.m_layerItems.CountSet(), 6);
  EXPECT_EQ(ItemAt(target, 2, 1), 46);

  // A drag past the stage edge is clamped to it.
  const cRegion clamped = ClampRegion(stage, 18, 13, 25, -3);
  EXPECT_EQ(clamped.m_nX, 18);
  EXPECT_EQ(clamped.m_nY, 0);
  EXPECT_EQ(clamped.m_nWidth, 2);
  EXPECT_EQ(clamped.m_nHeight, 14);
}

TEST(StageRegion, DeleteAndCut) {
  struct cCase {
    cEditState m_state;
    int m_nFlags, m_nBlocks, m_nCharas, m_nItems;  // cells left in each layer
  };
  const cCase cases[] = {
      {{kPaletteTypeChara, false}, kLayerCharas, 6, 2, 6},
      {{kPaletteTypeBlock, true}, kLayerAll, 2, 2, 2},
  };
  for (const cCase& c : cases) {
    cStage stage = Filled();
    int undoFlags = 0;
    const cRegion region = ClampRegion(stage, 2, 1, 3, 2);  // the left 2 x 2
    EXPECT_EQ(DeleteRegion(stage, region, c.m_state, [&](int flags) { undoFlags = flags; }), c.m_nFlags);
    EXPECT_EQ(undoFlags, c.m_nFlags);
    EXPECT_EQ(stage.m_layerBlocks.CountSet(), c.m_nBlocks);
    EXPECT_EQ(stage.m_layerCharas.CountSet(), c.m_nCharas);
    EXPECT_EQ(stage.m_layerItems.CountSet(), c.m_nItems);
  }

  cStage stage = Filled();
  cBrush brush;
  int undoCalls = 0;
  CutRegion(stage, ClampRegion(stage, 4, 1, 4, 2), brush, {kPaletteTypeBlock, false}, [&](int) { ++undoCalls; });
  EXPECT_EQ(undoCalls, 1);
  EXPECT_EQ(brush.Width(), 1);
  EXPECT_EQ(brush.Height(), 2);
  EXPECT_EQ(brush.Of<model::cEdBlock>()[1]->m_nGraphicNo, 6);
  EXPECT_EQ(BlockAt(stage, 4, 2), 0);
  EXPECT_EQ(CharaAt(stage, 4, 2), 26);
}

TEST(StageRegion, TurnAboutSkipsInheritedFacing) {
  cStage stage;
  model::cEdChara own = *Chara(1);
  own.m_bFacingRight = 0;
  model::cEdChara inherited = own;
  inherited.m_nInheritPalette = model::kPaletteCommon;
  inherited.m_nInheritData = 3;
  inherited.m_bbInherit[5] = 1;  // facing right comes from the parent
  model::cEdChara flaggedNoParent = own;
  flaggedNoParent.m_bbInherit[5] = 1;  // a flag without a parent inherits nothing
  flaggedNoParent.m_bFacingRight = 1;
  const auto shared = std::make_shared<const model::cEdChara>(own);
  stage.m_layerCharas.Set(stage.CellIndex(0, 0), shared);
  stage.m_layerCharas.Set(stage.CellIndex(1, 0), shared);
  stage.m_layerCharas.SetCopy(stage.CellIndex(0, 1), inherited);
  stage.m_layerCharas.SetCopy(stage.CellIndex(1, 1), flaggedNoParent);
  stage.m_layerCharas.SetCopy(stage.CellIndex(5, 5), own);  // outside the region
  const cRegion region = ClampRegion(stage, 0, 0, 1, 1);
  auto facing = [&](int x, int y) { return stage.Chara(stage.CellIndex(x, y)).m_bFacingRight; };

  // Neither the character type nor the modifier: nothing is looked at.
  int undoFlags = 0;
  EXPECT_EQ(TurnAboutRegion(stage, region, {kPaletteTypeBlock, false}, [&](int f) { undoFlags = f; }), 0);
  EXPECT_EQ(undoFlags, 0);
  EXPECT_EQ(facing(0, 0), 0);

  EXPECT_EQ(TurnAboutRegion(stage, region, {kPaletteTypeChara, false}, [&](int f) { undoFlags = f; }), 3);
  EXPECT_EQ(undoFlags, kLayerCharas);
  EXPECT_EQ(facing(0, 0), 1);
  EXPECT_EQ(facing(1, 0), 1);
  EXPECT_EQ(facing(0, 1), 0);  // inherited: left alone
  EXPECT_EQ(facing(1, 1), 0);
  EXPECT_EQ(facing(5, 5), 0);
  // Cells that shared one object still share one (turned) object.
  EXPECT_EQ(stage.m_layerCharas.Shared(stage.CellIndex(0, 0)), stage.m_layerCharas.Shared(stage.CellIndex(1, 0)));
  EXPECT_EQ(shared->m_bFacingRight, 0);  // the old object is never changed in place

  // With the modifier from another palette type, and back again.
  EXPECT_EQ(TurnAboutRegion(stage, region, {kPaletteTypeItem, true}, nullptr), 3);
  EXPECT_EQ(facing(0, 0), 0);
  EXPECT_EQ(facing(1, 1), 1);
}

}  // namespace
}  // namespace mn::stage
