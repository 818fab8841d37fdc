/*
 * Builds uncompressed BMP files in memory with a 40-byte information header. EncodeBmp8 and
 * EncodeBmp24 both call Encode, which takes unpadded top-down rows (the layout DecodeBmp produces)
 * and writes them bottom-up, each row padded to 4 bytes. SaveBmpFile writes the finished bytes
 * through WriteFileAtomic.
 */
#include "media/bmp_writer.h"

#include "record/atomic_file.h"
#include "text/stored_path.h"

namespace mn::media {
namespace {

// Writes the low byte first; Put32 writes its low half first.
void Put16(std::string& s, std::uint32_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& s, std::uint32_t v) {
  Put16(s, v & 0xFFFF);
  Put16(s, v >> 16);
}

std::string Encode(int width, int height, int bits, const std::vector<std::uint8_t>& pixels,
                   const cPaletteTable* table) {
  const auto w = static_cast<std::uint32_t>(width);
  const auto h = static_cast<std::uint32_t>(height);
  // For example, width 5 at 8 bits gives (40+31)>>5 = 2 words, so 8 bytes per row, of which 3 are
  // padding.
  const std::uint32_t rowBytes = ((static_cast<std::uint32_t>(bits) * w + 31) >> 5) * 4;
  const std::uint32_t tableBytes = table ? 1024u : 0u;
  const std::uint32_t offset = 14 + 40 + tableBytes;
  std::string s;
  s.reserve(offset + rowBytes * h);
  s += "BM";
  Put32(s, offset + rowBytes * h);
  Put32(s, 0);
  Put32(s, offset);
  Put32(s, 40);
  Put32(s, w);
  // The height is written as a positive number, so readers take the rows as bottom-up, which is
  // why the row loop runs backwards.
  Put32(s, h);
  Put16(s, 1);
  Put16(s, static_cast<std::uint32_t>(bits));
  Put32(s, 0);               // uncompressed
  Put32(s, rowBytes * h);
  Put32(s, 2835);            // 72 dots per inch
  Put32(s, 2835);
  Put32(s, table ? 256u : 0u);
  Put32(s, 0);
  if (table) {
    for (const cPaletteEntry& e : *table) {
      s += static_cast<char>(e.m_nBlue);
      s += static_cast<char>(e.m_nGreen);
      s += static_cast<char>(e.m_nRed);
      s += static_cast<char>(e.m_nReserved);
    }
  }
  const std::size_t tight = static_cast<std::size_t>(w) * static_cast<std::size_t>(bits / 8);
  // Testing row-- > 0 visits h-1 down to 0 without the unsigned counter wrapping at 0.
  for (std::uint32_t row = h; row-- > 0;) {
    const std::size_t at = row * tight;
    for (std::size_t i = 0; i < tight; ++i)
      s += static_cast<char>(at + i < pixels.size() ? pixels[at + i] : 0);
    s.append(rowBytes - tight, '\0');
  }
  return s;
}

}  // namespace

std::string EncodeBmp8(int width, int height, const std::vector<std::uint8_t>& pixels,
                       const cPaletteTable& table) {
  return Encode(width, height, 8, pixels, &table);
}

std::string EncodeBmp24(int width, int height, const std::vector<std::uint8_t>& pixels) {
  return Encode(width, height, 24, pixels, nullptr);
}

bool SaveBmpFile(const std::string& storedPath, const std::string& bytes, std::string& error) {
  return record::WriteFileAtomic(text::NativePath(storedPath), bytes, error);
}

}  // namespace mn::media
