#pragma once
// "ツール" → "データベース" of the stage window.

namespace mn::editor {

class cStageWindow;

// Adds the command that opens the database window to window's command table.
void RegisterDatabaseCommands(cStageWindow& window);
// Opens the database window over window and runs it to its end; after every applied
// change the palette windows and the stage view show the new data. With a table (its
// page) and a row of it, the window opens there.
void OpenDatabaseWindow(cStageWindow& window, int table = -1, int row = -1);

}  // namespace mn::editor
