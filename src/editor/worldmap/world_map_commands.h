#pragma once
// The world map window's commands: save and exit, undo and redo, the palette mode, the
// two clears, the settings, and the popup menu's commands on the cursor cell.

namespace mn::editor {

class cWorldMapWindow;

// What the status bar says after a save of the world map.
inline constexpr const char* kSavedMessage = "ワールドマップを保存しました（data\\WorldMap.dat）";

void RegisterWorldMapCommands(cWorldMapWindow& window);

}  // namespace mn::editor
