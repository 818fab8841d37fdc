#pragma once
// Picture sheets for the view benchmarks: 8-bit, with see-through pixels scattered over
// them and masked when the editor loads them transparent.
#include <cstdint>

#include "media/surface.h"

namespace mn::bench {

inline void MakeSheet(media::cSurface& sheet, int width, int height, bool masked) {
  sheet.CreateSurface(width, height, 8, masked);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool see = masked && (x * 3 + y) % 7 == 0;
      *sheet.Pixel(x, y) = see ? 0 : static_cast<std::uint8_t>(16 + (x + 5 * y) % 192);
      if (masked) *sheet.MaskPixel(x, y) = see ? 255 : 0;
    }
}

}  // namespace mn::bench
