/*
 * Holds the chip brush, fills it from a rectangle of the map and paints it back. A right-button
 * pick runs Begin, then Rect for the frame while dragging, then Finish to copy the cells into the
 * brush. PaintChips writes that brush at the cursor, and CursorFrame picks the frame to draw from
 * the same state. The clear-all commands take an undo snapshot before they change the map.
 */
#include "worldmap/world_brush.h"

#include <algorithm>
#include <cstdlib>

namespace mn::worldmap {

std::int32_t cWorldBrush::ChipAt(int column, int row) const {
  // Cells outside the brush read as kNoChip, which PaintChips skips because ValidChip rejects -1.
  if (column < 0 || row < 0 || column >= m_nWidth || row >= m_nHeight) return kNoChip;
  return m_anChips[static_cast<std::size_t>(row * m_nWidth + column)];
}

// A 1 x 1 size with one chip always passes the checks of SetChips.
void cWorldBrush::SetChip(std::int32_t chip) { SetChips(1, 1, {chip}); }

bool cWorldBrush::SetChips(int width, int height, std::vector<std::int32_t> chips) {
  // The count must match the size exactly; at the largest size that is 200 x 150 = 30000 chips.
  if (width < 1 || height < 1 || width > kMaxWidth || height > kMaxHeight ||
      chips.size() != static_cast<std::size_t>(width * height))
    return false;
  m_nWidth = width;
  m_nHeight = height;
  m_anChips = std::move(chips);
  return true;
}

void cWorldBrush::Clear() {
  m_nWidth = m_nHeight = 0;
  m_anChips.clear();
}

bool PaintChips(cWorldMap& map, const cWorldBrush& brush, int cursorX, int cursorY) {
  bool changed = false;
  for (int i = 0; i < brush.Height(); ++i)
    for (int j = 0; j < brush.Width(); ++j) {
      const std::int32_t chip = brush.ChipAt(j, i);
      const int x = cursorX + j, y = cursorY + i;
      // Skipping cells that already hold the chip makes the result true only for a real change.
      // Off-map cells and chip numbers outside the map's list are skipped too.
      if (!map.Inside(x, y) || !map.ValidChip(chip) || map.Cell(x, y) == chip) continue;
      map.SetCell(x, y, chip);
      changed = true;
    }
  return changed;
}

void cChipPick::Begin(int x, int y) {
  m_nStartX = x;
  m_nStartY = y;
  m_bPicking = true;
}

cCellRect cChipPick::Rect(int x, int y) const {
  // Either corner may come first. A drag from (5, 8) to (2, 10) gives x 2, y 8, width 4 and height
  // 3.
  return {std::min(x, m_nStartX), std::min(y, m_nStartY), std::abs(x - m_nStartX) + 1,
          std::abs(y - m_nStartY) + 1};
}

bool cChipPick::Finish(const cWorldMap& map, int x, int y, cWorldBrush& brush) {
  // m_bPicking is cleared before the brush is built, so a second Finish without a new Begin
  // returns false.
  if (!m_bPicking) return false;
  m_bPicking = false;
  cCellRect rect = Rect(x, y);
  // The brush holds at most 200 x 150 chips: a larger drag keeps its top-left part.
  rect.m_nWidth = std::min(rect.m_nWidth, cWorldBrush::kMaxWidth);
  rect.m_nHeight = std::min(rect.m_nHeight, cWorldBrush::kMaxHeight);
  std::vector<std::int32_t> chips;
  chips.reserve(static_cast<std::size_t>(rect.m_nWidth * rect.m_nHeight));
  for (int i = 0; i < rect.m_nHeight; ++i)
    for (int j = 0; j < rect.m_nWidth; ++j) {
      const int cx = rect.m_nX + j, cy = rect.m_nY + i;
      // Rectangle cells past the map edge become kNoChip, so painting skips them.
      chips.push_back(map.Inside(cx, cy) ? map.Cell(cx, cy) : cWorldBrush::kNoChip);
    }
  return brush.SetChips(rect.m_nWidth, rect.m_nHeight, std::move(chips));
}

cCellRect CursorFrame(const cChipPick& pick, const cWorldBrush& brush, bool eventMode, int x, int y) {
  // A pick in progress wins over event mode and the brush size.
  if (pick.Picking()) return pick.Rect(x, y);
  if (eventMode || brush.Empty()) return {x, y, 1, 1};
  return {x, y, brush.Width(), brush.Height()};
}

void ClearAllChips(cWorldMap& map, cWorldMapUndo& undo) {
  // The snapshot is taken before the cells change, so undo restores the chips.
  undo.Push(map);
  map.ClearCells();
}

void ClearAllEvents(cWorldMap& map, cWorldMapUndo& undo) {
  undo.Push(map);
  map.ClearEvents();
}

}  // namespace mn::worldmap
