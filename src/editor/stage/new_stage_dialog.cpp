/*
 * A modal dialog that edits a copy of the new stage choices through a field form. The browse
 * buttons fill the template and palette file fields through the given file chooser, as paths
 * relative to the project. OK stores the form and passes the copy to the create callback, whose
 * answer decides whether the dialog closes; Run copies the choices back only when the dialog ended
 * with 1.
 */
#include "stage/new_stage_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "stage/stage_paths.h"
#include <string_view>
#include "ui/ask_dialogs.h"
#include "ui/message_box.h"

namespace mn::editor {

cNewStageDialog::cNewStageDialog(QWidget* owner, stage::cFileChooser choose, cCreate create)
    : cDialog(nullptr, true), m_fnChoose(std::move(choose)), m_fnCreate(std::move(create)),
      m_form(stage::NewStageForm()) {
  // Passing the current flags keeps the dialog a window; setParent without flags would reset them.
  if (owner) setParent(owner, windowFlags());
  setWindowTitle(QStringLiteral("ステージの新規作成"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_form.Build(this));
  m_form.SetButton("browseTemplate", [this] { RunCommand(kNewStageBrowseTemplate); });
  m_form.SetButton("browsePalette", [this] { RunCommand(kNewStageBrowsePalette); });
  AddOkCancel(*this, layout, kNewStageOk, kNewStageCancel);
}

bool cNewStageDialog::Run(stage::cNewStageChoices& choices) {
  m_work = choices;
  // Cancel and a failed create end with 0, leaving choices as the caller gave them.
  if (DoModal() != 1) return false;
  choices = m_work;
  return true;
}

void cNewStageDialog::OnInitDialog() {
  cDialog::OnInitDialog();
  // Binding after the base init makes the fields show m_work as Run set it.
  m_form.Bind(*this, m_work);
}

void cNewStageDialog::OnCommand(int command) {
  cDialog::OnCommand(command);
  switch (command) {
    case kNewStageOk:
      // Stored first so m_work holds what the fields show before create reads it.
      StoreAll();
      switch (m_fnCreate(m_work)) {
        case stage::eNewStage::Created: End(1); break;
        // StayInDialog leaves the dialog open with what was entered.
        case stage::eNewStage::StayInDialog: break;
        case stage::eNewStage::Failed: End(0); break;
      }
      break;
    case kNewStageCancel: End(0); break;
    case kNewStageBrowseTemplate: Browse(stage::TemplateStageRequest(), "m_strTemplate"); break;
    case kNewStageBrowsePalette: Browse(stage::PaletteFileRequest(), "m_strPaletteFile"); break;
    default: break;
  }
}

void cNewStageDialog::Browse(const stage::cFileRequest& request, const char* key) {
  // Stores the fields first, so edits in the other fields are in m_work before the chosen path is
  // written into it.
  StoreAll();
  // No chooser, or a cancelled choice, changes nothing.
  const std::optional<std::filesystem::path> chosen = m_fnChoose ? m_fnChoose(request) : std::nullopt;
  if (!chosen) return;
  std::string stored;
  // Every project file lives below the project folder: a stage file outside it, or any
  // path that cannot be made relative to it, is refused.
  const bool stageFile = std::string_view(key) == "m_strTemplate";
  // A template must convert to a stored stage path; the palette file only needs a relative path,
  // and each failure has its own message.
  if (stageFile && !stage::StoredStagePathOf(*chosen, stored)) {
    MessageBoxes().Show(this, QString::fromStdString(stage::OutsideProjectStageText(*chosen)),
                        QString::fromUtf8(stage::kErrorCaption));
    return;
  }
  if (!stageFile && !stage::MakeRelative(*chosen, stored)) {
    MessageBoxes().Show(this, QString::fromUtf8(stage::kOtherDriveMessage), QString::fromUtf8(stage::kErrorCaption));
    return;
  }
  // The path goes straight into the bound member, and MemberChanged lets the form show it.
  const int index = m_form.IndexOf(key);
  *m_form.Ref(index).m_pText = stored;
  m_form.MemberChanged(index);
}

QLineEdit* cNewStageDialog::TemplateEdit() const {
  // Each accessor finds the field's main widget by its member key and casts it to the returned
  // type.
  return static_cast<QLineEdit*>(m_form.Widgets(m_form.IndexOf("m_strTemplate")).m_pMain);
}
QComboBox* cNewStageDialog::PaletteCombo() const {
  return static_cast<QComboBox*>(m_form.Widgets(m_form.IndexOf("m_nPalette")).m_pMain);
}
QLineEdit* cNewStageDialog::PaletteFileEdit() const {
  return static_cast<QLineEdit*>(m_form.Widgets(m_form.IndexOf("m_strPaletteFile")).m_pMain);
}

}  // namespace mn::editor
