#pragma once
// "ステージオプション": how many steps can be undone and which way the mouse wheel
// scrolls the stage view, edited as a record of their own and applied to the stage.
#include <cstdint>
#include <span>

#include "record/field_desc.h"
#include "record/field_record.h"
#include "stage/undo_history.h"

namespace mn::stage {

class cStage;
class cStageDocument;

class cStageOptions : public record::cFieldRecord {
 public:
  std::int32_t m_nUndoLevels = 0;      // 0 .. kMaxUndoLevels
  std::int32_t m_nWheelDirection = 0;  // 0 horizontal, 1 vertical
  void RegisterFields(int version, record::cFieldRegistrar& r) override;
};

std::span<const record::cFieldDesc> StageOptionsForm();

cStageOptions StageOptionsOf(const cStage& stage);
// OK of the dialog: the stage is marked modified and takes the wheel direction; the
// undo levels change as the history allows (the history starts empty again). The
// result tells what to show when the levels could not be raised.
cUndoLevelsChange ApplyStageOptions(cStage& stage, cStageDocument& document, cUndoHistory& undo,
                                    const cStageOptions& options);

}  // namespace mn::stage
