/*
 * Plays previews through the project's sound and music players and turns a failed play into one
 * error box. Each play function returns false without a box when its player is absent. Otherwise
 * it returns whether the play succeeded, after Report has picked the message from the player's
 * last error.
 */
#include "media/sound_preview.h"

#include "app/project.h"
#include "ui/message_box.h"

namespace mn::editor {
namespace {

// Only the no-device error gets its own text; any other failure is shown as a load failure.
bool Report(QWidget* owner, bool played, const std::string& why) {
  if (!played) ShowErrorFor(owner, "%s", why == media::kNoDevice ? kNoSoundDevice : kLoadFailed);
  return played;
}

}  // namespace

bool PlaySoundPreview(QWidget* owner, app::cPlayers& players, const std::string& storedPath) {
  if (!players.m_sound) return false;
  const bool played = players.m_sound->PlayFile({}, 0, storedPath, 0);
  return Report(owner, played, players.m_sound->LastError());
}

bool PlayBgmPreview(QWidget* owner, app::cPlayers& players, const std::string& storedPath) {
  if (!players.m_bgm) return false;
  players.m_bgm->SetTrack(0, storedPath);
  const bool played = players.m_bgm->PlayTrack(0, 0, true, false, true);
  return Report(owner, played, players.m_bgm->LastError());
}

bool PlayBgmRowPreview(QWidget* owner, app::cProject& project, int row) {
  const auto& music = project.m_database.m_listBgm;
  // Row 0 and rows past the end of the table play nothing and show no box.
  if (row <= 0 || row >= static_cast<int>(music.size())) return false;
  return PlayBgmPreview(owner, project.m_players, music[static_cast<std::size_t>(row)].m_strPath);
}

void StopBgmPreview(app::cPlayers& players) {
  if (players.m_bgm) players.m_bgm->StopAll();
}

}  // namespace mn::editor
