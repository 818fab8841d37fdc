#pragma once
// Reads Windows BMP files of 8 and 24 bits (uncompressed). Every size field is checked
// against the bytes that are really there, so a truncated or corrupt file is refused
// instead of being read past its end or making a huge allocation.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "media/colour.h"

namespace mn::media {

struct cBmpImage {
  int m_nWidth = 0;
  int m_nHeight = 0;
  int m_nBits = 0;             // 8 or 24
  cPaletteTable m_aTable{};    // the file's colour table (8 bits only)
  // Pixel rows top-down without padding: width bytes per row (8 bits) or width x 3
  // bytes in blue, green, red order (24 bits).
  std::vector<std::uint8_t> m_abPixels;
};

enum class eBmpRead {
  kOk,
  kCorrupt,           // not a BMP, or sizes the file cannot hold
  kUnsupportedDepth,  // a BMP of another depth, or a compressed one
};

// The largest width or height accepted.
inline constexpr int kMaxBmpSide = 32768;

// Decodes a whole file. detail receives a short English reason for the trace.
eBmpRead DecodeBmp(std::string_view bytes, cBmpImage& image, std::string* detail = nullptr);

// Reads the two headers only: the depth of the file, or 0 when they are not readable.
int BmpBitCount(std::string_view bytes);

}  // namespace mn::media
