/*
 * Adds a "フロー..." button to a character's entry form dialog. The button opens the flow editor page
 * on the dialog's working entry and marks the dialog modified when the page returns OK.
 */
#include "flow/entry_flow_button.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "flow/edit_scope.h"
#include "flow/flow_edit_context.h"
#include "flow/flow_editor_page.h"
#include "model/entries/ed_chara.h"
#include "ui/form_dialog.h"

namespace mn::editor {

// Flows inherited from the parent entry belong to the group of "m_listFlows".
constexpr int kFlowGroup = 36;

void AddEntryFlowButton(cFormDialog& dialog, app::cProject& project, int kind, model::eEntryRole role) {
  if (kind != model::kKindChara) return;
  auto* button = new QPushButton(QStringLiteral("フロー..."), &dialog);
  button->setAutoDefault(false);
  // The button goes just before the layout's last item.
  dialog.Layout()->insertWidget(dialog.Layout()->count() - 1, button);
  // The lambda holds the dialog and the project by reference, so the project must outlive the
  // dialog that owns the button.
  QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, &project, role] {
    // A working entry that is not a character is ignored.
    auto* chara = dynamic_cast<model::cEdChara*>(dialog.Work());
    if (!chara) return;
    cFlowEditContext context(project, flow::CharaFlowScope(role == model::eEntryRole::CommonPalette));
    cFlowEditorPage page(&dialog, context, true);
    page.setWindowTitle(QStringLiteral("キャラデータ - フロー"));
    page.SetFlows(&chara->m_listFlows);
    // The page shows whether the entry inherits the group that holds the flows.
    page.SetInherited(chara->Inherits(kFlowGroup));
    if (page.Run()) dialog.SetModified(true);
  });
}

}  // namespace mn::editor
