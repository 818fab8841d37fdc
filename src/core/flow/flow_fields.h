#pragma once
// The controls of the flow editor's right-hand panel, bound to the selected flow. The
// panel puts its lists between them, so they come as four small tables: the head (ID,
// trigger, group, test play), the judging of the basic conditions, the judging of the
// key conditions, and the trigger's note under the command list.
#include <span>

#include "flow/field_desc.h"

namespace mn::flow {

std::span<const cFieldDesc> FlowHeadFields();
std::span<const cFieldDesc> FlowConditionJudgeFields();
std::span<const cFieldDesc> FlowKeyJudgeFields();
std::span<const cFieldDesc> FlowNoteFields();
// A trigger other than "常時" takes the group back to "-" (the group selector is then
// disabled by its enable rule).
std::span<const cForceRule> FlowForces();

}  // namespace mn::flow
