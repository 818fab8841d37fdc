#pragma once
// The sound and music players of the editor: opened at start-up with the free-play
// names, closed at shutdown. On a machine without sound output they still open and
// every play fails and says so, after one line in the error log.
#include <memory>

#include "media/audio_backend.h"
#include "media/bgm_player.h"
#include "media/sound_player.h"

namespace mn::app {

inline constexpr const char* kFreeBgmOgg = "bgm\\Free.ogg";
inline constexpr const char* kFreeBgmMid = "bgm\\Free.mid";
inline constexpr const char* kFreeSound = "wave\\free.wav";

struct cPlayers {
  std::unique_ptr<media::cSoundPlayer> m_sound;
  std::unique_ptr<media::cBgmPlayer> m_bgm;
};

// The music player with one slot and one track (the free-play names) and the sound
// player on "waveaudio" with the free-play sound. False, with the Ogg player's message,
// when the back end cannot play Ogg Vorbis at all; the players are there either way.
bool OpenPlayers(cPlayers& players, media::cAudioBackend& audio, std::string& message);

// Stops every sound, releases them and the music player.
void ClosePlayers(cPlayers& players);

}  // namespace mn::app
