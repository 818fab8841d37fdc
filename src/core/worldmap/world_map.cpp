/*
 * Keeps the world map's grid, chips, events and templates in one record, with cells held in rows
 * of a power-of-two pitch. PitchShiftFor and CellIndex define that layout. SetSize rebuilds the
 * grid, while Read and Write check it against the stored width, pitch and pitch shift. Validate
 * repairs the start position, events and cells after each Read. Write validates a copy first, so
 * the saved data is repaired while the map in memory stays as it is.
 */
#include "worldmap/world_map.h"

#include <algorithm>

#include "base/error_log.h"
#include "record/record_file.h"
#include "text/cp932.h"

namespace mn::worldmap {

int PitchShiftFor(int width) {
  int count = 0;
  // Counts the halvings of width - 1 until it reaches 0. Width 20: 19, 9, 4, 2, 1 gives 5 (pitch
  // 32); width 32 gives 5; width 33 gives 6 (pitch 64); width 1 or less gives 0 (pitch 1).
  for (int n = width - 1; n > 0; n /= 2) ++count;
  return count;
}

cWorldMap::cWorldMap() { SetDefaults(); }

void cWorldMap::RegisterFields(int, record::cFieldRegistrar& r) {
  r.Add(m_nWidth, "m_nWidth");
  r.Add(m_nHeight, "m_nHeight");
  r.Add(m_nPitch, "m_nPitch");
  r.Add(m_nPitchShift, "m_nPitchShift");
  r.Add(m_nStartX, "m_nStartX");
  r.Add(m_nStartY, "m_nStartY");
  r.Add(m_nBackColor, "m_nBackColor");
  r.Add(m_nUseBackImage, "m_nUseBackImage");
  r.Add(m_strName, "m_strName");
  r.Add(m_strBackImage, "m_strBackImage");
}

void cWorldMap::SetDefaults() {
  // Default chips 0 ... 4 are impassable and 5 ... 9 passable, each showing the picture of its own
  // number.
  ResetFields();
  m_strName = text::Cp932("ワールド");
  m_nStartX = 9;
  m_nStartY = 7;
  m_nBackColor = 16;
  m_nUseBackImage = 0;
  m_strBackImage.clear();
  m_aChips.assign(10, cWorldChip());
  for (int i = 0; i < 10; ++i) {
    cWorldChip& chip = m_aChips.At(i);
    chip.m_nImage = i;
    chip.m_nBlocked = i < 5 ? 1 : 0;
    chip.m_strName = text::Cp932(i < 5 ? "通行不可" : "通行可");
  }
  m_anCells.clear();
  // With the old size at zero, SetSize below finds no overlap and copies no old cells.
  m_nWidth = m_nHeight = 0;
  SetSize(20, 15);
  m_aEvents.clear();
  m_aTemplates.assign(1, cWorldEvent());
  m_aTemplates.At(0).m_strName = text::Cp932("デフォルト");
  m_astrReadRepairs.clear();
}

bool cWorldMap::SetSize(int width, int height) {
  if (width == 0 || height == 0) {
    base::TraceText("SetSize()で 0 を指定しました！");
    return false;
  }
  if (width < 0 || height < 0 || width > kMaxWorldSide || height > kMaxWorldSide) return false;
  // The old cells are moved out first so the grid can be rebuilt at the new pitch. The copy below
  // must still read them with the old pitch shift.
  const record::cCheckedVector<std::int32_t> oldCells = std::move(m_anCells);
  const int oldWidth = m_nWidth, oldHeight = m_nHeight, oldShift = m_nPitchShift;
  if (!oldCells.empty())
    base::TraceText(base::Format("nBeforeWidth = %d,nBeforePitch = %d,nBeforePitch_Shift = %d",
                               oldWidth, m_nPitch, oldShift));
  m_nWidth = width;
  m_nHeight = height;
  m_nPitchShift = PitchShiftFor(width);
  m_nPitch = 1 << m_nPitchShift;
  // New cells, including pitch padding, start as chip 0.
  m_anCells.assign(static_cast<std::size_t>(m_nPitch) * static_cast<std::size_t>(height), 0);
  const int rows = std::min(oldHeight, height), columns = std::min(oldWidth, width);
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < columns; ++x)
      m_anCells[CellIndex(x, y)] =
          oldCells[static_cast<std::size_t>(x) + (static_cast<std::size_t>(y) << oldShift)];
  return true;
}

std::vector<std::string> cWorldMap::Validate() {
  std::vector<std::string> repairs;
  // A negative position or cell would be outside the map as surely as one past its
  // end: both are put right the same way.
  const int startX = std::clamp(m_nStartX, 0, std::max(m_nWidth - 1, 0));
  const int startY = std::clamp(m_nStartY, 0, std::max(m_nHeight - 1, 0));
  if (startX != m_nStartX || startY != m_nStartY) {
    repairs.push_back(base::Format("initial position (%d,%d) moved to (%d,%d)", m_nStartX,
                                  m_nStartY, startX, startY));
    m_nStartX = startX;
    m_nStartY = startY;
  }
  const auto outside = [this](const cWorldEvent& event) { return !Inside(event.m_nX, event.m_nY); };
  for (const cWorldEvent& event : m_aEvents)
    if (outside(event))
      repairs.push_back(base::Format("event at (%d,%d) outside the map removed", event.m_nX, event.m_nY));
  // Each removed event is logged first, then all of them are erased together.
  std::erase_if(m_aEvents, outside);
  // A cell naming a chip the list does not hold could not be drawn or walked on.
  int badCells = 0;
  for (int y = 0; y < m_nHeight; ++y)
    for (int x = 0; x < m_nWidth; ++x) {
      std::int32_t& cell = m_anCells[CellIndex(x, y)];
      // Chip 0 is kept even when the chip list is empty, because it is the grid's fill value. Only
      // cells inside the width are checked; pitch padding is left as it is.
      if (!ValidChip(cell) && cell != 0) {
        cell = 0;
        ++badCells;
      }
    }
  if (badCells) repairs.push_back(base::Format("%d cells with an unknown chip set to chip 0", badCells));
  return repairs;
}

