// The start chapter of the picture book: the folder chooser of a start outside any
// project, looking at the project the gallery runs on.
#include <QDir>
#include <QFileDialog>
#include <memory>

#include "app/project_folder_chooser.h"
#include "gallery/gallery.h"

namespace mn::editor {

void GalleryStart(cGallery& gallery) {
  gallery.Modal("project-folder-chooser", [] {
    std::unique_ptr<QFileDialog> dialog(cProjectFolderChooser::MakeDialog(nullptr, QDir::currentPath()));
    dialog->exec();
  });
}

}  // namespace mn::editor
