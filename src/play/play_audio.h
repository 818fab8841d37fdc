#pragma once
// What a play sounds like: the music and the sound effects this frame's events ask for
// (the stage's music, "BGMの再生", commands', items' and the system's sounds), played
// through the sound back end the program was given. Mixing runs on the back end's own
// thread, so a slow frame leaves no gap in the music; without a device everything stays
// silent and is still counted, so that the report says what would have played.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "media/audio_backend.h"
#include "media/bgm_player.h"
#include "model/database/game_database.h"
#include "model/system/system_data.h"
#include "play/play_objects.h"

namespace mn::play {

class cPlayAudio {
 public:
  cPlayAudio(media::cAudioBackend& audio, const model::cGameDatabase& database, const model::cSystemData& system);
  ~cPlayAudio();
  cPlayAudio(const cPlayAudio&) = delete;
  cPlayAudio& operator=(const cPlayAudio&) = delete;

  // Plays what the events of one frame ask for.
  void Hear(const std::vector<cPlayEvent>& events);
  // Music of the music table (row 0 or a missing row stops the music).
  void PlayMusic(int row, bool loop);
  void StopMusic();
  // A file of the sound table, or of the system sounds (index 0..16).
  void PlaySound(int row);
  void PlaySystemSound(int index);

  // The music files started, in order, and the sound files played with their counts
  // (file names without folders).
  const std::vector<std::string>& MusicStarted() const { return m_music; }
  const std::map<std::string, long long>& SoundCounts() const { return m_sounds; }

 private:
  void PlayFile(const std::string& storedPath);

  media::cAudioBackend& m_audio;
  const model::cGameDatabase& m_database;
  const model::cSystemData& m_system;
  media::cBgmPlayer m_bgm;
  bool m_bBgmReady = false;
  std::map<std::string, int> m_devices;  // stored path -> open device (0: could not open)
  std::vector<std::string> m_music;
  std::map<std::string, long long> m_sounds;
};

}  // namespace mn::play
