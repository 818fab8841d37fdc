/*
 * Edits the stage options in a modal OK/Cancel dialog bound to a working copy. ApplyStageOptions
 * then writes the choice into the project and the undo history.
 */
#include "stage/stage_options_dialog.h"

#include <QVBoxLayout>

#include "app/project.h"
#include "ui/message_box.h"

namespace mn::editor {

cStageOptionsDialog::cStageOptionsDialog()
    : cOkCancelDialog(nullptr, false),
      m_form({
          NumberField<cStageOptionValues, std::int32_t>(&cStageOptionValues::m_nUndoLevels, "元に戻せる回数", 0,
                                                        stage::kMaxUndoLevels),
          ComboField(&cStageOptionValues::m_nWheelDirection, "マウスホイールによるスクロール方向",
                     {"水平方向", "垂直方向"}),
      }) {
  setWindowTitle(QStringLiteral("ステージオプション"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_form.Build(this));
  AddOkCancel(*this, layout);
}

bool cStageOptionsDialog::Ask(cStageOptionValues& values) {
  // The caller's values change only on OK; Cancel leaves them as they were.
  m_work = values;
  if (DoModal() != 1) return false;
  values = m_work;
  return true;
}

void cStageOptionsDialog::OnInitDialog() {
  cDialog::OnInitDialog();
  // The form is bound after the base initialisation, so the controls exist and show m_work.
  m_form.Bind(*this, m_work);
}

std::string ApplyStageOptions(app::cProject& project, const cStageOptionValues& values) {
  project.m_document.MarkStageModified();
  // Any nonzero direction is stored as 1, so a stray value such as 5 still means vertical.
  project.m_stage.m_nWheelDirection = values.m_nWheelDirection != 0 ? 1 : 0;
  const stage::cUndoLevelsChange change = project.m_undo.ChangeUndoLevels(project.m_stage, values.m_nUndoLevels);
  if (!change.m_strTrace.empty()) ShowFrameworkError("%s", change.m_strTrace.c_str());
  return change.m_strError;
}

}  // namespace mn::editor
