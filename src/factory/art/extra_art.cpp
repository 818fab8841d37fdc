// The symbol sheet (signs at double size), the accessory sheet, and the two default
// backgrounds of stages and of the world map.
#include <algorithm>
#include <cmath>

#include "art/factory_palette.h"
#include "art/sheets.h"

namespace mn::factory {

// Each 16x16 sign is scaled to 32x32 by painting every pixel as a 2x2 block. Sign k goes to slot k
// + 1, eight slots per row, so slot 0 stays empty; k = 7 lands at (0, 32).
cCanvas DrawSymbolSheet() {
  cCanvas c(256, 128, 0);
  for (int k = 0; k < kSignCount; ++k) {
    cCanvas small(16, 16, 0);
    DrawSign(small, 0, 0, k);
    const int x = 32 * ((k + 1) % 8), y = 32 * ((k + 1) / 8);
    for (int j = 0; j < 16; ++j)
      for (int i = 0; i < 16; ++i) c.FillRect(x + 2 * i, y + 2 * j, 2, 2, small.Get(i, j));
    c.Outline(x, y, 32, 32, kInk);
  }
  return c;
}

// Items 1..31 fill the slots after the empty slot 0. The shape comes from (n - 1) % 8 and the
// colour from (n + 3(n / 8)) % 8, so repeated shapes change colour: n = 1 is a blue cap and n = 9
// a purple cap.
cCanvas DrawAccessorySheet() {
  cCanvas c(256, 128, 0);
  auto cell = [](int n) { return std::pair<int, int>{32 * (n % 8), 32 * (n / 8)}; };
  for (int n = 1; n < 32; ++n) {
    const auto [x, y] = cell(n);
    const int ramps[] = {kRed, kBlue, kGreen, kGold, kPurple, kPink, kTeal, kOrange};
    const int r = ramps[(n + (n / 8) * 3) % 8];
    switch ((n - 1) % 8) {
      case 0:  // cap
        c.Disc(x + 17, y + 16, 9, 6, C(r, 8));
        // Filling with 0, the canvas's starting value, cuts away the disc's lower half and leaves
        // a dome.
        c.FillRect(x + 8, y + 16, 18, 6, 0);
        c.FillRect(x + 3, y + 15, 12, 3, C(r, 6));
        c.Disc(x + 14, y + 12, 3, 2, C(r, 12));
        break;
      case 1:  // crown
        c.FillRect(x + 7, y + 18, 18, 6, C(kGold, 10));
        for (int k = 0; k < 3; ++k) c.Triangle(x + 7 + k * 6, y + 18, x + 13 + k * 6, y + 18, x + 10 + k * 6, y + 9, C(kGold, 12));
        c.Disc(x + 16, y + 21, 1.5, 1.5, C(r, 10));
        break;
      case 2:  // glasses
        c.Circle(x + 10, y + 16, 5, 4, kInk);
        c.Circle(x + 22, y + 16, 5, 4, kInk);
        c.Disc(x + 10, y + 16, 3.5, 2.5, C(r, 12));
        c.Disc(x + 22, y + 16, 3.5, 2.5, C(r, 12));
        c.FillRect(x + 14, y + 15, 4, 1, kInk);
        break;
      case 3:  // ribbon bow
        c.Triangle(x + 16, y + 16, x + 5, y + 9, x + 5, y + 23, C(r, 9));
        c.Triangle(x + 16, y + 16, x + 27, y + 9, x + 27, y + 23, C(r, 9));
        c.Disc(x + 16, y + 16, 3, 3, C(r, 12));
        break;
      case 4:  // halo
        c.Circle(x + 16, y + 16, 11, 4, C(kGold, 13));
        c.Circle(x + 16, y + 16, 10, 3, C(kGold, 15));
        break;
      case 5:  // wings
        c.Triangle(x + 16, y + 18, x + 3, y + 6, x + 8, y + 24, kWhiteNo);
        c.Triangle(x + 16, y + 18, x + 29, y + 6, x + 24, y + 24, kWhiteNo);
        c.Line(x + 6, y + 10, x + 13, y + 18, C(r, 12));
        c.Line(x + 26, y + 10, x + 19, y + 18, C(r, 12));
        break;
      case 6:  // scarf
        c.FillRect(x + 6, y + 12, 20, 6, C(r, 8));
        c.FillRect(x + 20, y + 18, 5, 10, C(r, 7));
        for (int i = 7; i < 26; i += 4) c.FillRect(x + i, y + 12, 2, 6, C(r, 11));
        break;
      default:  // mask
        c.Disc(x + 16, y + 16, 12, 6, C(r, 6));
        c.Disc(x + 10, y + 16, 3, 2, kInk);
        c.Disc(x + 22, y + 16, 3, 2, kInk);
        break;
    }
    c.Outline(x, y, 32, 32, C(r, 2));
  }
  return c;
}

// A 640x480 picture: a dithered sky, clouds, a far mountain ridge and near hills.
cCanvas DrawStageBack() {
  cCanvas c(640, 480, 0);
  // Sky: a gradient over four levels, ordered dithering between them.
  static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      // t climbs from 0 at the top to 3 at y = 340 and stays at 3 below.
      const double t = std::min(1.0, y / 340.0) * 3.0;
      const int whole = static_cast<int>(t);
      // The fractional part, scaled to 16, is compared with the 4x4 threshold matrix, so that
      // share of each block takes the next level. At y = 170, t = 1.5 and 8 of every 16 pixels use
      // level 11, the rest level 10.
      const bool up = (t - whole) * 16 > kBayer[y % 4][x % 4];
      c.Put(x, y, C(kBlue, 9 + whole + (up ? 1 : 0)));
    }
  // Clouds.
  for (int k = 0; k < 6; ++k) {
    const double cx = 60 + k * 110 + (k % 2) * 25, cy = 60 + (k % 3) * 45;
    c.Disc(cx, cy, 30, 12, C(kGrey, 14));
    c.Disc(cx - 14, cy - 6, 14, 10, kWhiteNo);
    c.Disc(cx + 12, cy - 9, 16, 12, kWhiteNo);
    // A lighter blue strip along each cloud's underside.
    c.FillRect(static_cast<int>(cx) - 28, static_cast<int>(cy) + 6, 56, 3, C(kBlue, 13));
  }
  // Far mountains and near hills.
  for (int x = 0; x < 640; ++x) {
    // Both ridges are filled from their height to the bottom edge with a 3-px lighter crest. The
    // hills go in after the mountains and cover them, and are darkest below y = 440.
    const double far = 300 - 70 * std::fabs(std::sin(x / 95.0)) - 25 * std::sin(x / 37.0 + 1);
    const double near = 380 - 40 * std::sin(x / 70.0 + 2) - 15 * std::sin(x / 23.0);
    for (int y = static_cast<int>(far); y < 480; ++y) c.Put(x, y, C(kBlue, y < far + 3 ? 13 : 11));
    for (int y = static_cast<int>(near); y < 480; ++y) c.Put(x, y, C(kGreen, y < near + 3 ? 10 : y > 440 ? 6 : 8));
  }
  return c;
}

