// The editor's entry point: the project folder (the current folder, or the one folder
// given on the command line), the error log with the machine description, the single
// instance, start-up, the main loop and shutdown.
#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/editor_app.h"
#include "base/error_log.h"
#include "app/qt_startup_ui.h"
#include "app/qt_translations.h"
#include "app/quit_on_signal.h"
#include "app/single_instance.h"
#include "base/system_info.h"
#include "record/version.h"

namespace {

bool HasDisplay() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform && *platform) return true;
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

constexpr const char* kUsage =
    "usage: milnesta [PROJECT_FOLDER]\n"
    "Starts the editor on the project in PROJECT_FOLDER (default: the current folder).\n"
    "  --help  print this text\n";

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (arg.size() > 1 && arg[0] == '-') {
      std::fprintf(stderr, "milnesta: unknown option %s\n%s", arg.c_str(), kUsage);
      return 2;
    }
  }
  if (argc > 2) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (argc == 2) {
    std::error_code ec;
    std::filesystem::current_path(argv[1], ec);
    if (ec) {
      std::fprintf(stderr, "milnesta: cannot open the project folder %s: %s\n", argv[1], ec.message().c_str());
      return 2;
    }
  }
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "milnesta: no display. Run it under a virtual display, for example:\n"
                 "  xvfb-run -a -s '-screen 0 1280x1024x24' milnesta [PROJECT_FOLDER]\n");
    return 3;
  }

  mn::base::SetTrace(0, "EC_Editor.txt");
  if (!mn::base::OpenErrorLog("Report_Editor.txt")) return 0;
  mn::base::LogError(mn::base::Format("App : ver %d", mn::record::g_nCurrentVersion));
  mn::base::WriteSystemInfo();

  QApplication application(argc, argv);
  mn::editor::InstallQtTranslations(application);
  application.setQuitOnLastWindowClosed(false);

  mn::editor::cSingleInstance instance(mn::editor::cSingleInstance::NameFromEnvironment());
  if (!instance.Acquire()) {
    QMessageBox::information(nullptr, QStringLiteral("二重起動"), QStringLiteral("既に起動しています"));
    return 0;
  }

  mn::editor::cEditorApp editor;
  mn::editor::cQtStartupUi ui;
  // Taken before start-up, so that a signal while start-up asks or tells something
  // ends the editor in order too (and no library takes the signals over meanwhile).
  mn::editor::cQuitOnSignal quitOnSignal([&editor, &ui] {
    ui.Quit();
    editor.RequestQuit();
  });
  if (!editor.Initialize(ui)) return 0;
  const int code = application.exec();
  editor.Shutdown();
  return code;
}
