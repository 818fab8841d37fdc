#pragma once
// BMP files for the media tests, built field by field.
#include <cstdint>
#include <string>
#include <vector>

#include "support/byte_layout.h"

namespace mn::media::test {

struct cBmpFields {
  std::int32_t m_nWidth = 2;
  std::int32_t m_nHeight = 2;
  std::int16_t m_nBits = 8;
  std::int32_t m_nCompression = 0;
  std::int32_t m_nInfoSize = 40;
  std::int32_t m_nOffset = -1;   // -1: right after the headers and colour table
  int m_nTableEntries = 256;     // entries written after the headers (8 bits and below)
};

// Headers, a colour table of grey entries (entry i = (i, i, i)) and then pixels as given.
inline std::string BmpBytes(const cBmpFields& f, const std::string& pixels) {
  mn::test::cBytes table;
  const int entries = f.m_nBits <= 8 ? f.m_nTableEntries : 0;
  for (int i = 0; i < entries; ++i) {
    const auto v = static_cast<std::int8_t>(i);
    table.I8(v).I8(v).I8(v).I8(0);
  }
  const std::int32_t offset =
      f.m_nOffset >= 0 ? f.m_nOffset : 14 + 40 + static_cast<std::int32_t>(table.Size());
  mn::test::cBytes b;
  b.Raw("BM", 2)
      .I32(offset + static_cast<std::int32_t>(pixels.size()))
      .I32(0)
      .I32(offset)
      .I32(f.m_nInfoSize)
      .I32(f.m_nWidth)
      .I32(f.m_nHeight)
      .I16(1)
      .I16(f.m_nBits)
      .I32(f.m_nCompression)
      .I32(static_cast<std::int32_t>(pixels.size()))
      .I32(2835)
      .I32(2835)
      .I32(0)
      .I32(0)
      .Append(table);
  return b.Str() + pixels;
}

// Rows given top-down, written bottom-up with each row padded to 4 bytes.
inline std::string BmpRows(const std::vector<std::string>& topDownRows) {
  std::string out;
  for (auto it = topDownRows.rbegin(); it != topDownRows.rend(); ++it) {
    std::string row = *it;
    row.resize((row.size() + 3) / 4 * 4, '\0');
    out += row;
  }
  return out;
}

}  // namespace mn::media::test
