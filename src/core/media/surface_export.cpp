// Hands a composed surface to the screen: one 32-bit value per pixel (0xFFRRGGBB), the
// layout a front end's image class takes without further conversion.
#include "media/surface.h"

namespace mn::media {

std::vector<std::uint32_t> ExportRgb32(const cSurface& surface) {
  std::vector<std::uint32_t> out;
  out.reserve(static_cast<std::size_t>(surface.Width()) * static_cast<std::size_t>(surface.Height()));
  for (int y = 0; y < surface.Height(); ++y)
    for (int x = 0; x < surface.Width(); ++x) {
      const cColour c = surface.ColourAt(x, y);
      out.push_back(0xFF000000u | (std::uint32_t{c.m_nRed} << 16) | (std::uint32_t{c.m_nGreen} << 8) |
                    c.m_nBlue);
    }
  return out;
}

}  // namespace mn::media
