#pragma once
// Sound-effect previews: slots of media-control devices, one file each. A wave file is
// played on a "waveaudio" device, a standard MIDI file on the "sequencer" (of which only
// one can be open). Problems go to the trace log; the caller shows "読み込み失敗！".
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "media/audio_backend.h"

namespace mn::media {

class cSoundPlayer {
 public:
  explicit cSoundPlayer(cAudioBackend& audio) : m_audio(audio) {}
  ~cSoundPlayer() { Release(); }
  cSoundPlayer(const cSoundPlayer&) = delete;
  cSoundPlayer& operator=(const cSoundPlayer&) = delete;

  bool m_bEnabled = true;

  // Closes what is open, then opens one slot per stored file with type. A slot whose
  // open fails stays closed.
  bool Init(const std::string& type, const std::vector<std::string>& storedFiles);
  // Stops what plays, closes the slot's device (every device for the sequencer) and
  // opens it with type and the stored file.
  bool ChangeSound(int slot, const std::string& type, const std::string& storedFile);
  // Stops what plays, then plays slot: from position (milliseconds) unless fromStart,
  // which plays on from where the device is. With notifyOn, notify is called on the
  // audio thread when playing completes.
  bool Play(std::function<void()> notify, int slot, bool notifyOn, bool fromStart, std::uint32_t position);
  // pause false: stop and seek to the start; pause true: pause.
  void Stop(bool pause);
  // By extension: "mid" (the extension written in lower case) on the sequencer with
  // completion notice, "wav" on waveaudio; others are refused.
  bool PlayFile(std::function<void()> notify, int slot, const std::string& storedPath, std::uint32_t position);
  void Release();

  int PlayingSlot() const { return m_nPlaying; }
  int SlotCount() const { return static_cast<int>(m_slots.size()); }
  // Why the last play failed ("no device" on a machine without sound output).
  const std::string& LastError() const { return m_strLastError; }

 private:
  struct cSlot {
    int m_nDevice = 0;  // 0: not open
    std::string m_strType;
    std::string m_strFile;  // stored path
  };

  bool OpenSlot(cSlot& slot, const std::string& type, const std::string& storedFile);
  void CloseSlot(int index);
  bool Refuse(const std::string& why);

  cAudioBackend& m_audio;
  std::vector<cSlot> m_slots;
  int m_nPlaying = -1;
  std::string m_strLastError;
};

}  // namespace mn::media
