#pragma once
// "ツール" → "データベース" of the stage window.

namespace mn::editor {

class cStageWindow;

// Adds the command that opens the database window to window's command table.
void RegisterDatabaseCommands(cStageWindow& window);
// Opens the database window over window and runs it to its end; after every applied
// change the palette windows and the stage view show the new data.
void OpenDatabaseWindow(cStageWindow& window);

}  // namespace mn::editor
