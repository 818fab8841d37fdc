#pragma once
// The controls of the condition kind editors and of the key-condition editor, in the
// descriptor form of the command editors (source Record: the edited record itself).
#include <span>

#include "flow/field_desc.h"

namespace mn::flow {

// Kind 1..7; empty for other kinds.
std::span<const cFieldDesc> ConditionFields(int kind);
std::span<const cFieldDesc> KeyConditionFields();

}  // namespace mn::flow
