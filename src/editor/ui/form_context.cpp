/*
 * Gives the controls of a form what lies beyond their record: the name lists for the selectors, a
 * file chooser that keeps stored paths inside the project, variable renaming and graphic picking.
 * The names are taken once when the context is built and again by RefreshNames, which
 * RenameVariable calls after each rename. ChoosePath runs the replaceable file dialog
 * (RunFileDialog unless a test sets another). It then either stores the chosen path or hands an
 * outside file to CopyIntoProject.
 */
#include "ui/form_context.h"

#include <QFileDialog>
#include <QString>

#include "app/project.h"
#include "app/project_copy.h"
#include "model/palette/list_names.h"
#include "model/variables/var_name.h"
#include "text/cp932.h"
#include "text/stored_path.h"
#include "ui/ask_dialogs.h"
#include "ui/beeper.h"
#include "ui/file_dialog_room.h"
#include "ui/graphic_list_dialog.h"
#include "ui/message_box.h"
#include "ui/window.h"

namespace mn::editor {
namespace {

// The file dialog of a chooser: its folder below the project folder, its filter.
std::optional<std::filesystem::path> RunFileDialog(QWidget* owner, const record::cFileChooserDesc& chooser) {
  // The chooser's folder, converted by NativePath, is where the dialog opens.
  const std::filesystem::path folder = text::NativePath(chooser.m_szFolder);
  QString patterns = QString::fromUtf8(chooser.m_szPattern);
  // The chooser separates its patterns with ';', but a Qt filter wants them space-separated in
  // parentheses, so "*.bmp;*.png" under filter text "Pictures" becomes "Pictures (*.bmp *.png)".
  patterns.replace(';', ' ');
  const QString filter = QString::fromUtf8(chooser.m_szFilter) + " (" + patterns + ")";
  QFileDialog dialog(owner, QString::fromUtf8(chooser.m_szTitle), QString::fromStdString(folder.string()), filter);
  // Only Qt's own dialog has the child widgets that GiveFileDialogRoom resizes.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setFileMode(QFileDialog::ExistingFile);
  GiveFileDialogRoom(dialog);
  // Cancelling, or accepting with nothing selected, gives nullopt, which ChoosePath treats as a
  // cancel.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return std::filesystem::path(dialog.selectedFiles().front().toStdString());
}

}  // namespace

cFormContext::cFormContext(app::cProject& project, bool subjectIsHero)
    : m_project(project), m_bSubjectIsHero(subjectIsHero), m_fnFileDialog(RunFileDialog) {
  // Taken here so that the selectors have their lists before the first Bind.
  RefreshNames();
}

// The current stage always exists (a new one until a file is opened).
void cFormContext::RefreshNames() {
  m_names = model::ListNamesOf(m_project.m_database, m_project.m_commonPalette, &m_project.m_stage.m_palette,
                               model::GValInfo(), &m_project.m_stage.m_listVarNames, m_bSubjectIsHero);
}

int cFormContext::CharaExcBmpRows() const { return m_project.m_database.m_listCharaExcBmp.Count(); }

bool cFormContext::ChoosePath(QWidget* owner, const record::cFileChooserDesc& chooser, std::string& stored) {
  const std::optional<std::filesystem::path> chosen = m_fnFileDialog(owner, chooser);
  if (!chosen) return false;
  std::error_code ec;
  // The error_code overloads report failure through ec instead of throwing. StoredPathOf makes the
  // stored path relative to this working directory.
  const std::filesystem::path root = std::filesystem::current_path(ec);
  const std::filesystem::path absolute = std::filesystem::absolute(*chosen, ec);
  // Only a chooser that offers a copy gets past an outside file; any other is refused here.
  if (!app::InsideProjectFolder(absolute)) {
    if (chooser.m_bOfferCopy) return CopyIntoProject(owner, chooser, absolute, stored);
    ShowErrorFor(owner, kOutsideProjectMessage, chosen->string().c_str());
    return false;
  }
  std::string path;
  if (!text::StoredPathOf(absolute, root, path)) {
    ShowErrorFor(owner, kUnstorableNameMessage, chosen->string().c_str());
    return false;
  }
  // stored is written only on success, so a cancel or a refusal leaves the caller's value as it
  // was.
  stored = path;
  return true;
}

bool cFormContext::CopyIntoProject(QWidget* owner, const record::cFileChooserDesc& chooser,
                                   const std::filesystem::path& chosen, std::string& stored) {
  const QString name = QString::fromStdString(chosen.string());
  // Declining the offer gives the same refusal as an outside file without one.
  if (!MessageBoxes().AskYesNo(owner, QString::fromUtf8(kCopyIntoProjectQuestion).arg(name),
                               QString::fromUtf8(kCopyIntoProjectCaption))) {
    ShowErrorFor(owner, kOutsideProjectMessage, chosen.string().c_str());
    return false;
  }
  app::cProjectCopy copy;
  // PlanProjectCopy works out the target inside the chooser's folder. A failed plan is reported as
  // an unstorable name.
  if (!app::PlanProjectCopy(chosen, chooser.m_szFolder, copy)) {
    ShowErrorFor(owner, kUnstorableNameMessage, chosen.string().c_str());
    return false;
  }
  // A different file of the same name is replaced only when the user says so.
  if (copy.m_eTarget == app::eCopyTarget::OtherFile &&
      !MessageBoxes().AskYesNo(owner,
                               QString::fromUtf8(kReplaceInProjectQuestion)
                                   .arg(QString::fromStdString(copy.m_target.string())),
                               QString::fromUtf8(kCopyIntoProjectCaption)))
    return false;
  std::string error;
  // The reason that MakeProjectCopy fills in becomes the %s of the message.
  if (!app::MakeProjectCopy(copy, error)) {
    ShowErrorFor(owner, kCopyFailedMessage, error.c_str());
    return false;
  }
  // What is kept is the copy's stored path from the plan, not the outside file that was chosen.
  stored = copy.m_strStored;
  return true;
}

bool cFormContext::RenameVariable(cWindow* owner, int scope, int number, bool writeNow) {
  // Scope 1 selects the stage's table; any other scope selects the common table.
  model::cVarNameTable& table = scope == 1 ? m_project.m_stage.m_listVarNames : model::GValInfo();
  iBeeper& beeper = m_pBeeper ? *m_pBeeper : SystemBeeper();
  // Entry 0 and numbers past the end are refused with a beep, so a table of size 10 accepts 1 to
  // 9.
  if (number <= 0 || static_cast<std::size_t>(number) >= table.size()) {
    beeper.Beep();
    return false;
  }
  std::string name = table[static_cast<std::size_t>(number)].m_strName;
  // The input starts with the current name and is limited to kVarNameMaxBytes.
  if (!AskText(owner, QStringLiteral("変数名の入力"), name, model::kVarNameMaxBytes)) return false;
  // Only a common-scope rename with writeNow is written at once. A stage rename instead marks the
  // stage modified.
  const model::eRenameWrite write =
      scope == 0 && writeNow ? model::eRenameWrite::GValInfo : model::eRenameWrite::None;
  model::RenameVariable(table, number, name, write);
  if (scope == 1) m_project.m_document.MarkStageModified();
  // This lets the selectors list the new name.
  RefreshNames();
  return true;
}

bool cFormContext::PickGraphic(QWidget* owner, const stage::cGraphicSheet& sheet, stage::cGraphicPick& pick) {
  cGraphicListDialog dialog(owner, sheet, app::GraphicSourcesOf(m_project));
  return dialog.Ask(pick);
}

}  // namespace mn::editor
