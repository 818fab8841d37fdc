#include "media/sound_preview.h"

#include "ui/message_box.h"

namespace mn::editor {
namespace {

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

void StopBgmPreview(app::cPlayers& players) {
  if (players.m_bgm) players.m_bgm->StopAll();
}

}  // namespace mn::editor
