#pragma once
// Option tables of flows and key conditions (texts UTF-8).
#include "flow/option_table.h"

namespace mn::flow {

extern const cOptionTable kFlowTriggers;      // 20 timings, index m_nTrigger
extern const cOptionTable kIdLetters;         // "-", "A".."Z"
extern const cOptionTable kGroupLetters;      // "-", "a".."z"
extern const cOptionTable kFlowJudgeTypes;    // basic-condition judge types
extern const cOptionTable kKeyJudgeTypes;     // key judge types
extern const cOptionTable kKeyJudgeMarks;     // "+", "･", "/" by key judge type
extern const cOptionTable kKeyStates;         // "--", "押", "離"
extern const cOptionTable kKeyShortNames;     // 19 keys as list lines show them
extern const cOptionTable kKeyLabels;         // 19 keys as the dialog labels them
inline constexpr int kKeyCount = 19;

// Flow-editor notes under the command list for a trigger ("" for most triggers).
const char* TriggerNote(int trigger);

// Limits of the record list editor for flows and their lists.
inline constexpr int kMaxFlows = 999;
inline constexpr int kMaxConditions = 99;
inline constexpr int kMaxKeyConditions = 99;
inline constexpr int kMaxCommands = 999;

}  // namespace mn::flow
