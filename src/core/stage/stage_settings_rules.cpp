/*
 * Computes the texts of the keyed label fields of the stage settings pages: the hidden scroll
 * widths, the memory estimate, the undo level warning and the size change text. State starts from
 * the flow rules' result and replaces only the label of a matching key. Values are read straight
 * from the edited record, so members no page shows, such as m_nUndoLevels, are also visible. The
 * size estimate is cached by the entered width, height and two directions.
 */
#include "stage/stage_settings_rules.h"

#include <cstring>
#include <iterator>

#include "record/version.h"
#include "stage/undo_history.h"

namespace mn::stage {
namespace {

// A member of the record the form edits, whether or not the page shows it.
int Member(const record::cFormValues& values, const char* key) {
  // Reads the member by key from the record at the current version and narrows the result to int.
  return static_cast<int>(record::FindField(values.Record(), nullptr, key, record::g_nCurrentVersion).Int());
}

}  // namespace

cSizeEstimator SettingsEstimator(const cStage& stage, const cUndoHistory& history) {
  // Captures the stage and history by reference, so both must outlive the estimator and any rules
  // holding it.
  return [&stage, &history](int width, int height, int horizontalSide, int verticalSide) {
    return EstimateSizeChange(stage, history, width, height, horizontalSide, verticalSide);
  };
}

const cSizeEstimate& cStageSettingsRules::Estimate(const record::cFormValues& values) const {
  const std::array<int, 4> size = {Member(values, "m_nNewWidth"), Member(values, "m_nNewHeight"),
                                   Member(values, "m_nWidthDirection"), Member(values, "m_nHeightDirection")};
  // Estimating again only when one of the four inputs differs keeps repeated State calls cheap.
  // Invalidate clears the cache so the next call measures again. An empty estimator gives a
  // default estimate.
  if (m_estimatedSize != size) {
    m_estimate = m_fnEstimate ? m_fnEstimate(size[0], size[1], size[2], size[3]) : cSizeEstimate{};
    m_estimatedSize = size;
  }
  return m_estimate;
}

record::cFieldState cStageSettingsRules::State(const record::cFieldDesc& field,
                                               const record::cFormValues& values) const {
  record::cFieldState state = cFlowFieldRules::State(field, values);
  // Only keyed label fields get their text replaced; every other field keeps the flow rules'
  // state.
  if (field.m_eKind != record::eFieldKind::Label || !field.m_szKey) return state;
  const int width = AppliedStageWidth(Member(values, "m_nNewWidth"));
  const int height = AppliedStageHeight(Member(values, "m_nNewHeight"));
  // The index i into kHiddenKeys also selects the matching entry of HiddenWidths' result, so both
  // must keep the order left, right, top, bottom.
  for (std::size_t i = 0; i < std::size(kHiddenKeys); ++i) {
    if (std::strcmp(field.m_szKey, kHiddenKeys[i]) != 0) continue;
    const std::array<int, 4> hidden =
        HiddenWidths(width, height, Member(values, "m_nScrollMinX"), Member(values, "m_nScrollMaxX"),
                     Member(values, "m_nScrollMinY"), Member(values, "m_nScrollMaxY"));
    state.m_strLabel = HiddenWidthText(hidden[i]);
  }
  if (std::strcmp(field.m_szKey, kMemoryEstimateKey) == 0) state.m_strLabel = MemoryEstimateText(Estimate(values));
  if (std::strcmp(field.m_szKey, kUndoWarningKey) == 0)
    state.m_strLabel = UndoLevelWarningText(Member(values, "m_nUndoLevels"), Estimate(values));
  if (std::strcmp(field.m_szKey, kSizeChangeKey) == 0) state.m_strLabel = SizeChangeText(Estimate(values));
  return state;
}

}  // namespace mn::stage
