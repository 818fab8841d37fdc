// check DIR: loads a whole project as the editor does at start-up, without writing
// anything, and prints what the load repaired or replaced, the references that point
// at nothing, and what stopped it.
#include <filesystem>
#include <iostream>

#include "app/project.h"
#include "app/project_setup.h"
#include "commands.h"
#include "refs/broken_links.h"
#include "refs/index_files.h"
#include "stage/broken_stage.h"
#include "stage/stage_file.h"
#include "text/cp932.h"
#include "text/stored_path.h"

namespace mn::cli {
namespace {

// Start-up's error boxes become error lines; nothing is asked.
class cReportingUi : public app::cStartupUi {
 public:
  bool AskYesNo(const std::string&, const std::string&) override { return false; }
  void ShowError(const std::string& text) override { m_errors.push_back(text); }
  std::vector<std::string> m_errors;
};

// Every stage file of data\stg4 is read as the open command reads it.
void CheckStages(const app::cProject& project, record::cLoadWarnings& warnings, std::vector<std::string>& errors) {
  const stage::cStageContext context =
      stage::StageContextOf(project.m_database, project.m_commonPalette, project.m_options);
  for (const std::string& path : refs::ProjectStageFiles()) {
    const std::string stored = text::FileNameOf(path);
    stage::cStage stage;
    std::string error;
    // A file torn by an interrupted save is what opening it restores: its work copy.
    std::string readPath = path;
    if (stage::InspectStageFile(path) == stage::eStageFileState::TornWithWorkCopy) {
      readPath = std::string(stage::kWorkFolder) + stored;
      warnings.Add(path + ": torn by an interrupted save; restored from the work copy " + readPath +
                   " when the editor opens it");
    }
    if (!stage::LoadStageFile(stage, readPath, context, &error)) errors.push_back(error);
    for (const std::string& repair : stage.ReadRepairs()) warnings.Add(path + ": " + repair);
  }
}

}  // namespace

int RunCheck(const cToolOptions& options) {
  std::error_code ec;
  std::filesystem::current_path(options.m_args[0], ec);
  if (ec) {
    std::cerr << "cannot enter the project folder " << options.m_args[0] << ": " << ec.message() << "\n";
    return 2;
  }
  if (!app::IsFolder("data")) {
    std::cout << "error: the project has no data folder\n";
    return 1;
  }
  app::cProject project;
  project.m_warnings.SetReadOnly(true);
  cReportingUi ui;
  // A save the editor did not finish leaves its temporary beside the file; the file
  // itself is whole, and the editor sweeps the temporary at its next start.
  for (const std::string& stray : app::StraySavesInProject())
    project.m_warnings.Add("an interrupted save left " + stray + "; the editor removes it when it starts");
  const bool loaded = app::LoadProject(project, ui);
  if (loaded) CheckStages(project, project.m_warnings, ui.m_errors);
  // The files as stored: a reference a load re-points is still seen where it points.
  std::vector<std::string> unread;  // the load and the stage check report these
  const refs::cProjectIndex index = refs::IndexProjectFiles(unread);
  for (const refs::cBrokenLink& link : refs::FindBrokenLinks(index)) project.m_warnings.Add(refs::BrokenLinkText(link));
  // Record texts (file names inside messages) are CP932; messages of our own are UTF-8.
  for (const std::string& warning : project.m_warnings.List()) std::cout << "warning: " << warning << "\n";
  for (const std::string& error : ui.m_errors) std::cout << "error: " << error << "\n";
  if (!loaded || !ui.m_errors.empty()) return 1;
  std::cout << "ok\n";
  return 0;
}

}  // namespace mn::cli
