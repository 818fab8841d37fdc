/*
 * Synthesizes effect sounds into a growing sample buffer and writes samples as 16-bit mono PCM
 * through media::EncodeWave. Each cSynth call appends its sound after what is already there, so a
 * sound is built by calling the tone, noise and silence methods in the order it should play.
 */
#include "audio/wave_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "media/wave_file.h"

namespace mn::factory {
namespace {

std::size_t SampleCount(double seconds) { return static_cast<std::size_t>(seconds * kWaveRate); }

}  // namespace

std::string WaveFileBytes(const cSamples& samples, int rate) {
  std::vector<std::int16_t> pcm;
  pcm.reserve(samples.size());
  // Each sample is clamped to -1..1 and scaled by 32000, which stays inside the 16-bit range.
  for (float s : samples) pcm.push_back(static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32000.0f)));
  return media::EncodeWave(pcm, 1, rate);
}

template <class Wave>
void cSynth::Tone(double seconds, double f0, double f1, double gain, Wave wave) {
  // Phase accumulates a frequency that slides linearly from f0 to f1, keeping only its fraction,
  // so wave always gets 0..1. The amplitude falls linearly from gain toward 0 at the end.
  const std::size_t n = SampleCount(seconds);
  double phase = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / static_cast<double>(n);
    phase += (f0 + (f1 - f0) * t) / kWaveRate;
    phase -= std::floor(phase);
    m_samples.push_back(static_cast<float>(wave(phase) * gain * (1.0 - t)));
  }
}

void cSynth::Square(double seconds, double f0, double f1, double gain) {
  Tone(seconds, f0, f1, gain, [](double p) { return p < 0.5 ? 1.0 : -1.0; });
}

void cSynth::Triangle(double seconds, double f0, double f1, double gain) {
  Tone(seconds, f0, f1, gain, [](double p) { return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p; });
}

void cSynth::Noise(double seconds, double gain, int coarse) {
  const std::size_t n = SampleCount(seconds);
  double value = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // A coarse below 1 counts as 1, so a new value is drawn every sample.
    if (i % static_cast<std::size_t>(std::max(coarse, 1)) == 0) {
      // m_nSeed carries over between calls, so a second Noise call continues the sequence instead
      // of repeating it.
      m_nSeed = m_nSeed * 1664525u + 1013904223u;  // a fixed generator: same bytes every run
      // The top 24 bits of the seed, mapped to -1..1.
      value = static_cast<double>(m_nSeed >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    }
    const double t = static_cast<double>(i) / static_cast<double>(n);
    // The envelope is squared, so noise fades faster than the tones' linear decay.
    m_samples.push_back(static_cast<float>(value * gain * (1.0 - t) * (1.0 - t)));
  }
}

void cSynth::Silence(double seconds) { m_samples.resize(m_samples.size() + SampleCount(seconds), 0.0f); }

}  // namespace mn::factory
