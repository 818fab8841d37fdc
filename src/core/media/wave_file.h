#pragma once
// Writes RIFF/WAVE files of 16-bit PCM, the form every sound tool reads.
#include <cstdint>
#include <string>
#include <vector>

namespace mn::media {

// The bytes of a 16-bit PCM file; samples are interleaved by channel.
std::string EncodeWave(const std::vector<std::int16_t>& samples, int channels, int rate);

}  // namespace mn::media
