#pragma once
// The machine's sound output through SDL2. Start-up only checks that a device can be
// opened; the device is opened when something is to be heard and closed again a short
// while after the last voice has ended, so that an editor with nothing playing costs no
// processor time. Voices are mixed on SDL's audio thread.
#include <SDL2/SDL.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "audio/audio_voice.h"

namespace mn::audio {

class cAudioOutput {
 public:
  cAudioOutput();
  ~cAudioOutput();
  cAudioOutput(const cAudioOutput&) = delete;
  cAudioOutput& operator=(const cAudioOutput&) = delete;

  bool HasDevice() const { return m_strProblem.empty(); }
  // Why there is no device (empty when there is one).
  const std::string& Problem() const { return m_strProblem; }

  // Starts mixing voice, opening the device when it is closed. A voice already mixed
  // stays once. False with the reason when no device opens. Never call it from a
  // voice's Mix.
  bool Attach(cAudioVoice& voice, std::string& error);
  // Stops mixing voice; once this returns the audio thread no longer touches it.
  void Detach(cAudioVoice& voice);
  bool IsAttached(const cAudioVoice& voice);
  // Whether a device is open now (for tests of the idle close).
  bool IsOpen();

 private:
  static void Callback(void* self, Uint8* stream, int bytes);
  bool OpenDevice(std::string& error);
  void RunCloser();
  void CloseIfIdle();

  std::string m_strProblem;
  bool m_bSdlStarted = false;

  std::mutex m_deviceMutex;  // opening and closing the device
  SDL_AudioDeviceID m_nDevice = 0;

  std::mutex m_voicesMutex;  // held by the audio thread while it mixes
  std::vector<cAudioVoice*> m_voices;

  std::mutex m_closerMutex;
  std::condition_variable m_closerWake;
  bool m_bIdle = false;
  bool m_bQuit = false;
  std::thread m_closer;
};

}  // namespace mn::audio
