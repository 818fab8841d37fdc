/*
 * Shapes flow data for the editors: gives an empty list one default flow, reads the ID that a
 * flow-change command locks, stamps an ID on flows and gates distance conditions by the edit
 * scope.
 */
#include "flow/flow_editing.h"

#include <algorithm>

#include "flow/command_types.h"

namespace mn::flow {

void PrepareFlowsForEditing(cFlowList& flows) {
  if (flows.empty()) flows.emplace_back();
}

// Only the item set's flow-change type with Param(0) equal to 1 locks an ID; a missing parameter
// reads as 0, which gives -1.
int LockedFlowId(const cFlowCommand& command) {
  const bool flowChange = command.m_nSet == kItemSet && command.m_nType == kItemFlowChange;
  return flowChange && command.Param(0) == 1 ? command.Param(1) : -1;
}

void SetFlowIds(cFlowList& flows, int id) {
  for (cFlow& flow : flows) flow.m_nID = static_cast<std::int8_t>(id);
}

bool ConditionKindOffered(int kind, const cEditScope& scope) {
  // Kinds outside 1..kConditionKindCount are never offered.
  if (kind < 1 || kind > kConditionKindCount) return false;
  return kind != kCondDistance || scope.m_bDistanceOffered;
}

bool HoldsDistanceCondition(std::span<const cCondition> conditions) {
  return std::any_of(conditions.begin(), conditions.end(),
                     [](const cCondition& c) { return c.m_nKind == kCondDistance; });
}

bool PasteRefused(std::span<const cCondition> clipboard, const cEditScope& scope) {
  return scope.m_bRefuseDistancePaste && HoldsDistanceCondition(clipboard);
}

}  // namespace mn::flow
