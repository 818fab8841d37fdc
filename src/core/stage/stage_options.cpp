/*
 * Describes the stage options dialog as a two-field form, copies those fields out of a stage and
 * writes them back. The undo level change goes through the undo history.
 */
#include "stage/stage_options.h"

#include "stage/stage.h"
#include "stage/stage_document.h"

namespace mn::stage {
namespace {

using K = record::eFieldKind;

const char* const kWheelDirections[] = {"水平方向", "垂直方向"};

// Each entry pairs a field name with its label, kind and range; the wheel direction is an option
// list over kWheelDirections.
const record::cFieldDesc kForm[] = {
    {"m_nUndoLevels", "元に戻せる回数", K::Number, 0, kMaxUndoLevels},
    {"m_nWheelDirection", "マウスホイールによるスクロール方向", K::Options, 0, 1, 1, 0, kWheelDirections},
};

}  // namespace

void cStageOptions::RegisterFields(int, record::cFieldRegistrar& r) {
  r.Add(m_nUndoLevels, "m_nUndoLevels");
  r.Add(m_nWheelDirection, "m_nWheelDirection");
}

std::span<const record::cFieldDesc> StageOptionsForm() { return kForm; }

cStageOptions StageOptionsOf(const cStage& stage) {
  cStageOptions options;
  options.m_nUndoLevels = stage.m_nUndoLevels;
  options.m_nWheelDirection = stage.m_nWheelDirection;
  return options;
}

cUndoLevelsChange ApplyStageOptions(cStage& stage, cStageDocument& document, cUndoHistory& undo,
                                    const cStageOptions& options) {
  document.MarkStageModified();
  // Any nonzero direction becomes 1, so the stage only ever holds 0 or 1.
  stage.m_nWheelDirection = options.m_nWheelDirection != 0 ? 1 : 0;
  return undo.ChangeUndoLevels(stage, options.m_nUndoLevels);
}

}  // namespace mn::stage
