#pragma once
// Reads Windows BMP files of 8 and 24 bits (uncompressed). Every size field is checked
// against the bytes that are really there, so a truncated or corrupt file is refused
// instead of being read past its end or making a huge allocation.
#include <cstddef>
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

// Why a file's headers were refused, in the order they are checked.
enum class eBmpFault {
  kNone,
  kShort,         // shorter than the two headers
  kSignature,     // no "BM"
  kInfoSize,      // the information header's size does not fit the file
  kDepth,         // neither 8 nor 24 bits
  kCompressed,
  kSize,          // width or height zero, negative or too large
  kTable,         // the colour table runs past the end
  kPixels,        // the pixel offset or the rows run past the end
};

// Where the parts of a BMP file lie, as its headers say and the file can hold.
struct cBmpLayout {
  std::uint32_t m_nInfoSize = 0;
  int m_nWidth = 0;
  int m_nHeight = 0;        // positive; m_bTopDown for a negative stored height
  bool m_bTopDown = false;
  int m_nBits = 0;
  std::size_t m_nTableAt = 0;
  std::size_t m_nTableEntries = 0;  // entries stored (8 bits)
  std::size_t m_nPixelsAt = 0;
  std::size_t m_nRowBytes = 0;      // with the padding to 4 bytes
};

inline constexpr std::size_t kBmpFileHeaderSize = 14;
inline constexpr std::size_t kBmpInfoHeaderSize = 40;

// The largest width or height accepted.
inline constexpr int kMaxBmpSide = 32768;

// Checks the headers against the file; on kNone layout describes it.
eBmpFault ReadBmpLayout(std::string_view bytes, cBmpLayout& layout);
// A short English text of a fault, for the trace.
const char* BmpFaultText(eBmpFault fault);

// Decodes a whole file. detail receives a short English reason for the trace.
eBmpRead DecodeBmp(std::string_view bytes, cBmpImage& image, std::string* detail = nullptr);

// Reads the two headers only: the depth of the file, or 0 when they are not readable.
int BmpBitCount(std::string_view bytes);

// Little-endian fields of the headers.
std::uint32_t BmpU32(std::string_view bytes, std::size_t at);
std::uint16_t BmpU16(std::string_view bytes, std::size_t at);

}  // namespace mn::media
