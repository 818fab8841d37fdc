#pragma once
// The sound back end of this machine: SDL2 output, FluidSynth and libvorbisfile. Made
// once by the front end at start-up; without an output device it reports the reason
// and the players stay silent.
#include "audio/audio_output.h"
#include "audio/media_control.h"
#include "audio/synth_pool.h"
#include "media/audio_backend.h"

namespace mn::audio {

class cSdlAudio : public media::cAudioBackend {
 public:
  cSdlAudio() : m_control(m_output, m_synths) {}

  bool HasDevice() const override { return m_output.HasDevice(); }
  std::string DeviceProblem() const override { return m_output.Problem(); }
  std::unique_ptr<media::cMidiStreamDevice> CreateMidiStream() override;
  std::unique_ptr<media::cOggStream> CreateOggStream() override;
  media::cMediaControl& MediaControl() override { return m_control; }
  cAudioOutput& Output() { return m_output; }

 private:
  cAudioOutput m_output;
  cSynthPool m_synths;
  cOutputMediaControl m_control;  // last: its devices use the two above
};

}  // namespace mn::audio
