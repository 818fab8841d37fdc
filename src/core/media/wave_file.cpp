/*
 * Builds a whole 16-bit PCM WAVE file in memory: a fixed 44-byte header followed by the samples,
 * all written little-endian through the two put helpers.
 */
#include "media/wave_file.h"

namespace mn::media {
namespace {

// Writes the low byte first, so Put32 of 0x12345678 gives 78 56 34 12.
void Put16(std::string& out, std::uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

}  // namespace

std::string EncodeWave(const std::vector<std::int16_t>& samples, int channels, int rate) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  const auto blockAlign = static_cast<std::uint32_t>(channels * 2);
  std::string out = "RIFF";
  out.reserve(44 + dataBytes);
  // Gives the size after the first eight bytes: 36 header bytes plus the data.
  Put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, static_cast<std::uint32_t>(channels));
  Put32(out, static_cast<std::uint32_t>(rate));
  Put32(out, static_cast<std::uint32_t>(rate) * blockAlign);
  Put16(out, blockAlign);
  Put16(out, 16);  // bits per sample
  out += "data";
  Put32(out, dataBytes);
  for (std::int16_t s : samples) Put16(out, static_cast<std::uint16_t>(s));
  return out;
}

}  // namespace mn::media
