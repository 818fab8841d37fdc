#pragma once
// Ogg Vorbis music: one player object per slot, made by the back end; one slot plays at
// a time.
#include <memory>
#include <string>
#include <vector>

#include "media/audio_backend.h"

namespace mn::media {

inline constexpr const char* kOggInitFailed = "oggの初期化に失敗！";

class cOggPlayer {
 public:
  explicit cOggPlayer(cAudioBackend& audio) : m_audio(audio) {}
  ~cOggPlayer() { Release(); }
  cOggPlayer(const cOggPlayer&) = delete;
  cOggPlayer& operator=(const cOggPlayer&) = delete;

  // False (message kOggInitFailed) when the back end has no Ogg Vorbis decoder.
  bool Init(std::string& message);
  // Makes count player objects.
  bool SetSlots(int count);
  // Stops what plays, loads the stored path into slot and plays it, looping or once.
  bool PlayFile(int slot, const std::string& storedPath, bool loop);
  void Stop();
  void Release();

  int PlayingSlot() const { return m_nPlaying; }
  const std::string& LastError() const { return m_strLastError; }

 private:
  bool Refuse(const std::string& why);

  cAudioBackend& m_audio;
  bool m_bReady = false;
  std::vector<std::unique_ptr<cOggStream>> m_slots;
  int m_nPlaying = -1;
  std::string m_strLastError;
};

}  // namespace mn::media