// A 640x480 picture of dithered sea with wave marks and a compass rose.
cCanvas DrawWorldBack() {
  cCanvas c(640, 480, 0);
  // Open sea: darker towards the edges, dithered between levels, with wave marks.
  static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      const double u = (x - 320) / 320.0, v = (y - 240) / 240.0;
      // t is 2.2 at the centre and falls with squared normalised distance, clamped at 0. At the
      // centre, whole = 2 and 0.2 * 16 = 3.2, so 4 of 16 pixels are level 8 and the rest level 7.
      // The corners reach 0, which is level 5.
      const double t = std::max(0.0, 2.2 - 1.6 * (u * u + v * v));
      const int whole = static_cast<int>(t);
      const bool up = (t - whole) * 16 > kBayer[y % 4][x % 4];
      c.Put(x, y, C(kBlue, 5 + whole + (up ? 1 : 0)));
    }
  // Wave rows are 24 px apart, starting at y = 12. Alternate rows start 20 px later plus a
  // Noise-based jitter, and each mark is an 8-px caret repeated every 40 px.
  for (int y = 12; y < 480; y += 24)
    for (int x = (y / 24) % 2 * 20 + Noise(y, 1, 4) % 12; x < 640; x += 40) {
      c.Line(x, y, x + 3, y - 2, C(kBlue, 11));
      c.Line(x + 4, y - 2, x + 7, y, C(kBlue, 11));
    }
  // A compass rose in the corner.
  const int cx = 580, cy = 420;
  c.Circle(cx, cy, 26, 26, C(kGold, 11));
  c.Triangle(cx, cy - 30, cx - 6, cy, cx + 6, cy, C(kGold, 13));
  c.Triangle(cx, cy + 30, cx - 6, cy, cx + 6, cy, C(kGold, 8));
  c.Triangle(cx - 30, cy, cx, cy - 6, cx, cy + 6, C(kGold, 8));
  c.Triangle(cx + 30, cy, cx, cy - 6, cx, cy + 6, C(kGold, 8));
  c.Text(cx - 2, cy - 44, "N", C(kGold, 14), 1);
  return c;
}

}  // namespace mn::factory
