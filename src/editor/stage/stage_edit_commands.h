#pragma once
// The stage window's editing commands: undo and redo, the palette type, the four
// clears with their questions and the stage options; and the bitmap conversion tool.

namespace mn::editor {

class cStageWindow;

void RegisterStageEditCommands(cStageWindow& window);

}  // namespace mn::editor
