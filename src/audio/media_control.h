#pragma once
// The media control of this machine: "waveaudio" devices play wave files decoded by
// SDL, the "sequencer" plays standard MIDI files through the MIDI stream player and
// FluidSynth.
#include <map>
#include <memory>

#include "audio/audio_output.h"
#include "audio/synth_pool.h"
#include "media/audio_backend.h"

namespace mn::audio {

class cOutputMediaControl : public media::cMediaControl {
 public:
  enum eResult { kOk = 0, kNoSuchDevice, kNoOutput, kNotSupported };

  // One opened file; the operations of the media control on it.
  class cDevice {
   public:
    virtual ~cDevice() = default;
    virtual int Play(const media::cPlayRequest& request) = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void SeekToStart() = 0;
  };

  cOutputMediaControl(cAudioOutput& output, cSynthPool& synths) : m_output(output), m_synths(synths) {}

  int Open(const std::string& type, const std::filesystem::path& file, std::string& error) override;
  int Close(int device) override;
  int Play(int device, const media::cPlayRequest& request) override;
  int Stop(int device) override;
  int Pause(int device) override;
  int SeekToStart(int device) override;
  std::string ErrorText(int result) const override;

 private:
  cDevice* Find(int device);

  cAudioOutput& m_output;
  cSynthPool& m_synths;
  std::map<int, std::unique_ptr<cDevice>> m_devices;
  int m_nNext = 1;
  std::string m_strLastError;
};

}  // namespace mn::audio
