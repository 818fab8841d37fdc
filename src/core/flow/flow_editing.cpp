#include "flow/flow_editing.h"

#include <algorithm>

namespace mn::flow {

void PrepareFlowsForEditing(cFlowList& flows) {
  if (flows.empty()) flows.emplace_back();
}

void SetTrigger(cFlow& flow, int trigger, bool inherited) {
  flow.m_nTrigger = static_cast<std::int8_t>(trigger);
  if (!inherited && !GroupSelectable(trigger)) flow.m_nGroup = 0;
}

void ClampPressBounds(cKeyCondition& key) {
  key.m_nPressMin = std::clamp<std::int16_t>(key.m_nPressMin, 1, 999);
  key.m_nPressMax = std::clamp<std::int16_t>(key.m_nPressMax, key.m_nPressMin, 999);
}

bool HoldsDistanceCondition(const record::cCheckedVector<cCondition>& conditions) {
  return std::any_of(conditions.begin(), conditions.end(),
                     [](const cCondition& c) { return c.m_nKind == kCondDistance; });
}

}  // namespace mn::flow
