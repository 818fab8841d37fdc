#pragma once
// The factory's pixel art as a scalable SVG picture: one square unit per pixel, drawn
// as rectangles of flat colour with crisp edges; colour 0 stays see-through.
#include <string>

#include "art/canvas.h"
#include "media/colour.h"

namespace mn::factory {

std::string EncodePixelSvg(const cCanvas& canvas, const media::cPaletteTable& table);

}  // namespace mn::factory
