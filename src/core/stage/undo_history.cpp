/*
 * Keeps bounded undo and redo stacks of layer copies for a stage. FitLevels sets the level count
 * from the stage's request and the injected free-memory source. Push stores the flagged layers at
 * the front and drops the oldest beyond the levels. Restore moves a step from one stack to the
 * other and pushes the current state the opposite way.
 */
#include "stage/undo_history.h"

#include <algorithm>
#include <utility>

#include "base/error_log.h"
#include "base/system_info.h"

namespace mn::stage {

double SystemFreeMemory() { return base::FreePhysicalMemory(); }

std::uint64_t SnapshotBytes(int width, int height) {
  // PitchShiftOf gets at least 1 and a negative height counts as 0, so no size here is negative.
  const std::uint64_t pitch = std::uint64_t{1} << PitchShiftOf(std::max(width, 1));
  return pitch * static_cast<std::uint64_t>(std::max(height, 0)) *
         (sizeof(model::cEdBlock) + sizeof(model::cEdChara) + sizeof(model::cEdItem));
}

cUndoHistory::cUndoHistory(cFreeMemorySource freeMemory) : m_freeMemory(std::move(freeMemory)) {}

void cUndoHistory::Clear() {
  m_undo.clear();
  m_redo.clear();
}

std::string cUndoHistory::FitLevels(cStage& stage) {
  m_nLevels = std::clamp(stage.m_nUndoLevels, 0, kMaxUndoLevels);
  if (m_nLevels <= 0) {
    m_nLevels = 0;
    return "";
  }
  const double snapshot = static_cast<double>(SnapshotBytes(stage.m_nWidth, stage.m_nHeight));
  const double free = m_freeMemory();
  // The current state plus two snapshots per level must fit: with a snapshot S of 1 MB and 9
  // levels, 19 MB free keeps all 9.
  if (free >= snapshot + snapshot * m_nLevels * 2) return "";
  // Otherwise the most levels that fit: 10 MB free gives (10 - 1) / 2 = 4.5, so 4 levels, which
  // are written back to the stage as well.
  const double fit = (free - snapshot) / (2 * snapshot);
  m_nLevels = fit <= 0 ? 0 : std::min(static_cast<int>(fit), kMaxUndoLevels);
  stage.m_nUndoLevels = m_nLevels;
  return base::Format("元に戻せる回数を %d回 に強制変更！", m_nLevels);
}

std::string cUndoHistory::SetupUndoHistory(cStage& stage) {
  Clear();
  return FitLevels(stage);
}

std::string cUndoHistory::RefitUndoHistory(cStage& stage) {
  std::string notice = FitLevels(stage);
  const auto levels = static_cast<std::size_t>(m_nLevels);
  // Only the oldest steps at the back go, since the front holds the newest.
  if (m_undo.size() > levels) m_undo.resize(levels);
  if (m_redo.size() > levels) m_redo.resize(levels);
  return notice;
}

void cUndoHistory::Push(std::deque<cUndoStep>& stack, const cStage& stage, int flags) const {
  cUndoStep step;
  if (flags & kUndoSize) {
    // A size step always carries all three layers, so that the restore can rebuild the whole
    // stage.
    flags |= kUndoAllLayers;
    step.m_nWidth = stage.m_nWidth;
    step.m_anScrollLimits = {stage.m_nScrollMinX, stage.m_nScrollMaxX, stage.m_nScrollMinY, stage.m_nScrollMaxY};
  }
  step.m_nFlags = flags;
  step.m_nPitchShift = stage.m_nPitchShift;
  step.m_nHeight = stage.m_nHeight;
  if (flags & kUndoBlocks) step.m_layerBlocks = stage.m_layerBlocks;
  if (flags & kUndoCharas) step.m_layerCharas = stage.m_layerCharas;
  if (flags & kUndoItems) step.m_layerItems = stage.m_layerItems;
  stack.push_front(std::move(step));
  // At most m_nLevels steps stay; the oldest is dropped.
  if (static_cast<int>(stack.size()) > m_nLevels) stack.pop_back();
}

bool cUndoHistory::RecordUndoStep(const cStage& stage, int flags) {
  if (m_nLevels <= 0 || m_bTestPlaying) return false;
  Push(m_undo, stage, flags & (kUndoAllLayers | kUndoSize));
  m_redo.clear();
  return true;
}

bool cUndoHistory::CanUndoResize(const cStage& stage, int width, int height) const {
  if (m_nLevels <= 0 || m_bTestPlaying) return false;
  // Two snapshots of the new size plus one of the current size: a stage of 1 MB growing to 2 MB
  // needs 5 MB free.
  const double needed = 2.0 * static_cast<double>(SnapshotBytes(width, height)) +
                        static_cast<double>(SnapshotBytes(stage.m_nWidth, stage.m_nHeight));
  return m_freeMemory() >= needed;
}

bool cUndoHistory::Restore(std::deque<cUndoStep>& from, std::deque<cUndoStep>& to, cStage& stage) {
  if (m_nLevels <= 0 || from.empty()) return false;
  cUndoStep step = std::move(from.front());
  from.pop_front();
  const bool size = (step.m_nFlags & kUndoSize) != 0;
  // A layer step of another shape would put layers of the wrong shape into the stage:
  // the history no longer belongs to this stage and goes.
  if (!size && (stage.m_nPitchShift != step.m_nPitchShift || stage.m_nHeight != step.m_nHeight)) {
    Clear();
    return false;
  }
  // The current state is saved under the same flags before it is overwritten, so a Redo after an
  // Undo gets it back; for a size step this saves the whole current stage.
  Push(to, stage, step.m_nFlags);
  if (size) {
    stage.TakeLayers(cStageLayers{step.m_nWidth, step.m_nHeight, std::move(step.m_layerBlocks),
                                  std::move(step.m_layerCharas), std::move(step.m_layerItems)});
    stage.m_nScrollMinX = step.m_anScrollLimits[0];
    stage.m_nScrollMaxX = step.m_anScrollLimits[1];
    stage.m_nScrollMinY = step.m_anScrollLimits[2];
    stage.m_nScrollMaxY = step.m_anScrollLimits[3];
    return true;
  }
  if (step.m_nFlags & kUndoBlocks) stage.m_layerBlocks = std::move(step.m_layerBlocks);
  if (step.m_nFlags & kUndoCharas) stage.m_layerCharas = std::move(step.m_layerCharas);
  if (step.m_nFlags & kUndoItems) stage.m_layerItems = std::move(step.m_layerItems);
  return true;
}

bool cUndoHistory::Undo(cStage& stage) { return Restore(m_undo, m_redo, stage); }
bool cUndoHistory::Redo(cStage& stage) { return Restore(m_redo, m_undo, stage); }

cUndoLevelsChange cUndoHistory::ChangeUndoLevels(cStage& stage, int newLevels) {
  cUndoLevelsChange result;
  newLevels = std::clamp(newLevels, 0, kMaxUndoLevels);
  const int oldLevels = stage.m_nUndoLevels;
  if (newLevels > oldLevels) {
    const double snapshot = static_cast<double>(SnapshotBytes(stage.m_nWidth, stage.m_nHeight));
    // Only a rise is checked, against the stage's stored levels: going from 2 to 5 with S = 1 MB
    // needs 6 MB free, and a lowering is always accepted.
    if (m_freeMemory() < snapshot * (newLevels - oldLevels) * 2) {
      result.m_strError = "メモリ不足により、「元に戻せる回数」が変更できませんでした！";
      return result;
    }
  }
  stage.m_nUndoLevels = newLevels;
  result.m_bChanged = true;
  // Rebuilding empties both stacks and may lower the new levels again by the memory rule; its
  // notice goes to the trace.
  result.m_strTrace = SetupUndoHistory(stage);
  return result;
}

}  // namespace mn::stage
