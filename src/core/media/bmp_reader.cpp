/*
 * Parses BMP headers and pixel data. ReadBmpLayout checks the fields in the order eBmpFault lists
 * them and fills a cBmpLayout only when every check passes. DecodeBmp then uses that layout to
 * copy the colour table and the rows into an unpadded, top-down buffer. BmpBitCount reads the
 * depth with no check beyond length and signature. BmpU16 and BmpU32 are the little-endian readers
 * all of these use, and callers must keep the bytes they read within the input.
 */
#include "media/bmp_reader.h"

#include <cstring>

namespace mn::media {

std::uint32_t BmpU32(std::string_view b, std::size_t at) {
  std::uint32_t v = 0;
  // The byte at at+3 is taken first and shifted up. For example, bytes 36 04 00 00 give 0x436,
  // which is 1078.
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

std::uint16_t BmpU16(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) |
                                    (static_cast<std::uint8_t>(b[at + 1]) << 8));
}

int BmpBitCount(std::string_view bytes) {
  if (bytes.size() < kBmpFileHeaderSize + kBmpInfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M') return 0;
  // The depth field lies 14 bytes into the information header, at file offset 28.
  return BmpU16(bytes, kBmpFileHeaderSize + 14);
}

const char* BmpFaultText(eBmpFault fault) {
  switch (fault) {
    case eBmpFault::kNone: return "";
    case eBmpFault::kShort: return "shorter than the two headers";
    case eBmpFault::kSignature: return "no BM signature";
    case eBmpFault::kInfoSize: return "bad information header size";
    case eBmpFault::kDepth: return "depth";
    case eBmpFault::kCompressed: return "compressed";
    case eBmpFault::kSize: return "width or height out of range";
    case eBmpFault::kTable: return "colour table past the end";
    case eBmpFault::kPixels: return "pixel rows past the end";
  }
  return "";
}

eBmpFault ReadBmpLayout(std::string_view bytes, cBmpLayout& layout) {
  constexpr std::size_t kInfoAt = kBmpFileHeaderSize;
  if (bytes.size() < kBmpFileHeaderSize + kBmpInfoHeaderSize) return eBmpFault::kShort;
  if (bytes[0] != 'B' || bytes[1] != 'M') return eBmpFault::kSignature;
  cBmpLayout out;
  out.m_nInfoSize = BmpU32(bytes, kInfoAt);
  // The subtraction cannot wrap, because the input is already known to hold at least 54 bytes.
  if (out.m_nInfoSize < kBmpInfoHeaderSize || out.m_nInfoSize > bytes.size() - kBmpFileHeaderSize)
    return eBmpFault::kInfoSize;
  const auto width = static_cast<std::int32_t>(BmpU32(bytes, kInfoAt + 4));
  const auto rawHeight = static_cast<std::int32_t>(BmpU32(bytes, kInfoAt + 8));
  out.m_nBits = BmpU16(bytes, kInfoAt + 14);
  if (out.m_nBits != 8 && out.m_nBits != 24) return eBmpFault::kDepth;
  if (BmpU32(bytes, kInfoAt + 16) != 0) return eBmpFault::kCompressed;
  // A negative height marks rows stored top-down.
  out.m_bTopDown = rawHeight < 0;
  // Widening to 64 bits lets the most negative 32-bit height be negated without overflow; it then
  // fails the kMaxBmpSide test.
  const std::int64_t height = out.m_bTopDown ? -std::int64_t{rawHeight} : rawHeight;
  if (width <= 0 || height <= 0 || width > kMaxBmpSide || height > kMaxBmpSide) return eBmpFault::kSize;
  out.m_nWidth = width;
  out.m_nHeight = static_cast<int>(height);

  out.m_nTableAt = kBmpFileHeaderSize + out.m_nInfoSize;
  if (out.m_nBits == 8) {
    std::uint32_t used = BmpU32(bytes, kInfoAt + 32);
    // A count of 0 or above 256 means the full 256 entries. For example, a stored 16 gives a table
    // of 64 bytes.
    if (used == 0 || used > 256) used = 256;
    out.m_nTableEntries = used;
    if (out.m_nTableAt + 4u * used > bytes.size()) return eBmpFault::kTable;
  }
  // Rows are rounded up to a multiple of 4 bytes. For example, 24 bits and width 3 give (72+31)>>5
  // = 3 words, so 12 bytes.
  out.m_nRowBytes = ((static_cast<std::size_t>(out.m_nBits) * static_cast<std::size_t>(width) + 31) >> 5) * 4;
  const std::uint64_t pixelBytes = std::uint64_t{out.m_nRowBytes} * static_cast<std::uint64_t>(height);
  const std::uint32_t pixelsAt = BmpU32(bytes, 10);
  // pixelsAt is checked against the size before the subtraction, and the 64-bit product keeps a
  // large row count from wrapping.
  if (pixelsAt < kBmpFileHeaderSize + kBmpInfoHeaderSize || pixelsAt > bytes.size() ||
      pixelBytes > bytes.size() - pixelsAt)
    return eBmpFault::kPixels;
  out.m_nPixelsAt = pixelsAt;
  layout = out;
  return eBmpFault::kNone;
}

eBmpRead DecodeBmp(std::string_view bytes, cBmpImage& image, std::string* detail) {
  cBmpLayout layout;
  const eBmpFault fault = ReadBmpLayout(bytes, layout);
  if (fault != eBmpFault::kNone) {
    if (detail) *detail = BmpFaultText(fault);
    // Depth and compression faults map to kUnsupportedDepth; every other fault maps to kCorrupt.
    return fault == eBmpFault::kDepth || fault == eBmpFault::kCompressed ? eBmpRead::kUnsupportedDepth
                                                                         : eBmpRead::kCorrupt;
  }
  cBmpImage out;
  out.m_nWidth = layout.m_nWidth;
  out.m_nHeight = layout.m_nHeight;
  out.m_nBits = layout.m_nBits;
  if (layout.m_nBits == 8) std::memcpy(out.m_aTable.data(), bytes.data() + layout.m_nTableAt, 4 * layout.m_nTableEntries);
  const auto height = static_cast<std::size_t>(layout.m_nHeight);
  // For example, width 3 at 24 bits gives 9 bytes per row, so the 3 padding bytes of each 12-byte
  // file row are dropped.
  const std::size_t tight = static_cast<std::size_t>(layout.m_nWidth) * static_cast<std::size_t>(layout.m_nBits / 8);
  out.m_abPixels.resize(tight * height);
  for (std::size_t row = 0; row < height; ++row) {
    // For a bottom-up file, output row 0 comes from the last stored row.
    const std::size_t fileRow = layout.m_bTopDown ? row : height - 1 - row;
    std::memcpy(out.m_abPixels.data() + row * tight, bytes.data() + layout.m_nPixelsAt + fileRow * layout.m_nRowBytes,
                tight);
  }
  image = std::move(out);
  return eBmpRead::kOk;
}

}  // namespace mn::media
