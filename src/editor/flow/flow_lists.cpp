/*
 * Wires the three record lists every flow editor uses. Each function first sets the actions that
 * create and edit a record through the matching dialog, then attaches the list to the caller's
 * vector with its one-line text, its maximum count and its session clipboard. Each lambda captures
 * the context by reference, so the context must outlive the list's attachment.
 */
#include "flow/flow_lists.h"

#include "flow/command_dialog.h"
#include "flow/condition_dialogs.h"
#include "flow/flow_clipboards.h"
#include "flow/flow_edit_context.h"
#include "flow/flow_editing.h"
#include "flow/flow_tables.h"
#include "flow/list_text.h"
#include "ui/message_box.h"

namespace mn::editor {

void AttachConditionList(cEditedList<flow::cCondition>& list, cDialog& owner, QListWidget* widget, int id,
                         int commandSet, record::cCheckedVector<flow::cCondition>* conditions,
                         cFlowEditContext& context) {
  // The third action checks a paste. It returns false when the clipboard may go into this scope,
  // and true after showing the refusal at the widget when it may not.
  list.SetActions([&context](QWidget* parent) { return NewCondition(parent, context); },
                  [&context](QWidget* parent, flow::cCondition& c) { return EditCondition(parent, context, c); },
                  [&context, widget](const std::vector<flow::cCondition>& clipboard) {
                    if (!flow::PasteRefused(clipboard, context.Scope())) return false;
                    ShowErrorFor(widget, "%s", flow::kDistancePasteRefused);
                    return true;
                  });
  list.Attach(
      owner, widget, id, commandSet, conditions,
      [&context](int, const flow::cCondition& c) { return flow::ConditionLine(c, context.Names()); },
      flow::kMaxConditions, FlowClipboards().m_conditions);
}

// Key conditions get no paste check, because their lines need no names from the context.
void AttachKeyConditionList(cEditedList<flow::cKeyCondition>& list, cDialog& owner, QListWidget* widget, int id,
                            int commandSet, record::cCheckedVector<flow::cKeyCondition>* keys,
                            cFlowEditContext& context) {
  list.SetActions([&context](QWidget* parent) { return NewKeyCondition(parent, context); },
                  [&context](QWidget* parent, flow::cKeyCondition& k) { return EditKeyCondition(parent, context, k); });
  list.Attach(
      owner, widget, id, commandSet, keys, [](int, const flow::cKeyCondition& k) { return flow::KeyConditionLine(k); },
      flow::kMaxKeyConditions, FlowClipboards().m_keyConditions);
}

// set is captured by value, so every new command is chosen from the set the list was attached for.
// The clipboard is also picked per set.
void AttachCommandList(cEditedList<flow::cFlowCommand>& list, cDialog& owner, QListWidget* widget, int id,
                       int commandSet, record::cCheckedVector<flow::cFlowCommand>* commands, cFlowEditContext& context,
                       int set) {
  list.SetActions([&context, set](QWidget* parent) { return NewCommand(parent, context, set); },
                  [&context](QWidget* parent, flow::cFlowCommand& c) { return EditCommand(parent, context, c); });
  list.Attach(
      owner, widget, id, commandSet, commands,
      [&context](int, const flow::cFlowCommand& c) { return flow::CommandLine(c, context.Names()); },
      flow::kMaxCommands, FlowClipboards().Commands(set));
}

}  // namespace mn::editor
