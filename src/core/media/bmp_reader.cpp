#include "media/bmp_reader.h"

#include <cstring>

namespace mn::media {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;

std::uint32_t U32(std::string_view b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(b[at + static_cast<std::size_t>(i)]);
  return v;
}
std::uint16_t U16(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) |
                                    (static_cast<std::uint8_t>(b[at + 1]) << 8));
}

eBmpRead Fail(std::string* detail, eBmpRead result, const char* why) {
  if (detail) *detail = why;
  return result;
}

}  // namespace

int BmpBitCount(std::string_view bytes) {
  if (bytes.size() < kFileHeaderSize + kInfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M')
    return 0;
  return U16(bytes, kFileHeaderSize + 14);
}

eBmpRead DecodeBmp(std::string_view bytes, cBmpImage& image, std::string* detail) {
  if (bytes.size() < kFileHeaderSize + kInfoHeaderSize)
    return Fail(detail, eBmpRead::kCorrupt, "shorter than the two headers");
  if (bytes[0] != 'B' || bytes[1] != 'M') return Fail(detail, eBmpRead::kCorrupt, "no BM signature");
  const std::uint32_t pixelOffset = U32(bytes, 10);
  const std::uint32_t infoSize = U32(bytes, kFileHeaderSize);
  if (infoSize < kInfoHeaderSize || infoSize > bytes.size() - kFileHeaderSize)
    return Fail(detail, eBmpRead::kCorrupt, "bad information header size");
  const auto width = static_cast<std::int32_t>(U32(bytes, kFileHeaderSize + 4));
  const auto rawHeight = static_cast<std::int32_t>(U32(bytes, kFileHeaderSize + 8));
  const int bits = U16(bytes, kFileHeaderSize + 14);
  const std::uint32_t compression = U32(bytes, kFileHeaderSize + 16);
  if (bits != 8 && bits != 24) return Fail(detail, eBmpRead::kUnsupportedDepth, "depth");
  if (compression != 0) return Fail(detail, eBmpRead::kUnsupportedDepth, "compressed");
  // A negative height marks rows stored top-down.
  const bool topDown = rawHeight < 0;
  const std::int64_t height = topDown ? -std::int64_t{rawHeight} : rawHeight;
  if (width <= 0 || height <= 0 || width > kMaxBmpSide || height > kMaxBmpSide)
    return Fail(detail, eBmpRead::kCorrupt, "width or height out of range");

  cBmpImage out;
  out.m_nWidth = width;
  out.m_nHeight = static_cast<int>(height);
  out.m_nBits = bits;
  const std::size_t tableAt = kFileHeaderSize + infoSize;
  if (bits == 8) {
    std::uint32_t used = U32(bytes, kFileHeaderSize + 32);
    if (used == 0 || used > 256) used = 256;
    if (tableAt + 4u * used > bytes.size())
      return Fail(detail, eBmpRead::kCorrupt, "colour table past the end");
    std::memcpy(out.m_aTable.data(), bytes.data() + tableAt, 4u * used);
  }
  const std::uint64_t rowBytes = ((static_cast<std::uint64_t>(bits) * static_cast<std::uint64_t>(width) + 31) >> 5) * 4;
  const std::uint64_t pixelBytes = rowBytes * static_cast<std::uint64_t>(height);
  if (pixelOffset < kFileHeaderSize + kInfoHeaderSize || pixelOffset > bytes.size() ||
      pixelBytes > bytes.size() - pixelOffset)
    return Fail(detail, eBmpRead::kCorrupt, "pixel rows past the end");

  const std::size_t tight = static_cast<std::size_t>(width) * static_cast<std::size_t>(bits / 8);
  out.m_abPixels.resize(tight * static_cast<std::size_t>(height));
  for (std::size_t row = 0; row < static_cast<std::size_t>(height); ++row) {
    const std::size_t fileRow = topDown ? row : static_cast<std::size_t>(height) - 1 - row;
    std::memcpy(out.m_abPixels.data() + row * tight,
                bytes.data() + pixelOffset + fileRow * rowBytes, tight);
  }
  image = std::move(out);
  return eBmpRead::kOk;
}

}  // namespace mn::media
