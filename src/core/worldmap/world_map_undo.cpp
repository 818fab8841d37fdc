/*
 * Keeps undo and redo stacks of map snapshots, each limited to kLevels. Snapshots with equal cells
 * share one cell copy. Step saves the current state onto the opposite stack before restoring. The
 * cWorldMap overloads first check that the newest snapshot still has the map's cell count.
 */
#include "worldmap/world_map_undo.h"

#include "base/system_info.h"
#include "worldmap/world_map.h"

namespace mn::worldmap {

cWorldMapUndo::cWorldMapUndo(std::function<double()> freeMemory) : m_freeMemory(std::move(freeMemory)) {
  if (!m_freeMemory) m_freeMemory = base::FreePhysicalMemory;
}

std::size_t cWorldMapUndo::SnapshotBytes(const tCells& cells, const tEvents& events) {
  // Example: a 20x15 map with no events counts 4 * 300 = 1200 bytes.
  std::size_t bytes = 4 * cells.size();
  for (const cWorldEvent& event : events) bytes += event.SnapshotBytes();
  return bytes;
}

bool cWorldMapUndo::PushOnto(std::deque<cSnapshot>& stack, const tCells& cells, const tEvents& events) {
  // A snapshot at least as large as free memory empties both stacks.
  if (static_cast<double>(SnapshotBytes(cells, events)) >= m_freeMemory()) {
    Reset();
    return false;
  }
  // A fourth push onto a full stack drops its oldest snapshot.
  if (stack.size() >= kLevels) stack.pop_front();
  std::shared_ptr<const tCells> shared;
  // Only the top of each stack is compared; equal cells reuse that pointer, otherwise a new copy
  // is made.
  for (const std::deque<cSnapshot>* other : {&m_undo, &m_redo})
    if (!shared && !other->empty() && *other->back().m_pCells == cells) shared = other->back().m_pCells;
  if (!shared) shared = std::make_shared<const tCells>(cells);
  stack.push_back(cSnapshot{std::move(shared), events});
  return true;
}

bool cWorldMapUndo::Push(const tCells& cells, const tEvents& events) {
  m_redo.clear();
  return PushOnto(m_undo, cells, events);
}

bool cWorldMapUndo::Step(std::deque<cSnapshot>& from, std::deque<cSnapshot>& to, tCells& cells,
                         tEvents& events) {
  if (from.empty()) return false;
  // A failed push has already emptied both stacks, so from is not read.
  if (!PushOnto(to, cells, events)) return false;  // the history is gone: nothing restored
  cSnapshot snapshot = std::move(from.back());
  from.pop_back();
  // Other snapshots may still point at these cells, so they are copied, while the events are moved
  // out of the discarded snapshot.
  cells = *snapshot.m_pCells;
  events = std::move(snapshot.m_aEvents);
  return true;
}

bool cWorldMapUndo::Undo(tCells& cells, tEvents& events) { return Step(m_undo, m_redo, cells, events); }
bool cWorldMapUndo::Redo(tCells& cells, tEvents& events) { return Step(m_redo, m_undo, cells, events); }

void cWorldMapUndo::Reset() {
  m_undo.clear();
  m_redo.clear();
}

bool cWorldMapUndo::Push(const cWorldMap& map) { return Push(map.m_anCells, map.m_aEvents); }
// A snapshot taken before a size change would not fit the map's cells: the settings
// dialog resets the store, and a history that was not reset is dropped here rather
// than restored into the wrong shape.
bool cWorldMapUndo::FitsMap(const std::deque<cSnapshot>& from, const cWorldMap& map) {
  // Only the cell count is compared.
  if (from.empty() || from.back().m_pCells->size() == map.m_anCells.size()) return true;
  Reset();
  return false;
}

bool cWorldMapUndo::Undo(cWorldMap& map) { return FitsMap(m_undo, map) && Undo(map.m_anCells, map.m_aEvents); }
bool cWorldMapUndo::Redo(cWorldMap& map) { return FitsMap(m_redo, map) && Redo(map.m_anCells, map.m_aEvents); }

}  // namespace mn::worldmap
