#include "gallery/gallery.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>

#include "app/editor_app.h"

namespace mn::editor {

cGallery::cGallery(cEditorApp& app, std::filesystem::path folder) : m_app(app), m_folder(std::move(folder)) {}

void cGallery::Save(const std::string& file, QWidget& widget, const QString& title, const QString& page) {
  // Pending layout and paint events run before the grab, so the picture shows the current state.
  QApplication::processEvents();
  const std::string name = file + ".png";
  const QString path = QString::fromStdString((m_folder / name).string());
  if (!widget.grab().save(path, "PNG")) {
    m_problems.push_back(name + ": the picture could not be written");
    return;
  }
  m_shots.push_back({name, title, page});
}

void cGallery::Window(const std::string& file, QWidget& window) {
  window.show();
  window.raise();
  Save(file, window, window.windowTitle(), QString());
}

// Tabs are pictured one by one and then restored: for file "x" with three tabs, this writes
// x-page1, x-page2 and x-page3.
void cGallery::PictureModal(QWidget& dialog, const std::string& file) {
  const QString title = dialog.windowTitle();
  if (auto* tabs = dialog.findChild<QTabWidget*>()) {
    const int current = tabs->currentIndex();
    for (int i = 0; i < tabs->count(); ++i) {
      tabs->setCurrentIndex(i);
      Save(file + "-page" + std::to_string(i + 1), dialog, title, tabs->tabText(i));
    }
    tabs->setCurrentIndex(current);
  } else {
    Save(file, dialog, title, QString());
  }
}

void cGallery::Modal(const std::string& file, const std::function<void()>& open) {
  int seen = 0;
  QTimer poll;
  poll.setInterval(50);
  // The mnPictured property keeps a dialog from being pictured twice if the timer fires again
  // before reject closes it. Dialogs opened from within get -2, -3 and so on.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || dialog->property("mnPictured").toBool()) return;
    dialog->setProperty("mnPictured", true);
    ++seen;
    PictureModal(*dialog, seen == 1 ? file : file + "-" + std::to_string(seen));
    dialog->reject();
  });
  poll.start();
  open();
  poll.stop();
  // A callback that never showed a modal dialog is recorded as a problem.
  if (seen == 0) m_problems.push_back(file + ": no dialog came up");
}

bool cGallery::WriteIndex() const {
  QFile index(QString::fromStdString((m_folder / "index.md").string()));
  if (!index.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
  QTextStream out(&index);
  out << "# Milnesta: every window, dialog and page\n\n";
  out << "| picture | title | page |\n|---|---|---|\n";
  for (const cShot& shot : m_shots)
    out << "| [" << QString::fromStdString(shot.m_strFile) << "](" << QString::fromStdString(shot.m_strFile)
        << ") | " << shot.m_strTitle << " | " << shot.m_strPage << " |\n";
  // Write errors are found through the stream's status, since each << alone does not report them.
  return out.status() == QTextStream::Ok;
}

}  // namespace mn::editor
