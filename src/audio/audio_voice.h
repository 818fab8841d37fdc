#pragma once
// Something the output mixes in: a wave clip, an Ogg Vorbis stream, a synthesiser.
#include <cstddef>

namespace mn::audio {

// The output's format: 44.1 kHz, two channels, 32-bit float, interleaved.
inline constexpr int kOutputRate = 44100;
inline constexpr int kOutputChannels = 2;

class cAudioVoice {
 public:
  virtual ~cAudioVoice() = default;
  // Adds frames stereo frames into out. Returns false once it has nothing more to play;
  // the output then lets it go. Runs on the audio thread.
  virtual bool Mix(float* out, std::size_t frames) = 0;
};

}  // namespace mn::audio
