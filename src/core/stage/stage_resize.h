#pragma once
// The data side of the stage settings' size change: the smallest sizes, the memory
// estimate with the undo levels it leaves, the hidden widths beside the scroll limits,
// and the change itself with its memory check. Messages come back as text for the
// window to show.
#include <array>
#include <cstdint>
#include <string>

#include "stage/stage.h"
#include "stage/undo_history.h"

namespace mn::stage {

struct cStageContext;

// The size the settings apply: at least one screen (20 x 15 cells).
int AppliedStageWidth(int entered);
int AppliedStageHeight(int entered);

struct cSizeEstimate {
  std::uint64_t m_nNeeded = 0;  // two snapshots of the new size
  std::uint64_t m_nLimit = 0;   // a snapshot of the current size + the free memory
  int m_nPossibleLevels = 0;    // undo levels the limit leaves at the new size
};

// The estimate for the entered size; the caller empties the undo history first so
// that its memory counts as free.
cSizeEstimate EstimateStageSize(const cStage& stage, int width, int height, double freeMemory);
// "%9u KB\r\n%9u KB\r\n" with the needed and the limit in KB.
std::string MemoryEstimateText(const cSizeEstimate& estimate);
// "※元に戻せる回数 %d → %d" when fewer levels than the stage's are possible, else "".
std::string UndoLevelWarningText(const cStage& stage, const cSizeEstimate& estimate);

// The columns or rows each scroll limit hides, in the order left, right, top, bottom,
// for a page showing width x height; the limits are clamped for display first.
std::array<int, 4> HiddenWidths(int width, int height, int left, int right, int top, int bottom);
// "隠れる幅 %d(bl)".
std::string HiddenWidthText(int hidden);

enum class eSizeChange {
  Unchanged,    // the applied size is the current one
  Resized,
  OutOfMemory,  // growing without the memory for it: size kept, history empty
  Failed,       // SetSize refused: the editor ends
};

struct cSizeChangeResult {
  eSizeChange m_eResult = eSizeChange::Unchanged;
  std::string m_strMessage;  // shown when not empty
};

// The settings' apply: the entered size raised to the smallest, the undo history
// emptied when the size differs, then SetSize in the chosen directions (0 right/bottom,
// 1 left/top) when the stage only shrinks or the free memory holds two snapshots of
// the new size. The caller keeps the direction choices in EditConfig before this and
// shows the wait window around it.
cSizeChangeResult ChangeStageSize(cStage& stage, cUndoHistory& history, int enteredWidth,
                                  int enteredHeight, int widthDirection, int heightDirection);

// Closing the settings: the stage is validated, then the undo history is set up for its
// levels and size. Returns the history's trace-only notice (or "").
std::string FinishStageSettings(cStage& stage, cUndoHistory& history, const cStageContext& context);

}  // namespace mn::stage
