#pragma once
// The editors of basic conditions and key conditions: the kind chooser with the
// seven kinds ("距離条件" only where the scope offers it), each kind's editor
// captioned with its name, and the key-condition editor. Every editor works on
// a copy and hands it back on OK.
#include <optional>

#include "flow/condition.h"
#include "flow/edit_scope.h"
#include "flow/key_condition.h"

class QWidget;

namespace mn::editor {

class cFlowEditContext;

// The chosen kind 1..7, or 0 when cancelled.
int ChooseConditionKind(QWidget* owner, const flow::cEditScope& scope);
// The editor of the condition's kind; false when cancelled (or for a kind
// without one).
bool EditCondition(QWidget* owner, cFlowEditContext& context, flow::cCondition& condition);
// The chooser, then the chosen kind's editor on a new condition of that kind.
std::optional<flow::cCondition> NewCondition(QWidget* owner, cFlowEditContext& context);

inline constexpr const char* kKeyConditionTitle = "キー条件";
bool EditKeyCondition(QWidget* owner, cFlowEditContext& context, flow::cKeyCondition& key);
std::optional<flow::cKeyCondition> NewKeyCondition(QWidget* owner, cFlowEditContext& context);

}  // namespace mn::editor
