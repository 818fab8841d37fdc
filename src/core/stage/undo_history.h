#pragma once
// The stage's undo and redo history. A step holds, for each layer it names, a copy of
// that layer; layers share their cell chunks and entries, so a step costs only the
// chunks written after it. A size step holds the whole stage as it was before a size
// change (its size, scroll limits and all three layers), so that the change comes back
// with one undo. The number of levels is the stage's undo-levels member, lowered when
// the machine has too little free memory for the history it promises.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "stage/stage.h"

namespace mn::stage {

// Layer flags of a step.
inline constexpr int kUndoBlocks = 1;
inline constexpr int kUndoCharas = 2;
inline constexpr int kUndoItems = 4;
inline constexpr int kUndoAllLayers = kUndoBlocks | kUndoCharas | kUndoItems;
// The stage's size with all its layers (a size change).
inline constexpr int kUndoSize = 8;
inline constexpr int kMaxUndoLevels = 9;

// Free physical memory in bytes.
using cFreeMemorySource = std::function<double()>;
// What the machine reports as available (MemAvailable).
double SystemFreeMemory();

// The memory of one full snapshot of the three layers of a width x height stage:
// pitch(width) x height x (block + character + item entry size).
std::uint64_t SnapshotBytes(int width, int height);

struct cUndoStep {
  int m_nFlags = 0;
  // The shape the layers were stored at; a layer step is only restored into a stage of
  // this shape.
  int m_nPitchShift = 0;
  int m_nHeight = 0;
  // A size step: the size in cells and the scroll limits (left, right, top, bottom).
  int m_nWidth = 0;
  std::array<std::int32_t, 4> m_anScrollLimits{};
  cBlockLayer m_layerBlocks;
  cCharaLayer m_layerCharas;
  cItemLayer m_layerItems;
};

// The outcome of the stage options' undo-level change.
struct cUndoLevelsChange {
  bool m_bChanged = false;
  std::string m_strError;  // shown to the user; the old levels are kept
  std::string m_strTrace;  // shown only while the trace is on
};

class cUndoHistory {
 public:
  explicit cUndoHistory(cFreeMemorySource freeMemory = SystemFreeMemory);

  // Empties both stacks and takes the stage's levels and size. When the free memory
  // cannot hold the current state and two copies per level, the levels are lowered
  // (also in the stage) and the trace-only notice is returned; otherwise "".
  std::string SetupUndoHistory(cStage& stage);
  // Takes the stage's levels again as SetupUndoHistory does (the same memory rule and
  // notice), but keeps the newest steps that the levels still hold.
  std::string RefitUndoHistory(cStage& stage);
  // Empties both stacks, keeping the levels.
  void Clear();

  // Stores the flagged layers of the stage (kUndoSize: the whole stage with its size)
  // as the newest step and empties the redo stack. Nothing while a test play runs or
  // without levels. Returns whether stored.
  bool RecordUndoStep(const cStage& stage, int flags);
  // Whether a change of the stage to width x height can be kept as a size step: there
  // are levels, no test play runs, and the free memory holds two snapshots of the new
  // size (what the change itself needs) and one of the current size (the step).
  bool CanUndoResize(const cStage& stage, int width, int height) const;
  // Restore the newest undo (redo) step; the current state of its layers becomes the
  // newest redo (undo) step. Return false when there is nothing to restore.
  bool Undo(cStage& stage);
  bool Redo(cStage& stage);

  // The stage options' new "元に戻せる回数": raising it needs free memory for two
  // snapshots per added level, else the old value stays; any accepted change rebuilds.
  cUndoLevelsChange ChangeUndoLevels(cStage& stage, int newLevels);

  int Levels() const { return m_nLevels; }
  int UndoCount() const { return static_cast<int>(m_undo.size()); }
  int RedoCount() const { return static_cast<int>(m_redo.size()); }
  const cUndoStep& UndoStep(int n) const { return m_undo.at(static_cast<std::size_t>(n)); }
  double FreeMemory() const { return m_freeMemory(); }

  // Set by the test-play launcher while the game program runs.
  bool m_bTestPlaying = false;

 private:
  void Push(std::deque<cUndoStep>& stack, const cStage& stage, int flags) const;
  bool Restore(std::deque<cUndoStep>& from, std::deque<cUndoStep>& to, cStage& stage);
  // The levels the stage asks for, lowered by the memory rule; the notice when lowered.
  std::string FitLevels(cStage& stage);

  cFreeMemorySource m_freeMemory;
  int m_nLevels = 0;
  std::deque<cUndoStep> m_undo;  // front = newest
  std::deque<cUndoStep> m_redo;
};

}  // namespace mn::stage
