/*
 * Opens form dialogs for basic conditions and key conditions, using the context's names and form
 * state for the field rules. The New functions start from a fresh record and return it only when
 * its editor confirms. A condition kind whose field table is empty gets no editor.
 */
#include "flow/condition_dialogs.h"

#include "flow/chooser_dialog.h"
#include "flow/condition_fields.h"
#include "flow/condition_tables.h"
#include "flow/flow_edit_context.h"
#include "flow/flow_editing.h"
#include "flow/flow_field_rules.h"
#include "ui/form_dialog.h"

namespace mn::editor {
namespace {

template <class R>
bool RunForm(QWidget* owner, cFlowEditContext& context, const char* title, std::span<const record::cFieldDesc> fields,
             R& record) {
  // The rules carry no forced fields, unlike the command editors.
  const flow::cFlowFieldRules rules(context.Names(), {}, context.Form().CharaExcBmpRows());
  cFormDialog dialog(owner, QString::fromUtf8(title), fields, rules, &context.Form());
  return dialog.Edit(record);
}

}  // namespace

int ChooseConditionKind(QWidget* owner, const flow::cEditScope& scope) {
  std::vector<cChoice> choices;
  // Kinds run from 1 to kConditionKindCount and index the name table directly. A kind the scope
  // does not offer gets a disabled button.
  for (int kind = 1; kind <= flow::kConditionKindCount; ++kind)
    choices.push_back({QString::fromUtf8(flow::kConditionKinds[static_cast<std::size_t>(kind)]), kind,
                       flow::ConditionKindOffered(kind, scope)});
  // One column lists the kinds top to bottom.
  cChooserDialog chooser(owner, QStringLiteral("基本条件の種類"), choices, 1);
  return chooser.Choose();
}

bool EditCondition(QWidget* owner, cFlowEditContext& context, flow::cCondition& condition) {
  const auto fields = flow::ConditionFields(condition.m_nKind);
  // With no fields nothing opens, so NewCondition also yields nothing for such a kind.
  if (fields.empty()) return false;
  return RunForm(owner, context, flow::kConditionKinds[static_cast<std::size_t>(condition.m_nKind)], fields, condition);
}

std::optional<flow::cCondition> NewCondition(QWidget* owner, cFlowEditContext& context) {
  const int kind = ChooseConditionKind(owner, context.Scope());
  if (kind == 0) return std::nullopt;
  flow::cCondition condition = flow::cCondition::New(kind);
  if (!EditCondition(owner, context, condition)) return std::nullopt;
  return condition;
}

bool EditKeyCondition(QWidget* owner, cFlowEditContext& context, flow::cKeyCondition& key) {
  return RunForm(owner, context, kKeyConditionTitle, flow::KeyConditionFields(), key);
}

std::optional<flow::cKeyCondition> NewKeyCondition(QWidget* owner, cFlowEditContext& context) {
  // The key editor starts from a default-constructed key condition.
  flow::cKeyCondition key;
  if (!EditKeyCondition(owner, context, key)) return std::nullopt;
  return key;
}

}  // namespace mn::editor
