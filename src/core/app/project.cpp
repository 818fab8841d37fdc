#include "app/project.h"

#include "app/error_log.h"
#include "app/project_layout.h"
#include "app/project_setup.h"
#include "record/record_file.h"
#include "text/cp932.h"
#include "text/stored_path.h"

namespace mn::app {

eStartup InitializeProject(cProject& project, cStartupUi& ui, int screenWidth, int screenHeight) {
  if (!IsFolder(kDataFolder)) {
    if (!IsFolder(kDefaultFolder)) return eStartup::NoProject;
    if (!ui.AskYesNo(kDefaultDataQuestion, kDefaultDataCaption)) return eStartup::Declined;
    std::string error;
    if (!CopyDefaultData(error)) {
      project.m_warnings.Add(error);
      return eStartup::CopyFailed;
    }
  }
  CreateProjectFolders();
  RemoveStraySavesInProject();

  std::string error;
  if (!LoadEditConfig(project.m_editConfig, kEditConfigPath, screenWidth, screenHeight, &error))
    TraceText("EditConfig.Load 失敗");

  if (!LoadProject(project, ui)) {
    ui.ShowError(kProjectLoadFailed);
    project.m_editConfig.m_strLastStage.clear();
    record::SaveRecord(project.m_editConfig, kEditConfigPath);
    return eStartup::LoadFailed;
  }
  OpenLastStage(project, project.m_editConfig.m_strLastStage);
  return eStartup::Ready;
}

bool LoadProject(cProject& project, cStartupUi&) {
  EnsureDefaultStage();
  project.m_bStageOpen = 0;
  project.m_strStagePath.clear();
  return true;
}

bool OpenLastStage(cProject& project, const std::string&) {
  // Reading the stage record comes with the stage model; until then no stage opens and
  // the editor starts on an empty stage window.
  project.m_strStagePath.clear();
  project.m_bStageOpen = 0;
  return false;
}

std::string WindowTitle(const std::string& stagePathCp932) {
  std::string title = "ミルネスタ";
  if (!stagePathCp932.empty()) title += "  " + text::Cp932ToUtf8(stagePathCp932);
  return title;
}

void ShutdownProject(cProject& project) {
  if (project.m_bStartupComplete) {
    project.m_editConfig.m_strLastStage = project.m_strStagePath;
    std::string error;
    if (!record::SaveRecord(project.m_editConfig, kEditConfigPath, &error)) LogError(error);
  }
}

}  // namespace mn::app
