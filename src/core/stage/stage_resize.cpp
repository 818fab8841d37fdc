#include "stage/stage_resize.h"

#include <algorithm>

#include "base/error_log.h"
#include "stage/stage_context.h"

namespace mn::stage {

int AppliedStageWidth(int entered) { return std::max(entered, kScreenColumns); }
int AppliedStageHeight(int entered) { return std::max(entered, kScreenRows); }

cSizeEstimate EstimateStageSize(const cStage& stage, int width, int height, double freeMemory) {
  cSizeEstimate estimate;
  const std::uint64_t snapshot = SnapshotBytes(width, height);
  estimate.m_nNeeded = 2 * snapshot;
  estimate.m_nLimit = SnapshotBytes(stage.m_nWidth, stage.m_nHeight) +
                      static_cast<std::uint64_t>(std::max(freeMemory, 0.0));
  // Fewer than none is none: a limit below the need leaves no undo at all.
  if (snapshot > 0 && estimate.m_nLimit > estimate.m_nNeeded)
    estimate.m_nPossibleLevels = static_cast<int>(
        std::min<std::uint64_t>((estimate.m_nLimit - estimate.m_nNeeded) / snapshot, 1u << 30));
  return estimate;
}

std::string MemoryEstimateText(const cSizeEstimate& estimate) {
  return base::Format("%9llu KB\r\n%9llu KB\r\n", static_cast<unsigned long long>(estimate.m_nNeeded / 1024),
                     static_cast<unsigned long long>(estimate.m_nLimit / 1024));
}

std::string UndoLevelWarningText(const cStage& stage, const cSizeEstimate& estimate) {
  if (estimate.m_nPossibleLevels >= stage.m_nUndoLevels) return "";
  return base::Format("※元に戻せる回数 %d → %d", stage.m_nUndoLevels, estimate.m_nPossibleLevels);
}

std::array<int, 4> HiddenWidths(int width, int height, int left, int right, int top, int bottom) {
  left = std::min(left, width - kScreenColumns);
  right = std::min(right, width - 1);
  top = std::min(top, height - kScreenRows);
  bottom = std::min(bottom, height - 1);
  return {left, width - right - 1, top, height - bottom - 1};
}

std::string HiddenWidthText(int hidden) { return base::Format("隠れる幅 %d(bl)", hidden); }

cSizeChangeResult ChangeStageSize(cStage& stage, cUndoHistory& history, int enteredWidth,
                                  int enteredHeight, int widthDirection, int heightDirection) {
  cSizeChangeResult result;
  const int width = AppliedStageWidth(enteredWidth);
  const int height = AppliedStageHeight(enteredHeight);
  if (width == stage.m_nWidth && height == stage.m_nHeight) return result;
  history.Clear();
  const bool grows = width > stage.m_nWidth || height > stage.m_nHeight;
  if (grows && history.FreeMemory() < 2.0 * static_cast<double>(SnapshotBytes(width, height))) {
    result.m_eResult = eSizeChange::OutOfMemory;
    result.m_strMessage = "メモリ不足により、サイズの変更に失敗しました！";
    return result;
  }
  if (!stage.SetSize(width, height, widthDirection, heightDirection)) {
    result.m_eResult = eSizeChange::Failed;
    result.m_strMessage = "サイズの変更に失敗しました！";
    return result;
  }
  result.m_eResult = eSizeChange::Resized;
  return result;
}

std::string FinishStageSettings(cStage& stage, cUndoHistory& history, const cStageContext& context) {
  stage.ValidateStage(context);
  return history.SetupUndoHistory(stage);
}

}  // namespace mn::stage
