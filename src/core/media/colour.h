#pragma once
// Colours of the editor's pictures: plain RGB values, and the 4-byte entries of a BMP
// colour table (blue, green, red, reserved) as the palette files store them.
#include <array>
#include <cstdint>

namespace mn::media {

struct cColour {
  std::uint8_t m_nRed = 0;
  std::uint8_t m_nGreen = 0;
  std::uint8_t m_nBlue = 0;
  friend bool operator==(const cColour&, const cColour&) = default;
};

inline constexpr cColour Rgb(int r, int g, int b) {
  return cColour{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                 static_cast<std::uint8_t>(b)};
}
inline constexpr cColour kBlack = Rgb(0, 0, 0);
inline constexpr cColour kWhite = Rgb(255, 255, 255);

struct cPaletteEntry {
  std::uint8_t m_nBlue = 0;
  std::uint8_t m_nGreen = 0;
  std::uint8_t m_nRed = 0;
  std::uint8_t m_nReserved = 0;
  friend bool operator==(const cPaletteEntry&, const cPaletteEntry&) = default;
};

using cPaletteTable = std::array<cPaletteEntry, 256>;

inline constexpr cColour ColourOf(const cPaletteEntry& e) {
  return cColour{e.m_nRed, e.m_nGreen, e.m_nBlue};
}
inline constexpr cPaletteEntry EntryOf(const cColour& c) {
  return cPaletteEntry{c.m_nBlue, c.m_nGreen, c.m_nRed, 0};
}

// The index of the table entry nearest to colour (least squared RGB distance, first
// index on ties), as a device with a colour table maps a colour it is asked to draw.
int NearestIndex(const cPaletteTable& table, const cColour& colour);

}  // namespace mn::media
