#pragma once
// The rules between the controls of "ステージの設定" that a mask cannot say: the texts
// beside the scroll limits ("隠れる幅 %d(bl)"), the memory estimate of the entered size
// and the undo levels it leaves, and the music list (the selectors of the flow rules).
#include <array>
#include <functional>
#include <optional>

#include "flow/flow_field_rules.h"
#include "stage/stage_resize.h"

namespace mn::stage {

// The texts a form shows through these rules, by their keys.
inline constexpr const char* kHiddenKeys[] = {"hiddenLeft", "hiddenRight", "hiddenTop", "hiddenBottom"};
inline constexpr const char* kMemoryEstimateKey = "memoryEstimate";
inline constexpr const char* kUndoWarningKey = "undoWarning";

// The estimate for an entered size.
using cSizeEstimator = std::function<cSizeEstimate(int width, int height)>;

// The estimator of the settings window: the undo history is emptied before each
// measure, so that its memory counts as free (the history starts again when the window
// closes).
cSizeEstimator SettingsEstimator(const cStage& stage, cUndoHistory& history);

class cStageSettingsRules : public flow::cFlowFieldRules {
 public:
  cStageSettingsRules(const flow::cListTextContext& names, cSizeEstimator estimator)
      : cFlowFieldRules(names, {}, 0), m_fnEstimate(std::move(estimator)) {}

  record::cFieldState State(const record::cFieldDesc& field, const record::cFormValues& values) const override;
  // The stage's size changed (an applied size change): the next estimate measures again.
  void Invalidate() { m_estimatedSize.reset(); }

 private:
  // Measured once per entered size, when it changes.
  const cSizeEstimate& Estimate(int width, int height) const;

  cSizeEstimator m_fnEstimate;
  mutable std::optional<std::array<int, 2>> m_estimatedSize;
  mutable cSizeEstimate m_estimate;
};

}  // namespace mn::stage
