// milnesta-gallery OUT_DIR [PROJECT_FOLDER]: starts the editor on the project (Qt's
// offscreen platform unless another is asked for) and writes the picture book of every
// window, dialog and page into OUT_DIR, then ends without saving anything.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/editor_app.h"
#include "app/qt_startup_ui.h"
#include "app/qt_translations.h"
#include "base/error_log.h"
#include "gallery/gallery.h"

int main(int argc, char** argv) {
  // With exactly one argument, "--help" prints the usage to stdout and returns 0; any other wrong
  // argument count prints it to stderr and returns 2.
  if (argc < 2 || argc > 3 || std::string(argv[1]) == "--help") {
    std::fputs("usage: milnesta-gallery OUT_DIR [PROJECT_FOLDER]\n", argc == 2 ? stdout : stderr);
    return argc == 2 ? 0 : 2;
  }
  std::error_code ec;
  const std::filesystem::path out = std::filesystem::absolute(argv[1], ec);
  // An existing folder leaves ec clear, so only a real failure to create the folder stops the run.
  std::filesystem::create_directories(out, ec);
  if (ec) {
    std::fprintf(stderr, "milnesta-gallery: %s: %s\n", argv[1], ec.message().c_str());
    return 1;
  }
  if (argc == 3) {
    // The project folder becomes the current folder before the editor starts, as the editor's own
    // start does with a folder argument.
    std::filesystem::current_path(argv[2], ec);
    if (ec) {
      std::fprintf(stderr, "milnesta-gallery: %s: %s\n", argv[2], ec.message().c_str());
      return 1;
    }
  }
  // The platform is chosen when QApplication is built, so this must come first; a platform already
  // set in the environment is kept.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  mn::base::OpenErrorLog("Report_Editor.txt");

  QApplication application(argc, argv);
  mn::editor::InstallQtTranslations(application);
  // Closing windows while pictures are taken must not end the application.
  application.setQuitOnLastWindowClosed(false);
  mn::editor::cEditorApp editor;
  mn::editor::cQtStartupUi ui;
  if (!editor.Initialize(ui)) {
    std::fputs("milnesta-gallery: the editor did not start on the project\n", stderr);
    return 1;
  }
  mn::editor::cGallery gallery(editor, out);
  mn::editor::TakeGalleryPictures(gallery);
  const bool indexed = gallery.WriteIndex();
  for (const std::string& problem : gallery.Problems()) std::fprintf(stderr, "milnesta-gallery: %s\n", problem.c_str());
  std::printf("%d pictures in %s\n", gallery.Count(), out.string().c_str());
  // The picture count is printed in every case, but the exit code is 1 when the index failed or
  // any problem was recorded.
  return indexed && gallery.Problems().empty() ? 0 : 1;
}
