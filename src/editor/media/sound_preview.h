#pragma once
// What the "再生" buttons of the database, system and stage settings windows do: play a
// sound effect or a tune through the editor's players, and tell the user when it cannot
// be heard.
#include <string>

#include "app/players.h"

class QWidget;

namespace mn::app {
class cProject;
}

namespace mn::editor {

// A sound effect (".wav", or ".mid" on the sequencer) by its stored path.
bool PlaySoundPreview(QWidget* owner, app::cPlayers& players, const std::string& storedPath);
// A tune (".ogg" or ".mid") on the music player's track 0, looping, restarted even when
// it plays already.
bool PlayBgmPreview(QWidget* owner, app::cPlayers& players, const std::string& storedPath);
// "再生" beside a music choice: the tune of music table row (from 1) plays; "なし" and
// a row the table does not have play nothing.
bool PlayBgmRowPreview(QWidget* owner, app::cProject& project, int row);
// Every tune stops: the window that played them is left.
void StopBgmPreview(app::cPlayers& players);

inline constexpr const char* kLoadFailed = "読み込み失敗！";
inline constexpr const char* kNoSoundDevice = "音を出せません。音声の出力装置が見つかりません。";

}  // namespace mn::editor
