// The clear commands and the parameter-edit lookup order.
#include <gtest/gtest.h>

#include "edit_fixture.h"
#include "stage/clears.h"
#include "stage/edit_lookup.h"

namespace mn::stage {
namespace {
using namespace test;

// Puts one block, one character and one item into the same cell of a default stage, so each layer
// any clear command could touch holds something.
cStage OneOfEach(int x, int y) {
  cStage stage;
  stage.m_layerBlocks.Set(stage.CellIndex(x, y), Block(1));
  stage.m_layerCharas.Set(stage.CellIndex(x, y), Chara(2));
  stage.m_layerItems.Set(stage.CellIndex(x, y), Item(3));
  return stage;
}

// For each entry of kClearCommands, ClearLayers returns the layer mask it cleared and passes that
// same mask to the undo callback; layers outside the mask keep their cell.
TEST(StageClear, EachCommandClearsItsLayersAfterTheUndoStep) {
  for (const cClearCommand& command : kClearCommands) {
    cStage stage = OneOfEach(4, 4);
    int undoFlags = 0;
    bool hadCellsAtUndo = false;
    EXPECT_EQ(ClearLayers(stage, command.m_nLayers,
                          [&](int flags) {
                            undoFlags = flags;
                            // Read inside the callback: this is true only if the undo step is
                            // recorded before any layer is emptied, which is what lets that step
                            // restore them.
                            hadCellsAtUndo = stage.m_layerBlocks.AnySet() && stage.m_layerItems.AnySet();
                          }),
              command.m_nLayers);
    EXPECT_EQ(undoFlags, command.m_nLayers);
    EXPECT_TRUE(hadCellsAtUndo);
    EXPECT_EQ(stage.m_layerBlocks.AnySet(), (command.m_nLayers & kLayerBlocks) == 0) << command.m_szQuestion;
    EXPECT_EQ(stage.m_layerCharas.AnySet(), (command.m_nLayers & kLayerCharas) == 0) << command.m_szQuestion;
    EXPECT_EQ(stage.m_layerItems.AnySet(), (command.m_nLayers & kLayerItems) == 0) << command.m_szQuestion;
    // Clearing empties cells without shrinking the layer: the count stays the padded row pitch of
    // 32 times the 15 rows.
    EXPECT_EQ(stage.m_layerBlocks.CellCount(), 32 * 15);
  }
}

// The layer of the current palette is searched first, then characters, items and blocks in that
// order; for example, a character palette over a cell with a block and an item finds the item.
TEST(StageEditLookup, CurrentLayerFirstThenTheFixedOrder) {
  struct cCase {
    int m_nPaletteType;
    bool m_bBlock, m_bChara, m_bItem;
    int m_nKind;
  };
  const cCase cases[] = {
      {kPaletteTypeBlock, true, true, true, kPaletteTypeBlock},
      {kPaletteTypeBlock, false, true, true, kPaletteTypeChara},
      {kPaletteTypeBlock, false, false, true, kPaletteTypeItem},
      {kPaletteTypeChara, true, false, true, kPaletteTypeItem},
      {kPaletteTypeChara, true, false, false, kPaletteTypeBlock},
      {kPaletteTypeItem, true, true, false, kPaletteTypeChara},
      {kPaletteTypeItem, true, false, false, kPaletteTypeBlock},
      {kPaletteTypeItem, false, false, false, -1},
  };
  for (const cCase& c : cases) {
    cStage stage;
    const int index = stage.CellIndex(3, 2);
    if (c.m_bBlock) stage.m_layerBlocks.Set(index, Block(1));
    if (c.m_bChara) stage.m_layerCharas.Set(index, Chara(1));
    if (c.m_bItem) stage.m_layerItems.Set(index, Item(1));
    const cEditTarget target = FindEditObject(stage, 3, 2, c.m_nPaletteType);
    EXPECT_EQ(target.m_nKind, c.m_nKind) << c.m_nPaletteType << c.m_bBlock << c.m_bChara << c.m_bItem;
    // A kind of -1 means nothing was found, so the index is only checked when something was.
    if (c.m_nKind >= 0) {
      EXPECT_EQ(target.m_nIndex, index);
    }
  }
  // Column -1 here, and row 15 of a 15-row stage below, lie outside the stage, so nothing is found
  // even though those calls build stages with objects in them.
  EXPECT_EQ(FindEditObject(OneOfEach(0, 0), -1, 0, kPaletteTypeBlock).m_nKind, -1);
  EXPECT_EQ(FindEditObject(OneOfEach(19, 14), 19, 15, kPaletteTypeBlock).m_nKind, -1);
}

}  // namespace
}  // namespace mn::stage
