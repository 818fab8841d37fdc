/*
 * Turns a core file request into a Qt file dialog and returns the chosen path. A request with a
 * default extension opens a save dialog that accepts any name. Any other request opens an open
 * dialog that accepts only existing files. The start folder comes from the request's folder, then
 * from the proposed file's folder, each used only if it exists.
 */
#include "stage/stage_file_dialog.h"

#include <QFileDialog>

#include "text/stored_path.h"
#include "ui/file_dialog_room.h"

namespace mn::editor {
namespace {

QString FromPath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// The folder as an absolute path without "." steps.
QString FolderOf(const std::filesystem::path& folder) {
  std::error_code ec;
  // On failure absolute() returns an empty path and the error stays in ec, so the folder string is
  // empty.
  return FromPath(std::filesystem::absolute(folder, ec).lexically_normal());
}

// "StageFile ( *.stg4_* ) (*.stg4_*)": the request's own text, matching its pattern.
QString NameFilterOf(const stage::cFileRequest& request) {
  QString filter = QString::fromStdString(request.m_strFilter);
  if (!request.m_strPattern.empty())
    filter += QStringLiteral(" (%1)").arg(QString::fromStdString(request.m_strPattern));
  return filter;
}

}  // namespace

std::optional<std::filesystem::path> ChooseStageFile(QWidget* owner, const stage::cFileRequest& request) {
  // A default extension is the only sign of a save request; for example, an empty one opens an
  // existing file.
  const bool saving = !request.m_strDefaultExt.empty();
  QFileDialog dialog(owner, QString::fromStdString(request.m_strTitle));
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setNameFilter(NameFilterOf(request));
  if (saving) dialog.setDefaultSuffix(QString::fromStdString(request.m_strDefaultExt));

  std::error_code ec;
  const std::filesystem::path folder = text::NativePath(request.m_strFolder);
  if (std::filesystem::is_directory(folder, ec)) dialog.setDirectory(FolderOf(folder));
  if (!request.m_strProposed.empty()) {
    const std::filesystem::path proposed = text::NativePath(request.m_strProposed);
    // The proposed file's folder overrides the request folder; its file name is selected even when
    // that folder is missing.
    if (std::filesystem::is_directory(proposed.parent_path(), ec))
      dialog.setDirectory(FolderOf(proposed.parent_path()));
    dialog.selectFile(FromPath(proposed.filename()));
  }
  GiveFileDialogRoom(dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  // An accepted dialog with no selection also counts as cancelled.
  if (chosen.isEmpty()) return std::nullopt;
  return std::filesystem::path(chosen.front().toStdString());
}

}  // namespace mn::editor
