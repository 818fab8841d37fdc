/*
 * Pixels live row by row in one byte vector, where Offset gives (y × width + x) × bytes per pixel.
 * An 8-bit pixel is an index into m_aTable, the editor table copied when the surface is created.
 * Encode turns a colour into stored bytes, PutValue writes them only inside the surface, and
 * PutColour and FillColour are built on those two. The mask has the image's size and format.
 */
#include "media/surface.h"

#include <algorithm>
#include <cstring>

#include "media/editor_colours.h"

namespace mn::media {

bool cSurface::CreateSurface(int width, int height, int bits, bool withMask) {
  ReleaseSurface();
  if (bits != 8 && bits != 24 && bits != 32) return false;
  // The limits are checked before any allocation: 8192 × 8192 is exactly 64 Mi pixels and is
  // allowed, while 8193 × 8192 is refused.
  if (width <= 0 || height <= 0 || width > kMaxSurfaceSide || height > kMaxSurfaceSide ||
      std::int64_t{width} * height > kMaxSurfacePixels)
    return false;
  m_nWidth = width;
  m_nHeight = height;
  m_nBits = bits;
  // The table is copied, so later changes to the editor table do not reach this surface.
  m_aTable = EditorColours().SurfaceTable();
  m_abImage.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                       static_cast<std::size_t>(bits / 8), 0xFF);
  // In 32-bit pixels the fourth byte starts at 0 and is never written again, because PutValue
  // copies three bytes.
  if (bits == 32)
    for (std::size_t i = 3; i < m_abImage.size(); i += 4) m_abImage[i] = 0;
  // The mask starts as a copy of the freshly filled image.
  if (withMask) m_abMask = m_abImage;
  return true;
}

void cSurface::ReleaseSurface() {
  m_nWidth = m_nHeight = m_nBits = 0;
  m_abImage = {};
  m_abMask = {};
}

cColour cSurface::ColourAt(int x, int y) const {
  const std::uint8_t* p = Pixel(x, y);
  // Pixel checks no bounds: callers must pass coordinates inside the surface.
  if (m_nBits == 8) return ColourOf(m_aTable[*p]);
  return Rgb(p[2], p[1], p[0]);
}

cColour cSurface::MaskColourAt(int x, int y) const {
  const std::uint8_t* p = MaskPixel(x, y);
  if (m_nBits == 8) return ColourOf(m_aTable[*p]);
  return Rgb(p[2], p[1], p[0]);
}

void cSurface::Encode(const cColour& colour, std::uint8_t value[4]) const {
  if (m_nBits == 8) {
    value[0] = static_cast<std::uint8_t>(NearestIndex(m_aTable, colour));
    return;
  }
  value[0] = colour.m_nBlue;
  value[1] = colour.m_nGreen;
  value[2] = colour.m_nRed;
  value[3] = 0;
}

void cSurface::PutValue(int x, int y, const std::uint8_t* value) {
  if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return;
  // One byte (the index) at 8 bits, otherwise blue, green and red; the fourth byte of Encode's
  // result is never copied.
  std::copy_n(value, m_nBits == 8 ? 1 : 3, Pixel(x, y));
}

void cSurface::PutColour(int x, int y, const cColour& colour) {
  std::uint8_t value[4];
  Encode(colour, value);
  PutValue(x, y, value);
}

void cSurface::FillColour(const cColour& colour) {
  if (Empty()) return;
  std::uint8_t value[4];
  Encode(colour, value);
  // Only the first row is encoded pixel by pixel; every other row is a memcpy of it, which is 400
  // bytes per row for a width of 100 at 32 bits.
  for (int x = 0; x < m_nWidth; ++x) PutValue(x, 0, value);
  // Every row is the first one again.
  const std::size_t row = static_cast<std::size_t>(m_nWidth) * static_cast<std::size_t>(BytesPerPixel());
  for (int y = 1; y < m_nHeight; ++y) std::memcpy(Pixel(0, y), Pixel(0, 0), row);
}

void cSurface::FillColourNumber(int n) { FillColour(EditorColours().ColourNumber(n)); }

void cSurface::CreateFont(const std::string& face, int cellWidth, int cellHeight) {
  // Only the request is stored; the front end uses it to draw text.
  m_Font = cFontSpec{face, cellWidth, cellHeight};
}

}  // namespace mn::media
