#pragma once
// The stage window's commands that open the settings windows: "ツール" →
// "プロジェクトオプション" and "システム", "ステージ" → "ステージの設定".
namespace mn::editor {

class cStageWindow;

void RegisterSettingsCommands(cStageWindow& window);

}  // namespace mn::editor
