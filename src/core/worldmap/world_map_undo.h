#pragma once
// Undo of the world map editor: up to three snapshots of the cells and the placed
// events, with redo. A snapshot that would not fit into free memory empties the whole
// history instead. Snapshots share a cell vector that did not change between them, so
// a run of event edits costs one copy of the cells, not one per step.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "record/checked_container.h"
#include "worldmap/world_event.h"

namespace mn::worldmap {

class cWorldMap;

class cWorldMapUndo {
 public:
  using tCells = record::cCheckedVector<std::int32_t>;
  using tEvents = record::cCheckedVector<cWorldEvent>;
  static constexpr std::size_t kLevels = 3;

  // freeMemory gives the free physical memory in bytes; empty: read from the machine.
  explicit cWorldMapUndo(std::function<double()> freeMemory = {});

  // A new edit: the state before it goes onto the undo stack and redo is emptied.
  // False (and the whole history emptied) when the snapshot does not fit in memory.
  bool Push(const tCells& cells, const tEvents& events);
  // Restores the newest undo snapshot after keeping the current state for redo.
  // False when there is nothing to undo or the memory check emptied the history.
  bool Undo(tCells& cells, tEvents& events);
  bool Redo(tCells& cells, tEvents& events);
  void Reset();

  bool Push(const cWorldMap& map);
  bool Undo(cWorldMap& map);
  bool Redo(cWorldMap& map);

  bool CanUndo() const { return !m_undo.empty(); }
  bool CanRedo() const { return !m_redo.empty(); }
  std::size_t UndoCount() const { return m_undo.size(); }
  std::size_t RedoCount() const { return m_redo.size(); }

  // What one snapshot is reckoned to take: 4 bytes a cell, 76 an event, 16 a page.
  static std::size_t SnapshotBytes(const tCells& cells, const tEvents& events);

 private:
  struct cSnapshot {
    std::shared_ptr<const tCells> m_pCells;
    tEvents m_aEvents;
  };
  bool PushOnto(std::deque<cSnapshot>& stack, const tCells& cells, const tEvents& events);
  bool FitsMap(const std::deque<cSnapshot>& from, const cWorldMap& map);
  bool Step(std::deque<cSnapshot>& from, std::deque<cSnapshot>& to, tCells& cells, tEvents& events);

  std::function<double()> m_freeMemory;
  std::deque<cSnapshot> m_undo;
  std::deque<cSnapshot> m_redo;
};

}  // namespace mn::worldmap
