#pragma once
// PNG files of the factory's pictures for the desktop (the application icon): 8-bit
// indexed colour with the editor palette, colour 0 fully transparent, each pixel
// scaled up to a square of whole pixels so that the pixel art stays sharp. The image
// data are compressed with deflate's fixed codes and runs only: the pictures are flat
// colours, so runs and repeated rows are all there is to win.
#include <string>

#include "art/canvas.h"
#include "media/colour.h"

namespace mn::factory {

std::string EncodeIndexedPng(const cCanvas& canvas, const media::cPaletteTable& table, int scale);

}  // namespace mn::factory
