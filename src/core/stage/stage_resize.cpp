/*
 * Computes and applies stage size changes. Entered sizes are raised to one screen. The estimate
 * weighs two snapshots of the new size against the current snapshot plus free memory, and the loss
 * counts objects in the cells the cut drops. BeginStageSize either records an undo step or clears
 * the history, and checks memory for growth. cStageResizer then runs ResizeLayers on a worker, and
 * TakeInto hands the new layers to the stage. ChangeStageSize does both on the calling thread.
 */
#include "stage/stage_resize.h"

#include <algorithm>

#include "base/error_log.h"
#include "stage/stage_context.h"

namespace mn::stage {

// For example an entered width of 5 becomes kScreenColumns, while 300 stays 300.
int AppliedStageWidth(int entered) { return std::max(entered, kScreenColumns); }
int AppliedStageHeight(int entered) { return std::max(entered, kScreenRows); }

cSizeEstimate EstimateStageSize(const cStage& stage, int width, int height, double freeMemory) {
  cSizeEstimate estimate;
  const std::uint64_t snapshot = SnapshotBytes(width, height);
  estimate.m_nNeeded = 2 * snapshot;
  // Negative free memory counts as none. The possible levels are the spare memory divided by one
  // snapshot, capped at 2^30: a limit of 10 MB, a need of 4 MB and a 2 MB snapshot leave 3 levels.
  estimate.m_nLimit = SnapshotBytes(stage.m_nWidth, stage.m_nHeight) +
                      static_cast<std::uint64_t>(std::max(freeMemory, 0.0));
  // Fewer than none is none: a limit below the need leaves no undo at all.
  if (snapshot > 0 && estimate.m_nLimit > estimate.m_nNeeded)
    estimate.m_nPossibleLevels = static_cast<int>(
        std::min<std::uint64_t>((estimate.m_nLimit - estimate.m_nNeeded) / snapshot, 1u << 30));
  return estimate;
}

cSizeChangeLoss SizeChangeLossOf(const cStage& stage, int width, int height, int horizontalSide, int verticalSide) {
  cSizeChangeLoss loss;
  const cStageLayers layers = stage.Layers();
  const cResizeShift shift =
      ResizeShiftOf(stage.m_nWidth, stage.m_nHeight, width, height, horizontalSide, verticalSide);
  // A cell index packs x into the low m_nPitchShift bits and y above them. Columns at or beyond
  // the width are padding and are skipped below.
  const int mask = (1 << stage.m_nPitchShift) - 1;
  // kept tells whether an old cell lies in the window of the old stage that the shift keeps.
  auto kept = [&](int x, int y) {
    return x >= shift.m_nSx && x < shift.m_nSx + shift.m_nColumns && y >= shift.m_nSy && y < shift.m_nSy + shift.m_nRows;
  };
  auto count = [&](const auto& layer, int& removed) {
    layer.ForEach([&](int index, const auto&) {
      const int x = index & mask;
      const int y = index >> stage.m_nPitchShift;
      if (x < stage.m_nWidth && !kept(x, y)) ++removed;
    });
  };
  count(layers.m_blocks, loss.m_nBlocks);
  count(layers.m_items, loss.m_nItems);
  count(layers.m_charas, loss.m_nCharas);
  loss.m_hero = HeroMoveOf(layers, width, height, horizontalSide, verticalSide);
  // A moved hero's old cell was counted as removed but the hero survives, so one character is
  // taken back. A character already in the cell it lands on is lost instead.
  if (loss.m_hero.m_bMoved) {
    --loss.m_nCharas;  // the hero goes along
    // The cell it lands in came from the old stage (or is new and empty).
    const int fromX = loss.m_hero.m_nToX - shift.m_nDx + shift.m_nSx;
    const int fromY = loss.m_hero.m_nToY - shift.m_nDy + shift.m_nSy;
    // This maps the hero's new cell back to old coordinates: with Sx 0 and Dx 3, new x 10 came
    // from old x 7. Only a character in a kept cell is overwritten.
    if (kept(fromX, fromY) && layers.m_charas.IsSet(layers.m_charas.IndexOf(fromX, fromY))) ++loss.m_nCharas;
  }
  return loss;
}

cSizeEstimate EstimateSizeChange(const cStage& stage, const cUndoHistory& history, int enteredWidth,
                                 int enteredHeight, int horizontalSide, int verticalSide) {
  const int width = AppliedStageWidth(enteredWidth);
  const int height = AppliedStageHeight(enteredHeight);
  cSizeEstimate estimate = EstimateStageSize(stage, width, height, history.FreeMemory());
  estimate.m_nLevels = history.Levels();
  // An unchanged applied size returns only the memory figures, with no loss and no undo check.
  estimate.m_bChanges = width != stage.m_nWidth || height != stage.m_nHeight;
  if (!estimate.m_bChanges) return estimate;
  estimate.m_loss = SizeChangeLossOf(stage, width, height, horizontalSide, verticalSide);
  estimate.m_bUndoable = history.CanUndoResize(stage, width, height);
  return estimate;
}

std::string SizeChangeText(const cSizeEstimate& estimate) {
  if (!estimate.m_bChanges) return "";
  const cSizeChangeLoss& loss = estimate.m_loss;
  std::string text = loss.m_nBlocks + loss.m_nCharas + loss.m_nItems == 0
                         ? std::string("削除される配置データ：なし")
                         : base::Format("削除される配置データ：ブロック %d・キャラ %d・アイテム %d", loss.m_nBlocks,
                                        loss.m_nCharas, loss.m_nItems);
  if (loss.m_hero.m_bMoved)
    text += base::Format("\n主人公は (%d,%d) へ移動します", loss.m_hero.m_nToX, loss.m_hero.m_nToY);
  // Zero undo levels and a lack of memory give different reasons for the same missing undo.
  if (!estimate.m_bUndoable)
    text += estimate.m_nLevels <= 0 ? "\n※元に戻せる回数が 0 なので、サイズの変更は元に戻せません"
                                    : "\n※メモリ不足のため、サイズの変更は元に戻せません（元に戻す履歴も消えます）";
  return text;
}

std::string MemoryEstimateText(const cSizeEstimate& estimate) {
  return base::Format("%9llu KB\r\n%9llu KB\r\n", static_cast<unsigned long long>(estimate.m_nNeeded / 1024),
                     static_cast<unsigned long long>(estimate.m_nLimit / 1024));
}

std::string UndoLevelWarningText(int undoLevels, const cSizeEstimate& estimate) {
  // There is no warning when the estimate keeps at least the stage's levels.
  if (estimate.m_nPossibleLevels >= undoLevels) return "";
  return base::Format("※元に戻せる回数 %d → %d", undoLevels, estimate.m_nPossibleLevels);
}

std::array<int, 4> HiddenWidths(int width, int height, int left, int right, int top, int bottom) {
  // Each limit is clamped before the hidden widths are taken. With width 30 (a screen of 20), left
  // 40 and right 25, the left limit becomes 10 and the right hidden width is 30-25-1 = 4.
  left = std::min(left, width - kScreenColumns);
  right = std::min(right, width - 1);
  top = std::min(top, height - kScreenRows);
  bottom = std::min(bottom, height - 1);
  return {left, width - right - 1, top, height - bottom - 1};
}

std::string HiddenWidthText(int hidden) { return base::Format("隠れる幅 %d(bl)", hidden); }

cSizeChangeResult BeginStageSize(const cStage& stage, cUndoHistory& history, int enteredWidth, int enteredHeight) {
  cSizeChangeResult result;
  result.m_nWidth = AppliedStageWidth(enteredWidth);
  result.m_nHeight = AppliedStageHeight(enteredHeight);
  // The same applied size returns Unchanged and leaves the history untouched.
  if (result.m_nWidth == stage.m_nWidth && result.m_nHeight == stage.m_nHeight) return result;
  // Keeping the change as a step needs more memory than the change itself, so a change
  // that is kept never runs out of memory below.
  result.m_bUndoable = history.CanUndoResize(stage, result.m_nWidth, result.m_nHeight);
  // A change that cannot be undone clears the history, so no older step survives across it.
  if (!result.m_bUndoable) history.Clear();
  // Only growth is checked for memory; a pure shrink always goes ahead.
  const bool grows = result.m_nWidth > stage.m_nWidth || result.m_nHeight > stage.m_nHeight;
  if (grows &&
      history.FreeMemory() < 2.0 * static_cast<double>(SnapshotBytes(result.m_nWidth, result.m_nHeight))) {
    result.m_eResult = eSizeChange::OutOfMemory;
    result.m_strMessage = "メモリ不足により、サイズの変更に失敗しました！";
    return result;
  }
  // The step is recorded only after the memory check has passed, so an OutOfMemory result leaves
  // no size step behind.
  if (result.m_bUndoable) history.RecordUndoStep(stage, kUndoSize);
  result.m_eResult = eSizeChange::Resize;
  return result;
}

cStageResizer::~cStageResizer() { Wait(); }

bool cStageResizer::Start(const cStage& stage, int width, int height, int horizontalSide, int verticalSide) {
  if (m_thread.joinable()) return false;
  // The worker reads m_from, the loader's own layer set, rather than the stage itself.
  m_from = stage.Layers();
  m_nWidth = width;
  m_nHeight = height;
  m_nHorizontal = horizontalSide;
  m_nVertical = verticalSide;
  m_bDone.store(false, std::memory_order_release);
  m_nPercent.store(0, std::memory_order_relaxed);
  // m_bDone is stored with release only after the results are written, and pairs with Done's
  // acquire. A poller that sees true therefore also sees m_bResized and m_to.
  m_thread = std::thread([this] {
    m_bResized = ResizeLayers(m_from, m_nWidth, m_nHeight, m_nHorizontal, m_nVertical, m_to,
                              [this](int done, int total) {
                                // The total is three times the rows, because all three layers are
                                // copied; 48 rows done of 96 gives 50.
                                m_nPercent.store(total > 0 ? done * 100 / total : 100, std::memory_order_relaxed);
                              });
    // The source cells go with the worker's copy, before the stage drops its own.
    m_from = cStageLayers();
    m_bDone.store(true, std::memory_order_release);
  });
  return true;
}

void cStageResizer::Wait() {
  if (m_thread.joinable()) m_thread.join();
}

cSizeChangeResult cStageResizer::TakeInto(cStage& stage) {
  Wait();
  cSizeChangeResult result;
  result.m_nWidth = m_nWidth;
  result.m_nHeight = m_nHeight;
  // A refused size leaves the stage untouched and reports Failed.
  if (!m_bResized) {
    result.m_eResult = eSizeChange::Failed;
    result.m_strMessage = "サイズの変更に失敗しました！";
    return result;
  }
  stage.TakeLayers(std::move(m_to));
  // m_to is reset and m_bResized cleared, so a second take fails instead of handing over
  // moved-from layers.
  m_to = cStageLayers();
  m_bResized = false;
  result.m_eResult = eSizeChange::Resized;
  return result;
}

cSizeChangeResult ChangeStageSize(cStage& stage, cUndoHistory& history, int enteredWidth, int enteredHeight,
                                  int widthDirection, int heightDirection) {
  const cSizeChangeResult begun = BeginStageSize(stage, history, enteredWidth, enteredHeight);
  if (begun.m_eResult != eSizeChange::Resize) return begun;
  cStageResizer resizer;
  // Start cannot refuse here because the resizer is fresh; TakeInto then waits for the worker.
  resizer.Start(stage, begun.m_nWidth, begun.m_nHeight, widthDirection, heightDirection);
  cSizeChangeResult result = resizer.TakeInto(stage);
  // Undoability comes from BeginStageSize, since TakeInto does not know it.
  result.m_bUndoable = begun.m_bUndoable;
  return result;
}

std::string FinishStageSettings(cStage& stage, cUndoHistory& history, const cStageContext& context) {
  // The history is refitted to the stage as validated.
  stage.ValidateStage(context);
  return history.RefitUndoHistory(stage);
}

}  // namespace mn::stage
