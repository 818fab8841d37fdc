#pragma once
// A 3 x 5 pixel font for the numbers and short labels on marks and icons.
#include <cstdint>

namespace mn::factory {

// Rows of the glyph (bit 2 = left column), or nullptr for characters it lacks.
const std::uint8_t* Glyph(char c);

}  // namespace mn::factory
