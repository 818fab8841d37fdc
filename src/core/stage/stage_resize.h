#pragma once
// The data side of the stage settings' size change: the smallest sizes, the memory
// estimate with the undo levels it leaves, the hidden widths beside the scroll limits,
// and the change itself with its memory check. Messages come back as text for the
// window to show.
#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

#include "stage/stage.h"
#include "stage/undo_history.h"

namespace mn::stage {

struct cStageContext;

// The size the settings apply: at least one screen (20 x 15 cells).
int AppliedStageWidth(int entered);
int AppliedStageHeight(int entered);

// What a size change takes away: the placed objects in the cells the cut removes. The
// hero is not among them when it moves to a cell that stays; a character already in
// that cell is.
struct cSizeChangeLoss {
  int m_nBlocks = 0;
  int m_nCharas = 0;
  int m_nItems = 0;
  cHeroMove m_hero;
};
cSizeChangeLoss SizeChangeLossOf(const cStage& stage, int width, int height, int horizontalSide, int verticalSide);

struct cSizeEstimate {
  std::uint64_t m_nNeeded = 0;  // two snapshots of the new size
  std::uint64_t m_nLimit = 0;   // a snapshot of the current size + the free memory
  int m_nPossibleLevels = 0;    // undo levels the limit leaves at the new size
  // The applied size differs from the stage's; then what it removes and whether the
  // change can be undone.
  bool m_bChanges = false;
  cSizeChangeLoss m_loss;
  bool m_bUndoable = false;
  int m_nLevels = 0;  // the history's levels
};

// The memory part of the estimate for the entered size.
cSizeEstimate EstimateStageSize(const cStage& stage, int width, int height, double freeMemory);
// The whole estimate for an entered size and its directions: the memory, what the change
// removes and whether the history can keep it as a step.
cSizeEstimate EstimateSizeChange(const cStage& stage, const cUndoHistory& history, int enteredWidth,
                                 int enteredHeight, int horizontalSide, int verticalSide);
// What the page says about a change before OK: the objects it removes, where the hero
// goes, and that it cannot be undone when the history cannot keep it; "" for no change.
std::string SizeChangeText(const cSizeEstimate& estimate);
// "%9u KB\r\n%9u KB\r\n" with the needed and the limit in KB.
std::string MemoryEstimateText(const cSizeEstimate& estimate);
// "※元に戻せる回数 %d → %d" when fewer than the stage's undo levels are possible, else "".
std::string UndoLevelWarningText(int undoLevels, const cSizeEstimate& estimate);

// The columns or rows each scroll limit hides, in the order left, right, top, bottom,
// for a page showing width x height; the limits are clamped for display first.
std::array<int, 4> HiddenWidths(int width, int height, int left, int right, int top, int bottom);
// "隠れる幅 %d(bl)".
std::string HiddenWidthText(int hidden);

enum class eSizeChange {
  Unchanged,    // the applied size is the current one
  Resize,       // go on: the history is empty, the memory is there
  Resized,
  OutOfMemory,  // growing without the memory for it: size kept, history empty
  Failed,       // the size was refused; the stage is as it was
};

struct cSizeChangeResult {
  eSizeChange m_eResult = eSizeChange::Unchanged;
  int m_nWidth = 0;  // the applied size
  int m_nHeight = 0;
  std::string m_strMessage;  // shown when not empty
  bool m_bUndoable = false;  // the change was recorded as an undo step
};

// The settings' apply up to the resize itself: the entered size raised to the
// smallest; when it differs from the current one, the stage as it is becomes a size
// step of the undo history when the history can keep it (CanUndoResize), else the
// history is emptied; then Resize when the stage only shrinks or the free memory holds
// two snapshots of the new size, else OutOfMemory with its message. The caller keeps
// the direction choices in the editor settings before this.
cSizeChangeResult BeginStageSize(const cStage& stage, cUndoHistory& history, int enteredWidth, int enteredHeight);

// Resizes a copy of the stage's layers on a worker thread while the interface keeps
// drawing the stage; the stage takes the result on the interface thread.
class cStageResizer {
 public:
  cStageResizer() = default;
  ~cStageResizer();
  cStageResizer(const cStageResizer&) = delete;
  cStageResizer& operator=(const cStageResizer&) = delete;

  // Starts the resize of the stage's layers (shared, not copied); false when one runs.
  bool Start(const cStage& stage, int width, int height, int horizontalSide, int verticalSide);
  bool Done() const { return m_bDone.load(std::memory_order_acquire); }
  // 0..100 of the rows copied.
  int Percent() const { return m_nPercent.load(std::memory_order_relaxed); }
  void Wait();
  // Waits, then gives the stage its new layers: Resized, or Failed (with its message)
  // when the size was refused and the stage is unchanged.
  cSizeChangeResult TakeInto(cStage& stage);

 private:
  std::thread m_thread;
  std::atomic<bool> m_bDone{false};
  std::atomic<int> m_nPercent{0};
  cStageLayers m_from;
  cStageLayers m_to;
  int m_nWidth = 0, m_nHeight = 0, m_nHorizontal = 0, m_nVertical = 0;
  bool m_bResized = false;
};

// BeginStageSize and the resize in one go, on the calling thread (the tool and tests).
cSizeChangeResult ChangeStageSize(cStage& stage, cUndoHistory& history, int enteredWidth, int enteredHeight,
                                  int widthDirection, int heightDirection);

inline constexpr const char* kSizeChangeWaitText = "サイズを変更しています...";
inline constexpr const char* kSizeChangeWaitCaption = "ステージサイズの変更";

// Closing the settings: the stage is validated, then the undo history takes the
// stage's levels again, keeping its steps (a size change among them). Returns the
// history's trace-only notice (or "").
std::string FinishStageSettings(cStage& stage, cUndoHistory& history, const cStageContext& context);

}  // namespace mn::stage
