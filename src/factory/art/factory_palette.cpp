/*
 * Builds 256-entry palette tables from the colour-number layout that C, Steel and RampOf compute:
 * ramp r, level l is number 16 + 16r + l, and row 2 is redirected to steel. Each kRows hue becomes
 * a sixteen-level ramp through RampColour and Hsl, while grey, ink, steel and a fine grey band are
 * set directly. ConversionPaletteTable keeps only the usable numbers and entry 255 from the editor
 * table.
 */
#include "art/factory_palette.h"

#include <algorithm>
#include <cmath>

namespace mn::factory {
namespace {

struct cHueRow {
  int m_nRow;
  double m_fHue;         // degrees
  double m_fSaturation;  // at mid lightness
};
constexpr cHueRow kRows[] = {
    {kRed, 356, 0.80},  {kOrange, 24, 0.85}, {kGold, 46, 0.90}, {kLime, 78, 0.70},
    {kGreen, 128, 0.62}, {kTeal, 176, 0.62}, {kBlue, 214, 0.72}, {kPurple, 268, 0.58},
    {kPink, 322, 0.70},  {kBrown, 26, 0.42},
};

// The hue is wrapped to 0..1, and each channel samples the same piecewise HSL curve at offsets
// +1/3, 0 and -1/3. Adding 360 before fmod keeps hues down to -360 in range.
media::cColour Hsl(double h, double s, double l) {
  h = std::fmod(h + 360.0, 360.0) / 360.0;
  auto channel = [&](double t) {
    const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
    const double p = 2 * l - q;
    t = t < 0 ? t + 1 : (t > 1 ? t - 1 : t);
    double v = t < 1.0 / 6 ? p + (q - p) * 6 * t
               : t < 0.5   ? q
               : t < 2.0 / 3 ? p + (q - p) * (2.0 / 3 - t) * 6
                             : p;
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
  };
  return media::Rgb(channel(h + 1.0 / 3), channel(h), channel(h - 1.0 / 3));
}

// Moves hue a towards b by fraction f along the shorter way round.
double Towards(double a, double b, double f) {
  // d is the signed shortest difference in [-180, 180). With a = 356 and b = 245, d = -111. The
  // result may leave 0..360, which Hsl wraps.
  double d = std::fmod(b - a + 540.0, 360.0) - 180.0;
  return a + d * f;
}

media::cColour RampColour(const cHueRow& row, int level) {
  const double t = level / 15.0;
  // Shadows lean towards blue, highlights towards yellow: ramps that read as light.
  double hue = Towards(row.m_fHue, 245, 0.30 * (1 - t) * (1 - t));
  hue = Towards(hue, 55, 0.22 * t * t);
  // Lightness runs from 0.07 at level 0 to 0.94 at level 15.
  const double lightness = 0.07 + 0.87 * std::pow(t, 0.95);
  // Saturation is scaled by 0.55 at level 0, peaks near level 7, and drops back to 0.55 from level
  // 14 up, since t * 1.1 reaches 1 there.
  const double sat = row.m_fSaturation * (0.55 + 0.45 * std::sin(3.14159265 * std::min(1.0, t * 1.1)));
  return Hsl(hue, sat, lightness);
}

}  // namespace

// Only the level is clamped, not the ramp. C(kBlue, 9) = 16 + 128 + 9 = 153. Row 2 maps levels
// 0..15 to steel 0..10, so level 15 gives Steel(10).
std::uint8_t C(int ramp, int level) {
  level = std::clamp(level, 0, 15);
  if (ramp == 2) return Steel(level * 10 / 15);
  return static_cast<std::uint8_t>(16 + 16 * ramp + level);
}

// Steel numbers are 53..63, the rest of row 2 after the inks 48..52.
std::uint8_t Steel(int level) { return static_cast<std::uint8_t>(53 + std::clamp(level, 0, 10)); }

bool RampOf(std::uint8_t colour, int& ramp, int& level) {
  if (colour < 16 || colour > 207) return false;
  ramp = (colour - 16) / 16;
  level = (colour - 16) % 16;
  // Row 2 still fills ramp and level but reports false.
  return ramp != 2;
}

media::cPaletteTable EditorPaletteTable() {
  using media::EntryOf;
  using media::Rgb;
  media::cPaletteTable t{};
  t[kTransparentSwatch] = EntryOf(Rgb(0, 177, 0));
  // Line colours: the same in every colour mode.
  t[10] = EntryOf(Rgb(255, 255, 255));
  t[11] = EntryOf(Rgb(255, 0, 0));
  t[12] = EntryOf(Rgb(0, 255, 0));
  t[13] = EntryOf(Rgb(0, 0, 255));
  t[14] = EntryOf(Rgb(255, 255, 0));
  t[15] = EntryOf(Rgb(0, 0, 0));
  for (int level = 0; level < 16; ++level) {
    const int v = 24 + (255 - 24) * level / 15;
    // Greys run from 24 to 255, with blue raised by 15 - level, so the darkest grey is (24, 24,
    // 39) and the lightest pure white.
    t[static_cast<std::size_t>(C(kGrey, level))] =
        EntryOf(Rgb(v, v, std::min(255, v + (15 - level))));
  }
  // kGrey is not in kRows, so the grey ramp set above is kept.
  for (const cHueRow& row : kRows)
    for (int level = 0; level < 16; ++level)
      t[static_cast<std::size_t>(C(row.m_nRow, level))] = EntryOf(RampColour(row, level));
  t[kInkNavy] = EntryOf(Rgb(18, 20, 48));
  t[kInkPlum] = EntryOf(Rgb(44, 16, 40));
  t[kInkForest] = EntryOf(Rgb(14, 36, 22));
  t[kInkUmber] = EntryOf(Rgb(46, 26, 14));
  t[kInk] = EntryOf(Rgb(0, 0, 0));
  for (int level = 0; level <= 10; ++level) {
    const int v = 40 + 20 * level;
    // v runs 40..240; level 10 gives (242, 242, 255).
    t[Steel(level)] = EntryOf(Rgb(std::min(255, v - 8 + level), std::min(255, v + 2), std::min(255, v + 16)));
  }
  // 208..239: a fine grey ramp kept for the conversion tool's fixed colours.
  for (int i = 0; i < 32; ++i) {
    const int v = i * 255 / 31;
    t[static_cast<std::size_t>(208 + i)] = EntryOf(Rgb(v, v, v));
  }
  t[255] = EntryOf(Rgb(255, 255, 255));
  return t;
}

// Entries 0..15 and 208..254 stay zero-initialised.
media::cPaletteTable ConversionPaletteTable() {
  const media::cPaletteTable editor = EditorPaletteTable();
  media::cPaletteTable t{};
  for (int i = 16; i <= 207; ++i) t[static_cast<std::size_t>(i)] = editor[static_cast<std::size_t>(i)];
  t[255] = editor[255];
  return t;
}

}  // namespace mn::factory
