#include "database/database_commands.h"

#include "database/database_window.h"
#include "stage/stage_command_ids.h"
#include "stage/stage_window.h"

namespace mn::editor {

void OpenDatabaseWindow(cStageWindow& window, int table, int row) {
  cDatabaseWindow database(&window, window.Project());
  cStageSession& session = window.Session();
  // The palette windows and the view draw from the tables and the exclusive bitmaps.
  database.SetApplied([&session] {
    session.PalettesEdited();
    session.ViewChanged();
  });
  database.ShowRecord(table, row);
  database.Run();
}

void RegisterDatabaseCommands(cStageWindow& window) {
  window.Commands().Add(kCmdDatabase, [&window] { OpenDatabaseWindow(window); });
}

}  // namespace mn::editor
