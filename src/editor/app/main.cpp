// The editor's entry point: the project folder (the current folder, the one folder
// given on the command line, a new project written by --new-project, or one chosen at
// a start outside any project), the error log with the machine description, the
// single instance, start-up, the main loop and shutdown.
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/editor_app.h"
#include "app/new_project.h"
#include "app/project_folder_chooser.h"
#include "base/error_log.h"
#include "app/qt_startup_ui.h"
#include "app/qt_translations.h"
#include "app/quit_on_signal.h"
#include "app/single_instance.h"
#include "base/program_location.h"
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
    "usage: milnesta [PROJECT_FOLDER | --new-project FOLDER | --choose-project]\n"
    "Starts the editor on the project in PROJECT_FOLDER (default: the current folder;\n"
    "outside any project it asks for a project folder, or an empty one for a new project).\n"
    "  --new-project FOLDER  write a new project from the installed factory data into\n"
    "                        FOLDER (missing or empty) and open it\n"
    "  --choose-project      ask for the folder in any case (the menu entry starts so,\n"
    "                        since the folder it starts in is not the user's choice)\n"
    "  --help                print this text\n";

struct cStartArgs {
  std::string m_strFolder;
  std::string m_strNewProject;
  bool m_bChoose = false;
};

// False with a message on an unknown option, a missing value or too many folders.
bool ParseArgs(int argc, char** argv, cStartArgs& args, bool& help, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      help = true;
    } else if (arg == "--new-project") {
      if (i + 1 >= argc) {
        error = "--new-project needs a folder";
        return false;
      }
      args.m_strNewProject = argv[++i];
    } else if (arg == "--choose-project") {
      args.m_bChoose = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      error = "unknown option " + arg;
      return false;
    } else if (args.m_strFolder.empty()) {
      args.m_strFolder = arg;
    } else {
      error = "more than one project folder";
      return false;
    }
  }
  const int starts = int(!args.m_strFolder.empty()) + int(!args.m_strNewProject.empty()) + int(args.m_bChoose);
  if (starts > 1) {
    error = "give one of a project folder, --new-project and --choose-project";
    return false;
  }
  return true;
}

bool EnterFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::current_path(folder, ec);
  if (ec) std::fprintf(stderr, "milnesta: cannot open the project folder %s: %s\n", folder.c_str(), ec.message().c_str());
  return !ec;
}

std::optional<mn::app::cInstalledFactory> InstalledFactoryOrSay() {
  std::optional<mn::app::cInstalledFactory> factory = mn::app::FindInstalledFactory();
  if (!factory)
    std::fprintf(stderr, "milnesta: no factory data installed beside this program (%s/../%s)\n",
                 mn::base::ProgramFolder().c_str(), mn::app::kFactoryDataFolder);
  return factory;
}

// Writes the new project of --new-project and makes it the current folder.
bool StartInNewProject(const std::string& folder) {
  const std::optional<mn::app::cInstalledFactory> factory = InstalledFactoryOrSay();
  if (!factory) return false;
  std::string error;
  if (!mn::app::WriteNewProject(*factory, folder, error)) {
    std::fprintf(stderr, "milnesta: cannot write a new project: %s\n", error.c_str());
    return false;
  }
  return EnterFolder(folder);
}

}  // namespace

int main(int argc, char** argv) {
  cStartArgs args;
  bool help = false;
  std::string parseError;
  if (!ParseArgs(argc, argv, args, help, parseError)) {
    std::fprintf(stderr, "milnesta: %s\n%s", parseError.c_str(), kUsage);
    return 2;
  }
  if (help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (!args.m_strFolder.empty() && !EnterFolder(args.m_strFolder)) return 2;
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "milnesta: no display. Run it under a virtual display, for example:\n"
                 "  xvfb-run -a -s '-screen 0 1280x1024x24' milnesta [PROJECT_FOLDER]\n");
    return 3;
  }
  if (!args.m_strNewProject.empty() && !StartInNewProject(args.m_strNewProject)) return 1;

  // Made before the log: the folder chooser comes first when the editor starts
  // outside any project, and the log belongs in the project chosen.
  QApplication application(argc, argv);
  mn::editor::InstallQtTranslations(application);
  application.setDesktopFileName(QStringLiteral(MILNESTA_APP_ID));
  const bool outside = args.m_strFolder.empty() && args.m_strNewProject.empty() &&
                       mn::app::FolderKindOf(".") != mn::app::eFolderKind::Project;
  if (args.m_bChoose || outside) {
    // Outside a project without installed factory data, start-up goes on and ends as
    // it does where there is no project.
    const std::optional<mn::app::cInstalledFactory> factory =
        args.m_bChoose ? InstalledFactoryOrSay() : mn::app::FindInstalledFactory();
    if (args.m_bChoose && !factory) return 1;
    if (factory) {
      const auto chosen = mn::editor::cProjectFolderChooser(*factory).Choose(QDir::homePath());
      if (!chosen) return 0;
      if (!EnterFolder(*chosen)) return 2;
    }
  }

  mn::base::SetTrace(0, "EC_Editor.txt");
  if (!mn::base::OpenErrorLog("Report_Editor.txt")) return 0;
  mn::base::LogError(mn::base::Format("App : ver %d", mn::record::g_nCurrentVersion));
  mn::base::WriteSystemInfo();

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
