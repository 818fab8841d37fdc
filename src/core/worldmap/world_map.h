#pragma once
// The project's world map: a grid of map chips over which the player walks between
// stages, and the events placed on single cells. The file continues after the base
// record with the chip list, the cells (int32 count = pitch x height, then the chip
// number of each cell, row-major with the pitch as row stride), the placed events and
// the event palette's templates.
#include <cstdint>
#include <string>
#include <vector>

#include "record/checked_container.h"
#include "record/field_record.h"
#include "worldmap/world_chip.h"
#include "worldmap/world_event.h"

namespace mn::worldmap {

// The largest side a map may have. The editor offers 20 ... 200 by 15 ... 150; the
// reader and SetSize refuse anything beyond this bound so that a damaged size never
// asks for absurd memory.
inline constexpr int kMaxWorldSide = 4096;

// The smallest power of two >= width, and its log2 (width 20: 32 and 5).
int PitchShiftFor(int width);
inline int PitchFor(int width) { return 1 << PitchShiftFor(width); }

class cWorldMap : public record::cFieldRecord {
 public:
  cWorldMap();

  std::int32_t m_nWidth = 0;
  std::int32_t m_nHeight = 0;
  std::int32_t m_nPitch = 0;
  std::int32_t m_nPitchShift = 0;
  std::int32_t m_nStartX = 0;
  std::int32_t m_nStartY = 0;
  std::int32_t m_nBackColor = 16;     // colour number of the editor palette
  std::int32_t m_nUseBackImage = 0;
  std::string m_strName;
  std::string m_strBackImage;         // stored path; empty: never set
  record::cCheckedVector<cWorldChip> m_aChips;
  record::cCheckedVector<std::int32_t> m_anCells;  // pitch x height chip numbers
  record::cCheckedVector<cWorldEvent> m_aEvents;   // placed events, one per cell
  record::cCheckedVector<cWorldEvent> m_aTemplates;

  void RegisterFields(int version, record::cFieldRegistrar& r) override;
  void Read(record::cByteReader& in) override;
  void Write(record::cByteWriter& out) const override;
  record::cDumpNode Dump() const override;

  // The map of a new project: 20 x 15 cells of chip 0, ten chips, one template.
  void SetDefaults();

  // Resizes to width x height keeping every cell where old and new overlap. A zero,
  // negative or oversized side changes nothing and returns false.
  bool SetSize(int width, int height);
  // Puts the initial position inside the map, removes events outside it and resets
  // cells whose chip number is not in the chip list. Returns what it repaired.
  std::vector<std::string> Validate();
  // What the last Read repaired (for the load warnings).
  const std::vector<std::string>& ReadRepairs() const { return m_astrReadRepairs; }

  // Cells.
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_nWidth && y < m_nHeight; }
  std::size_t CellIndex(int x, int y) const {
    return static_cast<std::size_t>(x) + (static_cast<std::size_t>(y) << m_nPitchShift);
  }
  // The chip number of a cell; -1 outside the map.
  std::int32_t Cell(int x, int y) const;
  bool SetCell(int x, int y, std::int32_t chip);
  bool ValidChip(std::int32_t chip) const { return chip >= 0 && chip < m_aChips.Count(); }
  void ClearCells();

  // Events (one per cell).
  cWorldEvent* EventAt(int x, int y);
  const cWorldEvent* EventAt(int x, int y) const;
  // Removes every event on the cell and appends a copy placed there. False (nothing
  // changed) for a cell outside the map.
  bool PlaceEvent(const cWorldEvent& event, int x, int y);
  bool RemoveEventsAt(int x, int y);
  // Removes the placed event the pointer refers to; false when it is not one of them.
  bool RemoveEvent(const cWorldEvent* event);
  void ClearEvents() { m_aEvents.clear(); }

  // World numbers: the smallest of 1 ... 999 that no "world" page of a placed event
  // other than `excluded` uses (0 when all are used); AssignWorldNumbers gives it to
  // every "world" page of the event.
  int NextFreeWorldNumber(const cWorldEvent* excluded) const;
  void AssignWorldNumbers(cWorldEvent& event, const cWorldEvent* excluded) const;

 private:
  void WriteBody(record::cByteWriter& out) const;
  std::vector<std::string> m_astrReadRepairs;  // not stored
};

}  // namespace mn::worldmap
