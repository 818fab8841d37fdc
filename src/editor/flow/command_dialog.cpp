/*
 * Builds the command editors as form dialogs made from the catalogue's field table for one command
 * set and type. Extra widgets go between the form and the buttons: variable-reference selectors
 * for message and code commands, and notes. Run prepares the command and keeps a pointer to it
 * while the modal form runs, so the button handlers and the OK check can reach it; it then stops
 * any tune preview. EditCommand works on a copy and writes it back only on OK, and NewCommand
 * chains the type chooser, a new command of that type and EditCommand.
 */
#include "flow/command_dialog.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/project.h"
#include "flow/chooser_dialog.h"
#include "flow/command_catalogue.h"
#include "flow/command_types.h"
#include "flow/editor_texts.h"
#include "flow/flow_edit_context.h"
#include "flow/flow_editing.h"
#include "flow/flow_editor_page.h"
#include "media/sound_preview.h"
#include "ui/message_box.h"

namespace mn::editor {
namespace {

// The control IDs of the variable-reference form are numbered from here.
constexpr int kVarFormFirstId = 3000;

QLabel* NoteLabel(QWidget* parent, const char* text) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setWordWrap(true);
  return label;
}

bool HasVariableReference(int set, int type) {
  const int flowType = flow::FlowTypeOf(set, type);
  return flowType == flow::kCmdMessage || flowType == flow::kCmdCode;
}

}  // namespace

cCommandDialog::cCommandDialog(QWidget* owner, cFlowEditContext& context, const flow::cFlowFieldRules& rules, int set,
                               int type)
    : cFormDialog(owner, QString::fromUtf8(flow::CommandName(set, type)), flow::CommandDesc(set, type).m_fields, rules,
                  &context.Form()),
      m_context(context),
      m_nSet(set),
      m_nType(type) {
  // Each insertion advances at, so the variable form, the type's note and the item note stack in
  // that order.
  int at = 1;  // below the form, above OK and Cancel
  if (HasVariableReference(set, type)) {
    m_pVarForm = std::make_unique<cFieldForm>(flow::VarReferenceFields(), rules, &context.Form(), kVarFormFirstId);
    Layout()->insertWidget(at++, m_pVarForm->Build(this));
  }
  if (const char* note = flow::CommandDesc(set, type).m_szNote) Layout()->insertWidget(at++, NoteLabel(this, note));
  // The item note appears only while editing inside a flow.
  if (context.Scope().m_bInFlow && flow::FlowTypeOf(set, type) == flow::kCmdGetItem)
    Layout()->insertWidget(at++, NoteLabel(this, flow::kGetItemFlowNote));
  Form().SetButton("m_listFlows", [this] { EditHandedFlows(); });
  Form().SetButton(flow::kPlayBgmButton, [this] {
    // The preview call always runs before the ||, and once any preview started the flag stays true
    // until Run stops the tune.
    if (m_pWork) m_bPreviewed = PlayBgmRowPreview(this, m_context.Project(), m_pWork->Param(0)) || m_bPreviewed;
  });
}

cCommandDialog::~cCommandDialog() = default;

bool cCommandDialog::Run(flow::cFlowCommand& work) {
  flow::PrepareForEditing(work, m_context.Names());
  m_pWork = &work;
  const bool ok = cFormDialog::Run(work);
  // Cleared after the modal run, so a late button handler finds no command and does nothing.
  m_pWork = nullptr;
  if (m_bPreviewed) StopBgmPreview(m_context.Project().m_players);
  m_bPreviewed = false;
  return ok;
}

void cCommandDialog::OnInitDialog() {
  cFormDialog::OnInitDialog();
  // The selectors bind to m_varRef, not to the command's own fields.
  if (m_pVarForm) m_pVarForm->Bind(*this, m_varRef);
}

void cCommandDialog::OnCommand(int command) {
  // A movement given by speed and distance must take at least a tenth of its
  // speed.
  if (command == kAskOk && m_pWork && flow::ChecksRatio(m_nSet, m_nType) && m_pWork->m_pMove &&
      !m_pWork->m_pMove->RatioAccepted()) {
    ShowErrorFor(this, "%s", flow::kRatioRefused);
    return;
  }
  cFormDialog::OnCommand(command);
}

void cCommandDialog::EditHandedFlows() {
  if (!m_pWork) return;
  // The flows run on the character that takes the item: subject 0 is "自分"
  // there.
  cFlowEditContext handed(m_context.Project(), flow::HandedFlowScope(m_context.Scope()));
  EditFlowsDialog(this, handed, m_pWork->m_listFlows, flow::LockedFlowId(*m_pWork));
}

int ChooseCommandType(QWidget* owner, int set) {
  std::vector<cChoice> choices;
  for (int type = 1; type <= flow::CommandCount(set); ++type) {
    // A type without an editor offers no button.
    if (flow::CommandDesc(set, type).m_fields.empty()) continue;
    choices.push_back({QString::fromUtf8(flow::CommandName(set, type)), type});
  }
  // The item set is laid out in 3 columns; any other set uses 4.
  cChooserDialog chooser(owner, QStringLiteral("コマンドの選択"), choices, set == flow::kItemSet ? 3 : 4);
  return chooser.Choose();
}

bool EditCommand(QWidget* owner, cFlowEditContext& context, flow::cFlowCommand& command) {
  const flow::cCommandDesc& desc = flow::CommandDesc(command.m_nSet, command.m_nType);
  // A type without fields returns false at once, without opening a dialog.
  if (desc.m_fields.empty()) return false;
  flow::cFlowFieldRules rules(context.Names(), desc.m_forces, context.Form().CharaExcBmpRows());
  rules.SetCommonPaletteOnly(context.Scope().m_bCommonPaletteOnly);
  cCommandDialog dialog(owner, context, rules, command.m_nSet, command.m_nType);
  flow::cFlowCommand work = command;
  if (!dialog.Run(work)) return false;
  command = std::move(work);
  return true;
}

std::optional<flow::cFlowCommand> NewCommand(QWidget* owner, cFlowEditContext& context, int set) {
  const int type = ChooseCommandType(owner, set);
  // 0 means the chooser was cancelled, so no command is made.
  if (type == 0) return std::nullopt;
  flow::cFlowCommand command = flow::NewCommand(set, type);
  if (!EditCommand(owner, context, command)) return std::nullopt;
  return command;
}

}  // namespace mn::editor
