// render-audio IN OUT.wav [--seconds N]: renders a sound file through the same decoders
// and synthesiser the editor plays it with, into a 44.1 kHz 16-bit stereo WAV, so that a
// sound can be checked (or a tune heard) on a machine without sound.
#include <cstdio>
#include <iostream>
#include <string>

#include "audio/audio_voice.h"
#include "audio/render_audio.h"
#include "commands.h"
#include "media/wave_file.h"
#include "record/atomic_file.h"

namespace mn::cli {

int RunRenderAudio(const cToolOptions& options) {
  double seconds = 0;
  if (options.m_seconds) {
    std::size_t used = 0;
    try {
      seconds = std::stod(*options.m_seconds, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    if (used != options.m_seconds->size() || !(seconds > 0)) {
      std::cerr << "--seconds needs a number of seconds above 0, not " << *options.m_seconds << "\n";
      return 2;
    }
  }
  const std::string& in = options.m_args[0];
  const std::string& out = options.m_args[1];
  std::vector<float> samples;
  std::string error;
  if (!audio::RenderAudioFile(in, seconds, samples, error)) {
    std::cerr << in << ": " << error << "\n";
    return 1;
  }
  if (!record::WriteFileAtomic(out, media::EncodeWave(audio::ToPcm16(samples), audio::kOutputChannels, audio::kOutputRate),
                               error)) {
    std::cerr << out << ": " << error << "\n";
    return 1;
  }
  const std::size_t frames = samples.size() / audio::kOutputChannels;
  char line[64];
  std::snprintf(line, sizeof line, "%.3f", static_cast<double>(frames) / audio::kOutputRate);
  std::cout << in << " -> " << out << ": " << line << " s, " << frames << " frames\n";
  return 0;
}

}  // namespace mn::cli
