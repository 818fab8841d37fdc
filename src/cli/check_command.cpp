// check DIR: loads a whole project as the editor does at start-up, without writing
// anything, and prints what the load repaired or replaced and what stopped it.
#include <algorithm>
#include <filesystem>
#include <iostream>

#include "app/project.h"
#include "app/project_setup.h"
#include "commands.h"
#include "stage/broken_stage.h"
#include "stage/stage_file.h"
#include "text/cp932.h"

namespace mn::cli {
namespace {

// Start-up's error boxes become error lines; nothing is asked.
class cReportingUi : public app::cStartupUi {
 public:
  bool AskYesNo(const std::string&, const std::string&) override { return false; }
  void ShowError(const std::string& text) override { m_errors.push_back(text); }
  std::vector<std::string> m_errors;
};

// "<name>.stg4_NNN": a stage file, not the temporary of a save or a kept copy.
bool IsStageFileName(const std::string& name) {
  const std::string tag = ".stg4_";
  if (name.size() < tag.size() + 4) return false;
  const std::size_t at = name.size() - 3 - tag.size();
  return name.compare(at, tag.size(), tag) == 0 &&
         std::all_of(name.end() - 3, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Every stage file of data\stg4 is read as the open command reads it.
void CheckStages(const app::cProject& project, record::cLoadWarnings& warnings, std::vector<std::string>& errors) {
  std::error_code ec;
  std::vector<std::string> names;
  for (std::filesystem::directory_iterator it("data/stg4", ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code typeError;
    if (it->is_regular_file(typeError) && IsStageFileName(name)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  const stage::cStageContext context =
      stage::StageContextOf(project.m_database, project.m_commonPalette, project.m_options);
  for (const std::string& name : names) {
    std::string stored;
    if (!text::Utf8ToCp932(name, stored)) stored = name;
    stage::cStage stage;
    std::string error;
    const std::string path = "data\\stg4\\" + stored;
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
  // Record texts (file names inside messages) are CP932; messages of our own are UTF-8.
  for (const std::string& warning : project.m_warnings.List()) std::cout << "warning: " << warning << "\n";
  for (const std::string& error : ui.m_errors) std::cout << "error: " << error << "\n";
  if (!loaded || !ui.m_errors.empty()) return 1;
  std::cout << "ok\n";
  return 0;
}

}  // namespace mn::cli
