#pragma once
// Rules of the flow editor that shape data, as plain operations the dialogs call.
#include <string>

#include "flow/flow.h"

namespace mn::flow {

// The editor always shows at least one flow: an empty list gets one default flow.
void PrepareFlowsForEditing(cFlowList& flows);

// Sets the trigger; any trigger but "常時" takes the group back to "-" (groups belong
// to "常時" only), unless the flows are inherited and the controls disabled.
void SetTrigger(cFlow& flow, int trigger, bool inherited = false);
inline bool GroupSelectable(int trigger) { return trigger == 0; }

// The upper press bound never lies below the lower one.
void ClampPressBounds(cKeyCondition& key);

// Distance conditions are for characters only: a block or item entry's appearance
// conditions refuse a paste that holds one, and the editor shows kDistancePasteRefused.
bool HoldsDistanceCondition(const record::cCheckedVector<cCondition>& conditions);
inline constexpr const char* kDistancePasteRefused = "「距離条件」の貼り付けはできません！";

}  // namespace mn::flow
