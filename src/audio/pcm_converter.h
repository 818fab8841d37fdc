#pragma once
// Turns samples of any rate, channel count and sample format SDL knows into the
// output's 44.1 kHz stereo float, through an SDL audio stream (which needs no device).
#include <SDL2/SDL.h>

#include <cstddef>
#include <string>
#include <vector>

namespace mn::audio {

class cPcmConverter {
 public:
  cPcmConverter() = default;
  ~cPcmConverter();
  cPcmConverter(const cPcmConverter&) = delete;
  cPcmConverter& operator=(const cPcmConverter&) = delete;

  // False with SDL's reason for a format it cannot convert.
  bool Start(SDL_AudioFormat format, int channels, int rate, std::string& error);
  void Put(const void* data, std::size_t bytes);
  // No more input: what is held back for resampling becomes available, up to the
  // length of the input at the output rate.
  void Flush();
  // Output frames available now.
  std::size_t Available() const;
  // Takes up to frames frames into out; returns how many.
  std::size_t Take(float* out, std::size_t frames);
  void Clear();

 private:
  SDL_AudioStream* m_pStream = nullptr;
  SDL_AudioFormat m_nFormat = 0;
  std::size_t m_nFrameBytes = 0;
  int m_nRate = 0;
  std::size_t m_nFramesIn = 0;
  std::size_t m_nFramesOut = 0;
  std::size_t m_nLimit = 0;  // output frames there are to take
};

// A whole sound decoded to the output's format.
using cClip = std::vector<float>;

// Decodes a wave file's bytes (any encoding SDL reads). False with a reason.
bool DecodeWave(const std::string& bytes, cClip& clip, std::string& error);

}  // namespace mn::audio
