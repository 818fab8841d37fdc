#pragma once
// The factory's colour design. The usable colour numbers 16..207 are twelve rows of
// sixteen: each row a ramp from dark (level 0) to light (level 15), except row 2, which
// holds four dark inks, pure black (52) and an eleven-step steel ramp. 31 is white and
// 52 black, the two colours the conversion tool maps black and white pixels to.
#include <cstdint>

#include "media/colour.h"

namespace mn::factory {

enum eRamp : int {
  kGrey = 0, kRed = 1, kOrange = 3, kGold = 4, kLime = 5, kGreen = 6, kTeal = 7,
  kBlue = 8, kPurple = 9, kPink = 10, kBrown = 11,
};

// The colour number of a ramp's level (0 darkest .. 15 lightest; clamped).
std::uint8_t C(int ramp, int level);
inline constexpr std::uint8_t kInkNavy = 48, kInkPlum = 49, kInkForest = 50, kInkUmber = 51;
inline constexpr std::uint8_t kInk = 52;     // pure black
inline constexpr std::uint8_t kWhiteNo = 31;
// Steel, 0 (dark) .. 10 (light).
std::uint8_t Steel(int level);

// The ramp and level of a colour number; false for numbers outside the ramps.
bool RampOf(std::uint8_t colour, int& ramp, int& level);

// The palette image index that shows the 24-bit transparent colour (0, 177, 0).
inline constexpr std::uint8_t kTransparentSwatch = 1;

media::cPaletteTable EditorPaletteTable();
// The same usable colours; every other entry black so that the conversion tool's
// nearest-colour search only ever lands on usable colours, black or white.
media::cPaletteTable ConversionPaletteTable();

}  // namespace mn::factory
