#pragma once
// The one-line texts that lists show for flows, key conditions, conditions and
// commands. Every text is CP932 bytes, like the names it quotes from the variable
// tables, the database and the palettes; the editor converts it for display like any
// record text. A stored index outside its table is shown as the number in brackets
// ("[12]"), never read past.
#include <string>

#include "flow/condition.h"
#include "flow/flow.h"
#include "flow/flow_command.h"
#include "flow/flow_context.h"
#include "flow/key_condition.h"

namespace mn::flow {

// "×<commands> <group letter> <ID letter>"; the list editor puts the row number first.
std::string FlowLine(const cFlow& flow);
// "1～∞ ： " or "<min>～<max> ： ", then each pressed key with the judge mark.
std::string KeyConditionLine(const cKeyCondition& key);
std::string ConditionLine(const cCondition& condition, const cListTextContext& context);
std::string CommandLine(const cFlowCommand& command, const cListTextContext& context);

}  // namespace mn::flow
