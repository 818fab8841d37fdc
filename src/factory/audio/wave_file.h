#pragma once
// Short sound effects made by synthesis and written as RIFF/WAVE files (16-bit mono PCM).
#include <cstdint>
#include <string>
#include <vector>

namespace mn::factory {

inline constexpr int kWaveRate = 22050;

// Samples in -1..1 at kWaveRate.
using cSamples = std::vector<float>;

// The bytes of a 16-bit mono PCM RIFF/WAVE file.
std::string WaveFileBytes(const cSamples& samples, int rate = kWaveRate);

// Building blocks of the effects.
class cSynth {
 public:
  // A square (duty 0.5) or triangle tone sliding from f0 to f1 Hz, with a linear decay
  // from gain to 0 over its length.
  void Square(double seconds, double f0, double f1, double gain);
  void Triangle(double seconds, double f0, double f1, double gain);
  // Noise with a falling envelope; coarse > 1 holds each value that many samples,
  // which lowers its pitch.
  void Noise(double seconds, double gain, int coarse);
  void Silence(double seconds);
  const cSamples& Samples() const { return m_samples; }

 private:
  template <class Wave>
  void Tone(double seconds, double f0, double f1, double gain, Wave wave);
  cSamples m_samples;
  std::uint32_t m_nSeed = 12345;
};

}  // namespace mn::factory