std::int32_t cWorldMap::Cell(int x, int y) const { return Inside(x, y) ? m_anCells[CellIndex(x, y)] : -1; }

bool cWorldMap::SetCell(int x, int y, std::int32_t chip) {
  if (!Inside(x, y)) return false;
  m_anCells[CellIndex(x, y)] = chip;
  return true;
}

void cWorldMap::ClearCells() { std::fill(m_anCells.begin(), m_anCells.end(), 0); }

void cWorldMap::Read(record::cByteReader& in) {
  ReadFields(in);
  // The pitch and shift must agree with the width, since CellIndex uses the shift and the cell
  // count is pitch x height.
  if (m_nWidth < 1 || m_nHeight < 1 || m_nWidth > kMaxWorldSide || m_nHeight > kMaxWorldSide ||
      m_nPitchShift != PitchShiftFor(m_nWidth) || m_nPitch != PitchFor(m_nWidth))
    in.Fail(base::Format("the world map size %d x %d with pitch %d and pitch shift %d is not valid",
                        m_nWidth, m_nHeight, m_nPitch, m_nPitchShift));
  record::ReadList(m_aChips, in);
  const std::size_t countAt = in.Offset();
  const std::int32_t count = in.Count("the cell count", 4);
  // A 20 x 15 map expects 32 x 15 = 480 cells, which is 1920 bytes.
  const std::size_t expected = static_cast<std::size_t>(m_nPitch) * static_cast<std::size_t>(m_nHeight);
  if (static_cast<std::size_t>(count) != expected)
    in.FailAt(countAt, base::Format("the cell count %d is not pitch %d x height %d", count, m_nPitch,
                                   m_nHeight));
  // The grid is sized from the checked width and height, not from the stored count, before the raw
  // bytes are read into it.
  m_anCells.assign(expected, 0);
  in.ReadBytes(m_anCells.data(), expected * 4, "the cells");
  record::ReadList(m_aEvents, in);
  record::ReadList(m_aTemplates, in);
  // Repairs are kept so the load warnings can list them through ReadRepairs.
  m_astrReadRepairs = Validate();
}

void cWorldMap::Write(record::cByteWriter& out) const {
  // The grid must match the size fields, because WriteBody stores the cell count straight from the
  // grid.
  if (m_nWidth < 1 || m_nHeight < 1 || m_nPitchShift != PitchShiftFor(m_nWidth) ||
      m_nPitch != PitchFor(m_nWidth) ||
      m_anCells.size() != static_cast<std::size_t>(m_nPitch) * static_cast<std::size_t>(m_nHeight)) {
    out.Fail("the world map's cells do not match its size");
    // Nothing is written once the size check fails.
    return;
  }
  // Write is const, so the repairs run on a copy; the saved file is repaired while the map in
  // memory stays as it is.
  cWorldMap valid(*this);
  valid.Validate();
  valid.WriteBody(out);
}

void cWorldMap::WriteBody(record::cByteWriter& out) const {
  WriteFields(out);
  record::WriteList(m_aChips, out);
  // The count stored here is pitch x height, which is exactly what Read checks.
  out.Int32(static_cast<std::int32_t>(m_anCells.size()));
  out.WriteBytes(m_anCells.data(), m_anCells.size() * 4);
  record::WriteList(m_aEvents, out);
  record::WriteList(m_aTemplates, out);
}

record::cDumpNode cWorldMap::Dump() const {
  record::cDumpNode node = DumpFields();
  const auto list = [](const auto& records) {
    record::cDumpNode array = record::cDumpNode::Array();
    for (const auto& rec : records) array.m_items.push_back(rec.Dump());
    return array;
  };
  node.Set("m_aChips", list(m_aChips));
  // Cells as rows of chip numbers; the columns past the width (pitch padding) are
  // always written as stored but say nothing, so the dump leaves them out.
  record::cDumpNode rows = record::cDumpNode::Array();
  for (int y = 0; y < m_nHeight; ++y) {
    record::cDumpNode row = record::cDumpNode::Array();
    // Cell is used only inside the width, so each row lists width values.
    for (int x = 0; x < m_nWidth; ++x) row.m_items.push_back(record::cDumpNode::Integer(Cell(x, y)));
    rows.m_items.push_back(std::move(row));
  }
  node.Set("m_anCells", std::move(rows));
  node.Set("m_aEvents", list(m_aEvents));
  node.Set("m_aTemplates", list(m_aTemplates));
  return node;
}

}  // namespace mn::worldmap
