#pragma once
// The project of a start outside any project (the menu entry starts the editor in the
// home folder): a folder chooser in which a project folder is opened as it is and an
// empty or new folder gets a new project from the installed factory data. Any other
// folder is refused with a message and the chooser comes back.
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>

#include "app/new_project.h"

class QFileDialog;
class QWidget;

namespace mn::editor {

class cProjectFolderChooser {
 public:
  // Asks for a folder, starting in the one given; none when the user cancels.
  using cAskFolder = std::function<std::optional<std::filesystem::path>(const QString& start)>;

  explicit cProjectFolderChooser(app::cInstalledFactory factory, cAskFolder ask = AskWithDialog);

  // The project folder to start in (an existing project, or one just written); none
  // when the user gave up.
  std::optional<std::filesystem::path> Choose(const QString& start);

  // The folder dialog the chooser shows (also pictured by the gallery).
  static QFileDialog* MakeDialog(QWidget* parent, const QString& start);
  static std::optional<std::filesystem::path> AskWithDialog(const QString& start);

 private:
  app::cInstalledFactory m_factory;
  cAskFolder m_ask;
};

inline constexpr const char* kChooseProjectTitle = "プロジェクトのフォルダを選択（空のフォルダには新しいプロジェクトを作ります）";
inline constexpr const char* kNotAProjectFolder =
    "%1\nこのフォルダはプロジェクトのフォルダでも空のフォルダでもありません！\n"
    "開くプロジェクトのフォルダか、新しいプロジェクトを作る空のフォルダを選んでください。";
inline constexpr const char* kNewProjectFailed = "新しいプロジェクトを作れませんでした！\n%1";

}  // namespace mn::editor
