#pragma once
// The fill tool: the brush tiled over the connected cells equal to the clicked one.
#include "stage/brush.h"
#include "stage/edit_state.h"
#include "stage/stage.h"

namespace mn::stage {

// The nesting depth at which a visit stops: a single corridor fills this many cells
// from the clicked one and no further.
inline constexpr int kFillDepthLimit = 5000;
inline constexpr const char* kFillOutOfMemory = "メモリが不足しています！";

struct cFillResult {
  int m_nLayers = 0;        // flags of the layers written
  int m_nFilled = 0;        // cells stamped
  bool m_bOutOfMemory = false;  // the marks could not be allocated: report kFillOutOfMemory
};

// Fills from cell (x, y) of the palette type's layer (the modifier is not used): an
// undo step of that layer, then every cell reached through equal neighbours (left,
// right, up, down, each visit nested in the one before, at most kFillDepthLimit deep)
// gets the brush cell at its offset from the clicked cell, wrapped within the brush.
// Equality is the entries' own. Filling characters keeps one hero (KeepLastHero).
// A cell outside the stage does nothing.
cFillResult FloodFill(cStage& stage, int x, int y, const cBrush& brush, int paletteType, const cRecordUndo& undo);

}  // namespace mn::stage
