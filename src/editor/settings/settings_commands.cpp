/*
 * Binds three commands of the stage window's table to the settings sheets; only the stage settings
 * command has an enable rule, open while the document has a stage.
 */
#include "settings/settings_commands.h"

#include "app/project.h"
#include "settings/project_option_sheet.h"
#include "settings/stage_settings_sheet.h"
#include "settings/system_sheet.h"
#include "stage/stage_command_ids.h"
#include "stage/stage_window.h"

namespace mn::editor {

void RegisterSettingsCommands(cStageWindow& window) {
  cCommandTable& commands = window.Commands();
  app::cProject& project = window.Project();
  // The handlers keep references to window and project, so both must outlive the command table.
  commands.Add(kCmdProjectOptions, [&window, &project] { RunProjectOptions(&window, project); });
  commands.Add(kCmdSystem, [&window, &project] { RunSystemSettings(&window, project); });
  commands.Add(kCmdStageSettings, [&window] { RunStageSettings(window); },
               [&project] { return project.m_document.m_bStageOpen; });
}

}  // namespace mn::editor
