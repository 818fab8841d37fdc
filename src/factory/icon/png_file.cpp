/*
 * Encodes a palette canvas as an 8-bit indexed PNG, built entirely in memory: IHDR, PLTE from the
 * palette table, tRNS, one IDAT and IEND. Each chunk carries its length and a CRC-32. The image is
 * scaled by whole pixels and filtered per row. It is then compressed by a small deflate writer
 * that uses only the fixed Huffman codes and runs of the previous byte, and wrapped with a zlib
 * header and Adler-32. The repeated rows that scaling creates become runs of zeros, which that
 * writer compresses well.
 */
#include "icon/png_file.h"

#include <array>
#include <cstdint>
#include <vector>

namespace mn::factory {
namespace {

// The CRC-32 that PNG uses, with a 256-entry table built once on the first call.
std::uint32_t Crc32(const std::string& bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char b : bytes) crc = table[(crc ^ static_cast<std::uint8_t>(b)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

// zlib's Adler-32: two running sums modulo 65521, packed as b in the high half and a in the low
// half.
std::uint32_t Adler32(const std::vector<std::uint8_t>& bytes) {
  std::uint32_t a = 1, b = 0;
  for (const std::uint8_t v : bytes) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

void PutBig32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

// The length counts the data only, while the CRC covers the type and the data but not the length.
void Chunk(std::string& out, const char* type, const std::string& data) {
  PutBig32(out, static_cast<std::uint32_t>(data.size()));
  const std::string typed = std::string(type, 4) + data;
  out += typed;
  PutBig32(out, Crc32(typed));
}

// Deflate's bit stream: values least significant bit first, Huffman codes most
// significant bit first.
class cBitWriter {
 public:
  void Bits(std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) Bit((value >> i) & 1);
  }
  void Code(std::uint32_t code, int length) {
    for (int i = length - 1; i >= 0; --i) Bit((code >> i) & 1);
  }
  std::string Finish() {
    // A partial last byte is written with its unused high bits zero.
    if (m_nUsed) m_bytes += static_cast<char>(m_nByte);
    return m_bytes;
  }

 private:
  // Bits fill each byte from bit 0 upward.
  void Bit(std::uint32_t bit) {
    m_nByte |= static_cast<std::uint8_t>(bit << m_nUsed);
    if (++m_nUsed == 8) {
      m_bytes += static_cast<char>(m_nByte);
      m_nByte = 0;
      m_nUsed = 0;
    }
  }
  std::string m_bytes;
  std::uint8_t m_nByte = 0;
  int m_nUsed = 0;
};

// A symbol 0..287 of the fixed literal / length code.
void FixedSymbol(cBitWriter& out, int symbol) {
  // Deflate's fixed code: 0..143 take 8 bits from 0x30, 144..255 take 9 bits from 0x190, 256..279
  // take 7 bits from 0, and 280..287 take 8 bits from 0xC0. For example, end of block (256) is
  // seven zero bits.
  if (symbol < 144) out.Code(static_cast<std::uint32_t>(0x30 + symbol), 8);
  else if (symbol < 256) out.Code(static_cast<std::uint32_t>(0x190 + symbol - 144), 9);
  else if (symbol < 280) out.Code(static_cast<std::uint32_t>(symbol - 256), 7);
  else out.Code(static_cast<std::uint32_t>(0xC0 + symbol - 280), 8);
}

// A copy of the byte before, length 3..258 times.
void RunOfLastByte(cBitWriter& out, int length) {
  static const int kBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                              31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
  static const int kExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                               2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
  // Finds the largest base not above length. For example, length 20 picks base 19 (code 12, symbol
  // 269) with extra value 1 in 2 bits; 258 takes code 28 with no extra bits.
  int code = 28;
  while (kBase[code] > length) --code;
  FixedSymbol(out, 257 + code);
  out.Bits(static_cast<std::uint32_t>(length - kBase[code]), kExtra[code]);
  // Fixed distance codes are 5 bits, and code 0 has no extra bits.
  out.Code(0, 5);  // distance 1
}

std::string Deflate(const std::vector<std::uint8_t>& data) {
  cBitWriter out;
  // A single final block; block type 1 goes out as the 2-bit field 01, least significant bit
  // first.
  out.Bits(1, 1);  // the last block
  out.Bits(1, 2);  // fixed codes
  for (std::size_t i = 0; i < data.size();) {
    std::size_t run = 0;
    // Runs start only after the first byte, since they copy the byte before. A run shorter than 3
    // cannot be sent as a match, so those bytes go out as literals.
    if (i > 0)
      while (run < 258 && i + run < data.size() && data[i + run] == data[i - 1]) ++run;
    if (run >= 3) {
      RunOfLastByte(out, static_cast<int>(run));
      i += run;
    } else {
      FixedSymbol(out, data[i]);
      ++i;
    }
  }
  FixedSymbol(out, 256);  // end of block
  return out.Finish();
}

// The filtered rows: a row equal to the one above is sent as "up" (all zeros),
// every other row as it is.
std::vector<std::uint8_t> ScaledRows(const cCanvas& canvas, int scale) {
  // Each output row is a filter byte followed by width index bytes. Rows that repeat a source row
  // (y % scale != 0) use filter 2 with all-zero differences; at scale 4, rows 0, 4, 8 and so on go
  // in full and the rest as zeros.
  const int width = canvas.Width() * scale, height = canvas.Height() * scale;
  std::vector<std::uint8_t> rows;
  rows.reserve(static_cast<std::size_t>((width + 1) * height));
  for (int y = 0; y < height; ++y) {
    const bool repeat = y % scale != 0;
    rows.push_back(repeat ? 2 : 0);
    for (int x = 0; x < width; ++x) rows.push_back(repeat ? 0 : canvas.Get(x / scale, y / scale));
  }
  return rows;
}

}  // namespace

std::string EncodeIndexedPng(const cCanvas& canvas, const media::cPaletteTable& table, int scale) {
  // The fixed eight-byte PNG signature.
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  PutBig32(header, static_cast<std::uint32_t>(canvas.Width() * scale));
  PutBig32(header, static_cast<std::uint32_t>(canvas.Height() * scale));
  header += std::string("\x08\x03\x00\x00\x00", 5);  // 8 bits, indexed, deflate, no interlace
  Chunk(png, "IHDR", header);
  std::string palette;
  // Three bytes per table entry, so PLTE holds as many colours as the table has.
  for (const media::cPaletteEntry& entry : table) {
    palette += static_cast<char>(entry.m_nRed);
    palette += static_cast<char>(entry.m_nGreen);
    palette += static_cast<char>(entry.m_nBlue);
  }
  Chunk(png, "PLTE", palette);
  Chunk(png, "tRNS", std::string(1, '\0'));  // colour 0 see-through, the rest opaque

  const std::vector<std::uint8_t> rows = ScaledRows(canvas, scale);
  // 0x7801 is 30721 = 31 * 991, which passes the zlib header check.
  std::string zlib = "\x78\x01";  // deflate, 32 KB window
  zlib += Deflate(rows);
  // Adler-32 covers the uncompressed stream, that is the filtered rows, not the deflate output.
  PutBig32(zlib, Adler32(rows));
  Chunk(png, "IDAT", zlib);
  // IEND has no data, only its length, type and CRC.
  Chunk(png, "IEND", {});
  return png;
}

}  // namespace mn::factory
