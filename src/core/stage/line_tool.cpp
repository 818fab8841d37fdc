/*
 * Turns a press cell and a release cell into stamped brush cells. LineWalk yields the ordered
 * cells of a line. DrawLine records one undo step and stamps brush row 0 along those cells, and
 * DrawRectangle records one undo step and tiles the brush over the spanned rectangle. Both return
 * the OR of the layer flags each stamp reports.
 */
#include "stage/line_tool.h"

#include <algorithm>
#include <cstdlib>

#include "stage/stamping.h"

namespace mn::stage {

namespace {

// The cell of a position in tenths of a cell (rounding towards minus infinity).
int CellOfTenths(int tenths) { return tenths >= 0 ? tenths / 10 : -((-tenths + 9) / 10); }

}  // namespace

std::vector<std::pair<int, int>> LineWalk(int x0, int y0, int x1, int y1) {
  const int dx = x1 - x0;
  const int dy = y1 - y0;
  const bool alongX = std::abs(dx) >= std::abs(dy);
  const int longer = alongX ? std::abs(dx) : std::abs(dy);
  const int shorter = alongX ? std::abs(dy) : std::abs(dx);
  const int stepX = dx < 0 ? -1 : 1;
  const int stepY = dy < 0 ? -1 : 1;
  // The walk starts at the start cell's centre in tenths, so cell 2 becomes 25, which CellOfTenths
  // maps back to 2.
  int px = x0 * 10 + 5;
  int py = y0 * 10 + 5;
  int error = longer / 2;
  auto atEnd = [&] { return CellOfTenths(px) == x1 && CellOfTenths(py) == y1; };

  std::vector<std::pair<int, int>> cells;
  // Worked: (0,0) to (2,1) has longer 2 and shorter 1, so py gains a tenth every other sub-step.
  // The stamps are (0,0), then (1,1) at px 15 and py 10, then (2,1).
  for (int stamp = 0; stamp < kMaxLineStamps; ++stamp) {
    cells.emplace_back(CellOfTenths(px), CellOfTenths(py));
    if (atEnd()) break;
    for (int sub = 0; sub < 10; ++sub) {
      error += shorter;
      if (alongX) px += stepX;
      else py += stepY;
      if (error >= longer) {
        error -= longer;
        if (alongX) py += stepY;
        else px += stepX;
      }
      // Stopping as soon as the end cell is reached makes the next outer pass stamp exactly that
      // cell and finish.
      if (atEnd()) break;
    }
  }
  return cells;
}

int DrawLine(cStage& stage, int x0, int y0, int x1, int y1, const cBrush& brush, const cEditState& state,
             const cRecordUndo& undo) {
  RecordUndo(undo, StampFlagsOf(state));
  int touched = 0;
  int column = 0;
  for (const auto& [x, y] : LineWalk(x0, y0, x1, y1)) {
    // Cells off the stage still advance the column, so the brush pattern keeps its phase along the
    // line.
    if (stage.Inside(x, y)) touched |= StampCell(stage, x, y, brush, column, 0, state);
    column = (column + 1) % brush.Width();
  }
  return touched;
}

int DrawRectangle(cStage& stage, int x0, int y0, int x1, int y1, const cBrush& brush, const cEditState& state,
                  const cRecordUndo& undo) {
  RecordUndo(undo, StampFlagsOf(state));
  const int left = std::min(x0, x1), right = std::max(x0, x1);
  const int top = std::min(y0, y1), bottom = std::max(y0, y1);
  int touched = 0;
  // Brush columns count from the rectangle's left edge: left 3 with a 2-wide brush gives columns
  // 0, 1, 0 at x 3, 4, 5.
  for (int y = top; y <= bottom && y < stage.m_nHeight; ++y)
    for (int x = left; x <= right && x < stage.m_nWidth; ++x)
      touched |= StampCell(stage, x, y, brush, (x - left) % brush.Width(), (y - top) % brush.Height(), state);
  return touched;
}

}  // namespace mn::stage
