#pragma once
// Putting brush cells onto the stage: one cell, the normal pen, and the rule that keeps
// one hero on the stage.
#include "stage/brush.h"
#include "stage/edit_state.h"
#include "stage/stage.h"

namespace mn::stage {

// The layer of E's kind.
template <class E>
cStageLayer<E>& LayerOf(cStage& stage) {
  if constexpr (E::kKind == model::kKindBlock) return stage.m_layerBlocks;
  else if constexpr (E::kKind == model::kKindChara) return stage.m_layerCharas;
  else return stage.m_layerItems;
}
template <class E>
const cStageLayer<E>& LayerOf(const cStage& stage) {
  if constexpr (E::kKind == model::kKindBlock) return stage.m_layerBlocks;
  else if constexpr (E::kKind == model::kKindChara) return stage.m_layerCharas;
  else return stage.m_layerItems;
}

// Stamps brush cell (column, row) at stage cell (x, y): with the all-layers modifier
// the brush's block, character and item (each where its vector reaches that brush
// cell), else only the entry of the palette type's kind. A cell outside the stage is
// left alone. Returns the flags of the layers written.
int StampCell(cStage& stage, int x, int y, const cBrush& brush, int column, int row, const cEditState& state);

// Stamps brush cell (column, row) of E's kind into E's layer only (the fill). True when
// the brush holds that cell.
template <class E>
bool StampKind(cStage& stage, int x, int y, const cBrush& brush, int column, int row);

// The normal pen at mouse cell (x, y): brush cell (j, i) goes to (x + j, y + i);
// columns beyond the stage's last column are skipped, rows beyond its bottom row end
// the stamp. The pen is stamped on the press and on every move with the button held.
int PenStamp(cStage& stage, int x, int y, const cBrush& brush, const cEditState& state);
// The press: an undo step of all three layers, then the stamp.
int PenPress(cStage& stage, int x, int y, const cBrush& brush, const cEditState& state, const cRecordUndo& undo);

// Of the characters with control "プレイヤー", all but the last in row-by-row order are
// cleared. Returns how many were cleared.
int KeepLastHero(cStage& stage);

}  // namespace mn::stage
