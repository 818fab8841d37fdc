#pragma once
// The rules between the controls of "ステージの設定" that a mask cannot say: the texts
// beside the scroll limits ("隠れる幅 %d(bl)"), the memory estimate of the entered size
// and the undo levels it leaves, what the size change removes, and the music list (the
// selectors of the flow rules).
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
inline constexpr const char* kSizeChangeKey = "sizeChange";

// The estimate for an entered size and its directions (0 right / bottom, 1 left / top).
using cSizeEstimator = std::function<cSizeEstimate(int width, int height, int horizontalSide, int verticalSide)>;

// The estimator of the settings window, over the stage and its undo history (which it
// leaves as it is: the history survives the settings).
cSizeEstimator SettingsEstimator(const cStage& stage, const cUndoHistory& history);

class cStageSettingsRules : public flow::cFlowFieldRules {
 public:
  cStageSettingsRules(const flow::cListTextContext& names, cSizeEstimator estimator)
      : cFlowFieldRules(names, {}, 0), m_fnEstimate(std::move(estimator)) {}

  record::cFieldState State(const record::cFieldDesc& field, const record::cFormValues& values) const override;
  // The stage's size changed (an applied size change): the next estimate measures again.
  void Invalidate() { m_estimatedSize.reset(); }

 private:
  // Measured once per entered size and directions, when they change.
  const cSizeEstimate& Estimate(const record::cFormValues& values) const;

  cSizeEstimator m_fnEstimate;
  mutable std::optional<std::array<int, 4>> m_estimatedSize;
  mutable cSizeEstimate m_estimate;
};

}  // namespace mn::stage
