/*
 * Keeps asking for a folder until one can serve as the project or the user cancels. Choose sorts
 * each answer with app::FolderKindOf. A project folder is returned as it is. A missing or empty
 * folder gets a new project written from the factory data. Any other folder, or a failed write,
 * shows an error and asks again. The asking is the injected m_ask, by default AskWithDialog over
 * MakeDialog.
 */
#include "app/project_folder_chooser.h"

#include <QFileDialog>
#include <memory>

#include "ui/file_dialog_room.h"
#include "ui/message_box.h"

namespace mn::editor {

cProjectFolderChooser::cProjectFolderChooser(app::cInstalledFactory factory, cAskFolder ask)
    : m_factory(std::move(factory)), m_ask(std::move(ask)) {}

std::optional<std::filesystem::path> cProjectFolderChooser::Choose(const QString& start) {
  QString from = start;
  for (;;) {
    const std::optional<std::filesystem::path> folder = m_ask(from);
    if (!folder) return std::nullopt;
    // After a refusal the next dialog starts in the folder just chosen, so the user need not find
    // it again.
    from = QString::fromStdString(folder->string());
    switch (app::FolderKindOf(*folder)) {
      case app::eFolderKind::Project:
        return folder;
      case app::eFolderKind::Other:
        MessageBoxes().Show(nullptr, QString::fromUtf8(kNotAProjectFolder).arg(from), QStringLiteral("エラー"));
        break;
      case app::eFolderKind::Missing:
      case app::eFolderKind::Empty: {
        std::string error;
        if (app::WriteNewProject(m_factory, *folder, error)) return folder;
        MessageBoxes().Show(nullptr, QString::fromUtf8(kNewProjectFailed).arg(QString::fromStdString(error)),
                            QStringLiteral("エラー"));
        break;
      }
    }
  }
}

QFileDialog* cProjectFolderChooser::MakeDialog(QWidget* parent, const QString& start) {
  auto* dialog = new QFileDialog(parent, QString::fromUtf8(kChooseProjectTitle), start);
  dialog->setOption(QFileDialog::DontUseNativeDialog, true);
  dialog->setFileMode(QFileDialog::Directory);
  dialog->setOption(QFileDialog::ShowDirsOnly, true);
  GiveFileDialogRoom(*dialog);
  return dialog;
}

std::optional<std::filesystem::path> cProjectFolderChooser::AskWithDialog(const QString& start) {
  // The dialog has no parent, so the unique_ptr is what deletes it on each return.
  std::unique_ptr<QFileDialog> dialog(MakeDialog(nullptr, start));
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
  return std::filesystem::path(dialog->selectedFiles().front().toStdString());
}

}  // namespace mn::editor
