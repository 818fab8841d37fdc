/*
 * Opens and closes the editor's music and sound players on a given audio back end. Only the music
 * player's Init decides OpenPlayers' result.
 */
#include "app/players.h"

#include "base/error_log.h"

namespace mn::app {

bool OpenPlayers(cPlayers& players, media::cAudioBackend& audio, std::string& message) {
  // A missing device is only logged; the players are still created below.
  if (!audio.HasDevice()) base::LogError(std::string(media::kNoDevice) + ": " + audio.DeviceProblem());
  players.m_bgm = std::make_unique<media::cBgmPlayer>(audio);
  const bool bgm = players.m_bgm->Init(1, {kFreeBgmOgg}, {kFreeBgmMid}, 1, message);
  players.m_sound = std::make_unique<media::cSoundPlayer>(audio);
  // The sound player's Init result is not checked, so it cannot make OpenPlayers fail.
  players.m_sound->Init(media::kWaveAudio, {kFreeSound});
  return bgm;
}

void ClosePlayers(cPlayers& players) {
  if (players.m_sound) {
    // Sounds are stopped before release, and both players are released before their objects are
    // destroyed.
    players.m_sound->Stop(false);
    players.m_sound->Release();
  }
  if (players.m_bgm) players.m_bgm->Release();
  players.m_sound.reset();
  players.m_bgm.reset();
}

}  // namespace mn::app
