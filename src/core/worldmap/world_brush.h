#pragma once
// Painting the world map with map chips: the chip brush (a rectangle of chip numbers),
// the right-button pick that fills it from the map, and the left-button paint. All
// positions are cells; the editor turns mouse positions into cells.
#include <cstdint>
#include <vector>

#include "worldmap/world_map.h"
#include "worldmap/world_map_undo.h"

namespace mn::worldmap {

// A rectangle of cells (the cursor frame).
struct cCellRect {
  int m_nX = 0, m_nY = 0, m_nWidth = 0, m_nHeight = 0;
  bool operator==(const cCellRect&) const = default;
};

class cWorldBrush {
 public:
  static constexpr int kMaxWidth = 200;
  static constexpr int kMaxHeight = 150;
  static constexpr std::int32_t kNoChip = -1;  // a brush cell that paints nothing

  int Width() const { return m_nWidth; }
  int Height() const { return m_nHeight; }
  bool Empty() const { return m_anChips.empty(); }
  std::int32_t ChipAt(int column, int row) const;

  // One chip as a 1 x 1 brush (a click on the chip palette).
  void SetChip(std::int32_t chip);
  // Row-major chips; false (brush unchanged) for a size outside 1 ... 200 x 1 ... 150.
  bool SetChips(int width, int height, std::vector<std::int32_t> chips);
  void Clear();

 private:
  int m_nWidth = 0;
  int m_nHeight = 0;
  std::vector<std::int32_t> m_anChips;
};

// The chip under a point of the chip palette, which shows five chips of 32 x 32 a row.
inline int PaletteChipAt(int px, int py) { return px / 32 + (py / 32) * 5; }

// Writes every brush cell that lands inside the map and holds a chip of the map's
// list. True when a cell changed.
bool PaintChips(cWorldMap& map, const cWorldBrush& brush, int cursorX, int cursorY);

// The right-button pick: pressed at one cell, released at another; the brush becomes
// the rectangle between them. Cells of the rectangle outside the map paint nothing.
class cChipPick {
 public:
  void Begin(int x, int y);
  void Cancel() { m_bPicking = false; }
  bool Picking() const { return m_bPicking; }
  // Fills the brush from the rectangle and ends the pick. False when no pick was on.
  bool Finish(const cWorldMap& map, int x, int y, cWorldBrush& brush);
  // The rectangle from the start to the given cell, top-left first.
  cCellRect Rect(int x, int y) const;

 private:
  int m_nStartX = 0, m_nStartY = 0;
  bool m_bPicking = false;
};

// The cursor frame: the pick rectangle while picking, else the brush at the cursor
// (1 x 1 for an empty brush and in event mode).
cCellRect CursorFrame(const cChipPick& pick, const cWorldBrush& brush, bool eventMode, int x, int y);

// "Clear all map chips" and "clear all events" after the user said yes.
void ClearAllChips(cWorldMap& map, cWorldMapUndo& undo);
void ClearAllEvents(cWorldMap& map, cWorldMapUndo& undo);

}  // namespace mn::worldmap
