#pragma once
// Rules of the flow, condition and command editors that shape data, as plain operations
// the dialogs call (the rules between one form's controls are cFlowFieldRules').
#include <span>

#include "flow/edit_scope.h"
#include "flow/flow.h"

namespace mn::flow {

// The editor always shows at least one flow: an empty list gets one default flow.
void PrepareFlowsForEditing(cFlowList& flows);

// "フローの変更" with the operation "変更" replaces the flows of one ID: the flows it
// hands over all carry that ID, which their editor shows locked. -1 for any other
// operation (and for any other command).
int LockedFlowId(const cFlowCommand& command);
void SetFlowIds(cFlowList& flows, int id);

// Distance conditions are for characters only: the kind chooser offers "距離条件" where
// the scope says, and a block or item entry's appearance conditions refuse a paste that
// holds one (the editor shows kDistancePasteRefused and pastes nothing).
bool ConditionKindOffered(int kind, const cEditScope& scope);
bool HoldsDistanceCondition(std::span<const cCondition> conditions);
bool PasteRefused(std::span<const cCondition> clipboard, const cEditScope& scope);
inline constexpr const char* kDistancePasteRefused = "「距離条件」の貼り付けはできません！";

}  // namespace mn::flow
