#pragma once
// The command editors: the choosers of the two command sets and one editor per
// command type, which is the catalogue's table of controls through the form
// builder. The dialog class holds only what a table cannot: the refusal of a
// movement whose distance over speed is too small, the variable selectors kept
// beside a message or a code text for reference and renaming, the
// "フローの設定" button of "フローの変更" (the flow editor titled
// "フローデータ" on the command's own flows), and the notes of the type.
#include <memory>
#include <optional>

#include "flow/flow_command.h"
#include "flow/flow_field_rules.h"
#include "flow/var_reference.h"
#include "ui/form_dialog.h"

namespace mn::editor {

class cFlowEditContext;

class cCommandDialog : public cFormDialog {
 public:
  cCommandDialog(QWidget* owner, cFlowEditContext& context, const flow::cFlowFieldRules& rules, int set, int type);
  ~cCommandDialog() override;
  // Runs the editor on work (a command of the dialog's type); true for OK.
  bool Run(flow::cFlowCommand& work);
  void OnInitDialog() override;
  void OnCommand(int command) override;
  // The reference selectors of a message or a code editor (null for other
  // types).
  cFieldForm* VariableForm() const { return m_pVarForm.get(); }

 private:
  void EditHandedFlows();

  cFlowEditContext& m_context;
  int m_nSet;
  int m_nType;
  flow::cFlowCommand* m_pWork = nullptr;
  bool m_bPreviewed = false;  // "再生" started a tune, which stops when the editor closes
  flow::cVarReference m_varRef;
  std::unique_ptr<cFieldForm> m_pVarForm;
};

// The chooser of a command set (0 flows: 36 types, 1 item effects: 21 types);
// the chosen type, 0 when cancelled.
int ChooseCommandType(QWidget* owner, int set);
// The editor of the command's type on a copy; true for OK (the command then
// holds it).
bool EditCommand(QWidget* owner, cFlowEditContext& context, flow::cFlowCommand& command);
// The chooser, then the chosen type's editor on a new command of that type.
std::optional<flow::cFlowCommand> NewCommand(QWidget* owner, cFlowEditContext& context, int set);

}  // namespace mn::editor
