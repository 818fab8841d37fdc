/*
 * Writes brush cells into the stage's layers: one kind at a time, or the kinds the edit state
 * picks for each cell, or the whole brush laid from the mouse cell. A press records an undo step
 * before stamping, and KeepLastHero trims the characters with control 0 down to one.
 */
#include "stage/stamping.h"

namespace mn::stage {

template <class E>
bool StampKind(cStage& stage, int x, int y, const cBrush& brush, int column, int row) {
  const auto* cell = brush.Cell<E>(column, row);
  if (!cell || !stage.Inside(x, y)) return false;
  LayerOf<E>(stage).Set(stage.CellIndex(x, y), *cell);
  return true;
}

// Instantiated here for the three kinds, since the header only declares the template.
template bool StampKind<model::cEdBlock>(cStage&, int, int, const cBrush&, int, int);
template bool StampKind<model::cEdChara>(cStage&, int, int, const cBrush&, int, int);
template bool StampKind<model::cEdItem>(cStage&, int, int, const cBrush&, int, int);

int StampCell(cStage& stage, int x, int y, const cBrush& brush, int column, int row, const cEditState& state) {
  const int flags = StampFlagsOf(state);
  int touched = 0;
  if ((flags & kLayerBlocks) && StampKind<model::cEdBlock>(stage, x, y, brush, column, row)) touched |= kLayerBlocks;
  if ((flags & kLayerCharas) && StampKind<model::cEdChara>(stage, x, y, brush, column, row)) touched |= kLayerCharas;
  if ((flags & kLayerItems) && StampKind<model::cEdItem>(stage, x, y, brush, column, row)) touched |= kLayerItems;
  return touched;
}

int PenStamp(cStage& stage, int x, int y, const cBrush& brush, const cEditState& state) {
  int touched = 0;
  for (int i = 0; i < brush.Height(); ++i) {
    // A row past the bottom ends the stamp and a column past the right edge is skipped; cells left
    // of or above the stage fail Inside in StampKind.
    if (y + i >= stage.m_nHeight) break;
    for (int j = 0; j < brush.Width(); ++j) {
      if (x + j >= stage.m_nWidth) continue;
      touched |= StampCell(stage, x + j, y + i, brush, j, i, state);
    }
  }
  return touched;
}

int PenPress(cStage& stage, int x, int y, const cBrush& brush, const cEditState& state, const cRecordUndo& undo) {
  // Recorded before the stamp, so undo returns the layers as they were before the press.
  RecordUndo(undo, kLayerAll);
  return PenStamp(stage, x, y, brush, state);
}

int KeepLastHero(cStage& stage) {
  int last = -1;
  int cleared = 0;
  for (int y = 0; y < stage.m_nHeight; ++y)
    for (int x = 0; x < stage.m_nWidth; ++x) {
      const int index = stage.CellIndex(x, y);
      const auto& cell = stage.m_layerCharas.Shared(index);
      if (!cell || cell->m_nControl != 0) continue;
      // Each match clears the one found before it, so the last in row order stays: matches at
      // indexes 5, 40 and 70 clear 5 and 40 and return 2.
      if (last >= 0) {
        stage.m_layerCharas.Clear(last);
        ++cleared;
      }
      last = index;
    }
  return cleared;
}

}  // namespace mn::stage
