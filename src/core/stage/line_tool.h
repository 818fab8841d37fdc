#pragma once
// The line and rectangle tools: brush cells stamped along a walk from the press cell
// to the release cell, or over the rectangle they span.
#include <utility>
#include <vector>

#include "stage/brush.h"
#include "stage/edit_state.h"
#include "stage/stage.h"

namespace mn::stage {

inline constexpr int kMaxLineStamps = 200;

// The cells the line walk stamps, in order (cells outside the stage included: the
// stamp skips them). The walk starts at the start cell's centre and moves ten
// sub-steps of a tenth of a cell along the longer axis between stamps, the other axis
// following a Bresenham error term; it ends at the stamp on the end cell or after
// kMaxLineStamps stamps. Positions are kept in tenths of a cell, so the walk is exact.
std::vector<std::pair<int, int>> LineWalk(int x0, int y0, int x1, int y1);

// The release of the line tool: an undo step (all layers with the modifier, else the
// current one), then brush row 0 stamped along the walk with the column cycling
// 0 .. width - 1. Returns the flags of the layers written.
int DrawLine(cStage& stage, int x0, int y0, int x1, int y1, const cBrush& brush, const cEditState& state,
             const cRecordUndo& undo);

// The release of the rectangle tool: an undo step as for the line, then every cell of
// the rectangle inside the stage gets brush cell (c, r), c cycling along each row from
// the left edge and r from row to row from the top edge.
int DrawRectangle(cStage& stage, int x0, int y0, int x1, int y1, const cBrush& brush, const cEditState& state,
                  const cRecordUndo& undo);

}  // namespace mn::stage
