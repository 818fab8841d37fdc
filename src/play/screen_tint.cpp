/*
 * Works out the tint percentage shown on a frame, either as a flash on and off or as an even fade,
 * and blends a colour into the surface's pixels at that percentage.
 */
#include "play/screen_tint.h"

#include <algorithm>

namespace mn::play {

int ShownTintPercent(const cScreenState& screen, long long frame) {
  const long long elapsed = std::max(0LL, frame - screen.m_nColourSince);
  if (screen.m_nColourFlashes > 0) {
    const long long period = std::max(2, screen.m_nColourFrames);
    if (elapsed >= period * screen.m_nColourFlashes) return 0;
    // Example: 10 frames per flash and 3 flashes show the tint at elapsed frames 0-4, 10-14 and
    // 20-24, and none from frame 30 on.
    return elapsed % period < period / 2 ? screen.m_nColourPercent : 0;
  }
  if (screen.m_nColourFrames <= 0 || elapsed >= screen.m_nColourFrames) return screen.m_nColourPercent;
  const long long from = screen.m_nColourFromPercent, to = screen.m_nColourPercent;
  // Fade example: from 0 to 80 over 40 frames gives 40 at elapsed frame 20.
  return static_cast<int>(from + (to - from) * elapsed / screen.m_nColourFrames);
}

void TintScreen(media::cSurface& view, const media::cColour& colour, int percent) {
  percent = std::clamp(percent, 0, 100);
  // 8-bit surfaces are left as they are.
  if (percent == 0 || view.Empty() || view.Bits() == 8) return;
  const int keep = 100 - percent;
  // Blue, green, red as the surface stores them.
  const int add[3] = {colour.m_nBlue * percent, colour.m_nGreen * percent, colour.m_nRed * percent};
  const int bpp = view.BytesPerPixel();
  for (int y = 0; y < view.Height(); ++y) {
    std::uint8_t* p = view.Pixel(0, y);
    for (int x = 0; x < view.Width(); ++x, p += bpp)
      for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>((p[c] * keep + add[c]) / 100);
  }
}

}  // namespace mn::play
