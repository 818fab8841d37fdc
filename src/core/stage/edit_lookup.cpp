/*
 * Picks which placed object at a cell the entry editor opens on, searching the current layer first
 * and then the other two.
 */
#include "stage/edit_lookup.h"

#include "stage/edit_state.h"

namespace mn::stage {

cEditTarget FindEditObject(const cStage& stage, int x, int y, int paletteType) {
  if (!stage.Inside(x, y)) return {};
  static constexpr int kOrder[3][3] = {
      {kPaletteTypeBlock, kPaletteTypeChara, kPaletteTypeItem},
      {kPaletteTypeChara, kPaletteTypeItem, kPaletteTypeBlock},
      {kPaletteTypeItem, kPaletteTypeChara, kPaletteTypeBlock},
  };
  const int index = stage.CellIndex(x, y);
  // An out-of-range palette type falls back to the block order; for example, type 1 checks
  // characters, then items, then blocks.
  for (int kind : kOrder[paletteType < 0 || paletteType > 2 ? 0 : paletteType]) {
    const bool set = kind == kPaletteTypeBlock   ? stage.m_layerBlocks.IsSet(index)
                     : kind == kPaletteTypeChara ? stage.m_layerCharas.IsSet(index)
                                                 : stage.m_layerItems.IsSet(index);
    if (set) return {kind, index};
  }
  return {};
}

}  // namespace mn::stage
