#pragma once
// "ツール" → "ワールドマップ" of the stage window: opens the world map editor, or brings
// the open one forward. The window belongs to the stage window and goes when it closes.

namespace mn::editor {

class cStageWindow;
class cWorldMapWindow;

void RegisterWorldMapCommand(cStageWindow& stage);
cWorldMapWindow& OpenWorldMapWindow(cStageWindow& stage);
// The open world map window, or null.
cWorldMapWindow* WorldMapWindowOf(const cStageWindow& stage);

}  // namespace mn::editor
