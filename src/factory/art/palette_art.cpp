// The palette image: sixteen 8 x 8 swatches per row, one per colour number, so that a
// painter can pick colours from it. Pixels (0, 0) and (0, 8) carry the 24-bit
// transparent colour, as the system settings ask.
#include "art/factory_palette.h"
#include "art/sheets.h"

namespace mn::factory {

cCanvas DrawPaletteImage() {
  cCanvas c(128, 128, 0);
  for (int n = 0; n < 256; ++n) c.FillRect((n % 16) * 8, (n / 16) * 8, 8, 8, static_cast<std::uint8_t>(n));
  c.Put(0, 0, kTransparentSwatch);
  c.Put(0, 8, kTransparentSwatch);
  return c;
}

}  // namespace mn::factory
