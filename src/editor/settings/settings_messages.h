#pragma once
// What the settings windows tell the user when a file cannot be written (UTF-8).
namespace mn::editor {

inline constexpr const char* kSettingsWriteFailed = "ファイルの保存に失敗しました！\n%s";

}  // namespace mn::editor
