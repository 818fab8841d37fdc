#pragma once
// The picture book of the editor: a PNG of every window, dialog and property-sheet page
// on the sample project, and index.md with one line per picture (file, title, page).
// Windows that show are pictured as they are; a modal dialog is pictured while it runs
// (every page of a property sheet) and then cancelled, so nothing is changed.
#include <QString>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace mn::editor {

class cEditorApp;

class cGallery {
 public:
  cGallery(cEditorApp& app, std::filesystem::path folder);

  cEditorApp& App() { return m_app; }
  // Pictures a window that is showing.
  void Window(const std::string& file, QWidget& window);
  // Runs open, which shows a modal dialog; every modal dialog that comes up meanwhile
  // is pictured and cancelled (a dialog opened from inside it is pictured as file-2 ...).
  void Modal(const std::string& file, const std::function<void()>& open);
  // Writes index.md; false when it cannot be written.
  bool WriteIndex() const;
  // What went wrong (a dialog that never showed, a picture not written).
  const std::vector<std::string>& Problems() const { return m_problems; }
  int Count() const { return static_cast<int>(m_shots.size()); }

 private:
  struct cShot {
    std::string m_strFile;
    QString m_strTitle;
    QString m_strPage;
  };
  void Save(const std::string& file, QWidget& widget, const QString& title, const QString& page);
  void PictureModal(QWidget& dialog, const std::string& file);

  cEditorApp& m_app;
  std::filesystem::path m_folder;
  std::vector<cShot> m_shots;
  std::vector<std::string> m_problems;
};

// Every window, dialog and page of the editor, in the order of the book: the chapters
// below, each in gallery_<area>.cpp.
void TakeGalleryPictures(cGallery& gallery);
void GalleryStart(cGallery& gallery);  // the project folder chooser of a start outside any project
void GalleryStage(cGallery& gallery);  // the stage window, its tool windows and dialogs
void GalleryMedia(cGallery& gallery);  // the bitmap conversion tool
void GalleryDatabase(cGallery& gallery);  // the database window, its pages and dialogs
void GalleryFlow(cGallery& gallery);   // the flow, condition and command editors
void GallerySettings(cGallery& gallery);  // the project options, system and stage settings
void GalleryTestPlay(cGallery& gallery);  // the game program's window during a test play
void GalleryWorldMap(cGallery& gallery);  // the world map window, its palettes and dialogs
void GalleryEntries(cGallery& gallery);  // the entry editors' pages in every role, "一覧"

}  // namespace mn::editor
