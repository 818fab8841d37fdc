// The block sheet: basic blocks in the first column, then one column per scenery theme
// (ground with edges, bricks, platforms, pillars, walls, decorations, hazards).
#include <cmath>

#include "art/factory_palette.h"
#include "art/sheets.h"
#include "steps/sheet_layout.h"

namespace mn::factory {
namespace {

// Colours of one scenery theme as ramp numbers, except m_nSoil, which is a level: Ground hands it
// to Soil as the speckle base and derives the side rims from it (m_nSoil - 4 outside, m_nSoil - 2
// inside).
struct cTheme {
  int m_nTop;     // grass / snow / sand
  int m_nGround;  // soil
  int m_nSoil;    // the soil's middle level
  int m_nBrick;
  int m_nAccent;
};
// One entry per theme column: DrawBlockSheet gives column n the entry (n - 1) % 9, so the nine
// themes repeat when there are more than nine theme columns.
constexpr cTheme kThemes[] = {
    {kGreen, kBrown, 6, kOrange, kPink},  // grassland
    {kGold, kBrown, 9, kOrange, kTeal},   // desert
    {kGrey, 2, 9, kBlue, kTeal},          // snow over steel-blue rock
    {kTeal, kPurple, 4, kPurple, kPink},  // cave
    {kGrey, kGrey, 7, kGrey, kRed},       // castle
    {kLime, kBrown, 5, kBrown, kGold},    // forest
    {kRed, kBrown, 3, kRed, kGold},       // volcano
    {kPink, kGrey, 12, kPink, kGold},     // sky
    {kTeal, kBlue, 5, kTeal, kLime},      // sea floor
};

// Soft patches of three shades with a few single dark and light grains.
void Speckle(cCanvas& c, int x, int y, int w, int h, int ramp, int base, int seed) {
  // Every pixel takes base, one below or one above from a coarse noise value: patch is shared by
  // cells of 4 x 3 pixels, and every other band of three rows shifts by two pixels so the cells
  // stagger. Values under 70 darken by one, values over 200 lighten by one.
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) {
      const int patch = Noise((i + (j / 3) % 2 * 2) / 4, j / 3, seed);
      int level = base + (patch < 70 ? -1 : patch > 200 ? 1 : 0);
      // A second noise value at full resolution overrides the patch level with rare grains three
      // levels off base: under 10 dark, over 250 light.
      const int grain = Noise(i, j, seed + 1);
      if (grain < 10) level = base - 3;
      else if (grain > 250) level = base + 3;
      c.Put(i, j, C(ramp, level));
    }
}

// Speckled ground plus three pebbles; base defaults to 6, but Ground passes the theme's m_nSoil.
void Soil(cCanvas& c, int x, int y, int w, int h, int ramp, int seed, int base = 6) {
  Speckle(c, x, y, w, h, ramp, base, seed);
  // A few pebbles.
  for (int k = 0; k < 3; ++k) {
    // Pebbles stay 3 pixels inside each side. std::max(1, ...) keeps the modulus at least 1, so a
    // box 6 pixels wide or less takes no remainder by zero; the remainder is then 0 and the pebble
    // sits at x + 3.
    const int px = x + 3 + Noise(k, seed, 7) % std::max(1, w - 6);
    const int py = y + 3 + Noise(seed, k, 9) % std::max(1, h - 6);
    // The light disc and the dark pixel under it give each pebble a highlight and a shadow.
    c.Disc(px + 0.5, py + 0.5, 1.6, 1.2, C(ramp, base + 3));
    c.Put(px, py + 1, C(ramp, base - 3));
  }
}

// Grass / snow / sand along the top with a wavy lower edge.
void TopLayer(cCanvas& c, int x, int y, int ramp, int seed) {
  // Always 32 columns, one tile wide. Each column's strip is 6 to 8 rows deep, with noise taken on
  // x + i, so neighbouring tiles get different lower edges.
  for (int i = 0; i < 32; ++i) {
    const int depth = 6 + (Noise(x + i, seed, 3) % 3);
    // Row 0 takes level 12, row 1 level 10, the strip's last row 5 and the rows between 8; for
    // depth 6 that is 12, 10, 8, 8, 8, 5.
    for (int j = 0; j < depth; ++j) c.Put(x + i, y + j, C(ramp, j == 0 ? 12 : j < 2 ? 10 : j == depth - 1 ? 5 : 8));
    // Some columns hang one more dark pixel under the strip, which roughens the edge further.
    if (Noise(x + i, y, seed) < 70) c.Put(x + i, y + depth, C(ramp, 5));
  }
  // Light specks at columns 1, 6, 11, 16, 21, 26 and 31 of row 1.
  for (int i = 1; i < 32; i += 5) c.Put(x + i, y + 1, C(ramp, 14));
}

// One 32 x 32 ground tile: soil, then the top layer when top, then a side rim for edge -1 or 1.
// With edge 0 both sides stay open so tiles join in a row. The top layer is drawn before the rim
// so the rim can cut into it.
void Ground(cCanvas& c, int x, int y, const cTheme& t, bool top, int edge, int seed) {
  Soil(c, x, y, 32, 32, t.m_nGround, seed, t.m_nSoil);
  if (top) TopLayer(c, x, y, t.m_nTop, seed);
  // Edges: -1 left, 1 right; the side gets a dark rim and the top corner is rounded.
  if (edge != 0) {
    // ex is the outermost column and step points one column inward: x with +1 on the left, x + 31
    // with -1 on the right.
    const int ex = edge < 0 ? x : x + 31;
    const int step = edge < 0 ? 1 : -1;
    for (int j = 0; j < 32; ++j) {
      c.Put(ex, y + j, C(t.m_nGround, t.m_nSoil - 4));
      // In rows 0 to 6, where the top layer lies, the inner rim column takes the top ramp at level
      // 7 when top; below that, soil two levels darker.
      c.Put(ex + step, y + j, C(top && j < 7 ? t.m_nTop : t.m_nGround, top && j < 7 ? 7 : t.m_nSoil - 2));
    }
    // Clearing these three corner pixels to 0 makes them see-through, which rounds the top outer
    // corner.
    if (top) {
      c.Put(ex, y, 0);
      c.Put(ex, y + 1, 0);
      c.Put(ex + step, y, 0);
    }
  }
}

void Bricks(cCanvas& c, int x, int y, int ramp, int base) {
  c.FillRect(x, y, 32, 32, C(ramp, base - 3));
  // Four courses of 8 rows; bricks are 15 x 7 on 16 x 8 steps, so the base - 3 fill shows as one
  // pixel of mortar right of and below every brick.
  for (int row = 0; row < 4; ++row) {
    const int off = row % 2 ? 8 : 0;
    // b starts at -1 so the half brick cut off at the left of a shifted course still appears; the
    // px test skips its pixels outside the tile. Example: course 1 (off 8) puts bricks at x - 8, x
    // + 8 and x + 24, of which x to x + 6 and x + 24 to x + 31 show.
    for (int b = -1; b < 2; ++b) {
      const int bx = x + off + b * 16, by = y + row * 8;
      for (int j = 0; j < 7; ++j)
        for (int i = 0; i < 15; ++i) {
          const int px = bx + i;
          if (px < x || px >= x + 32) continue;
          int level = base;
          // Top and left edges are lit; the bottom and right test comes after, so the top-right
          // and bottom-left corners take the dark level.
          if (j == 0 || i == 0) level = base + 3;
          if (j == 6 || i == 14) level = base - 2;
          // Noise seeded with the ramp darkens scattered pixels by one more level.
          if (Noise(px, by + j, ramp) < 25) level -= 1;
          c.Put(px, by + j, C(ramp, level));
        }
    }
  }
}

// Two nested bevels make a double frame around a raised face one level above base, ringed one
// level below it; each rivet near a corner (at 5 or 26 on either axis) pairs a bright pixel with a
// dark one down and to the right.
void SolidBlock(cCanvas& c, int x, int y, int ramp, int base) {
  c.Bevel(x, y, 32, 32, C(ramp, base + 4), C(ramp, base), C(ramp, base - 4));
  c.Bevel(x + 1, y + 1, 30, 30, C(ramp, base + 3), C(ramp, base), C(ramp, base - 3));
  c.FillRect(x + 4, y + 4, 24, 24, C(ramp, base + 1));
  c.Rect(x + 4, y + 4, 24, 24, C(ramp, base - 1));
  for (int k = 0; k < 4; ++k) {
    const int rx = x + (k % 2 ? 26 : 5), ry = y + (k / 2 ? 26 : 5);
    c.Put(rx, ry, C(ramp, base + 5));
    c.Put(rx + 1, ry + 1, C(ramp, base - 4));
  }
}

// A 10-row board with seams every 8 pixels from column 7 and a lighter line along row 2; the two
// brackets reach row 15, and rows 16 to 31 are not drawn.
void Platform(cCanvas& c, int x, int y, int ramp) {
  c.Bevel(x, y, 32, 10, C(ramp, 11), C(ramp, 8), C(ramp, 3));
  for (int i = 7; i < 32; i += 8) c.FillRect(x + i, y + 2, 1, 6, C(ramp, 5));
  c.FillRect(x + 1, y + 2, 30, 1, C(ramp, 10));
  // Brackets under the board.
  c.Triangle(x + 3, y + 10, x + 9, y + 10, x + 3, y + 15, C(ramp, 4));
  c.Triangle(x + 28, y + 10, x + 22, y + 10, x + 28, y + 15, C(ramp, 4));
}

// Two rails at 5 and 24, each lit on its left column and shaded on its right, with four 3-row
// rungs every 8 rows from row 3 between them.
void Ladder(cCanvas& c, int x, int y, int ramp) {
  for (int side : {5, 24}) {
    c.FillRect(x + side, y, 3, 32, C(ramp, 7));
    c.FillRect(x + side, y, 1, 32, C(ramp, 10));
    c.FillRect(x + side + 2, y, 1, 32, C(ramp, 4));
  }
  for (int r = 3; r < 32; r += 8) {
    c.FillRect(x + 8, y + r, 16, 3, C(ramp, 8));
    c.FillRect(x + 8, y + r, 16, 1, C(ramp, 11));
    c.FillRect(x + 8, y + r + 2, 16, 1, C(ramp, 4));
  }
}

// Four spikes 8 pixels apart rise from the base at row 26 to tips at row 8, each with a bright
// centre line and a shade line down its right side.
void Spikes(cCanvas& c, int x, int y, int ramp) {
  c.FillRect(x, y + 26, 32, 6, C(ramp, 4));
  c.FillRect(x, y + 26, 32, 1, C(ramp, 8));
  for (int k = 0; k < 4; ++k) {
    const int sx = x + k * 8;
    c.Triangle(sx, y + 26, sx + 7, y + 26, sx + 4, y + 8, C(ramp, 9));
    c.Line(sx + 4, y + 9, sx + 4, y + 25, C(ramp, 13));
    c.Line(sx + 5, y + 12, sx + 7, y + 25, C(ramp, 5));
  }
}

// The used block draws the same bevel in darker levels and lays a dither over the face instead of
// the mark.
void Question(cCanvas& c, int x, int y, int ramp, bool used) {
  c.Bevel(x, y, 32, 32, C(ramp, used ? 7 : 13), C(ramp, used ? 5 : 10), C(ramp, used ? 2 : 4));
  c.Rect(x + 1, y + 1, 30, 30, C(ramp, used ? 4 : 7));
  for (int k = 0; k < 4; ++k) c.Put(x + (k % 2 ? 28 : 3), y + (k / 2 ? 28 : 3), C(ramp, 3));
  if (!used) {
    // A question mark, 5 x 7 cells of 2 pixels, with a drop shadow.
    static const char* const kMark[] = {".###.", "#...#", "....#", "..##.", "..#..", ".....", "..#.."};
    // Pass 0 draws the shadow one pixel right and down in dark brown, pass 1 the mark in white on
    // top; the mark spans 10 x 14 pixels from (x + 11, y + 9).
    for (int pass = 0; pass < 2; ++pass)
      for (int j = 0; j < 7; ++j)
        for (int i = 0; i < 5; ++i)
          if (kMark[j][i] == '#')
            c.FillRect(x + 11 + 2 * i + (pass == 0 ? 1 : 0), y + 9 + 2 * j + (pass == 0 ? 1 : 0), 2, 2,
                       pass == 0 ? C(kBrown, 3) : kWhiteNo);
  } else {
    c.Dither(x + 4, y + 4, 24, 24, C(ramp, 4));
  }
}

void Water(cCanvas& c, int x, int y, bool surface, int ramp, int baseLevel) {
  for (int j = 0; j < 32; ++j)
    for (int i = 0; i < 32; ++i) {
      // Diagonal bands repeat every 12 pixels, skewed by a coarse noise term; phase 0 is two
      // levels lighter, phases 1 and 2 one lighter, and every 12 rows down the water is one level
      // darker (j / 12 is 0, 1 or 2).
      const int wave = (i + j / 2 + (Noise(i / 4, j / 3, ramp) >> 6)) % 12;
      c.Put(x + i, y + j, C(ramp, baseLevel + (wave == 0 ? 2 : wave < 3 ? 1 : 0) - j / 12));
    }
  if (surface) {
    for (int i = 0; i < 32; ++i) {
      // h follows a triangle wave of period 16: 0, 0, 0, 1, 1, 1, 2, 2 over the first eight
      // columns and 2, 2, 1, 1, 1, 0, 0, 0 over the next. The top 3 + h rows are cleared to
      // see-through, and the row just under them gets a bright crest.
      const int h = (i % 16) < 8 ? (i % 8) / 3 : (7 - i % 8) / 3;
      c.FillRect(x + i, y, 1, 3 + h, 0);
      c.Put(x + i, y + 3 + h, C(ramp, baseLevel + 5));
    }
  }
}

// Three overlapping discs on a bar, a blue underside and a white highlight; the outline then rings
// everything drawn in the tile.
void Cloud(cCanvas& c, int x, int y) {
  c.Disc(x + 9, y + 18, 8, 7, C(kGrey, 12));
  c.Disc(x + 18, y + 13, 10, 9, C(kGrey, 14));
  c.Disc(x + 25, y + 19, 7, 6, C(kGrey, 13));
  c.FillRect(x + 4, y + 19, 26, 6, C(kGrey, 13));
  c.FillRect(x + 4, y + 24, 26, 2, C(kBlue, 11));
  c.Disc(x + 16, y + 10, 4, 3, kWhiteNo);
  c.Outline(x, y, 32, 32, C(kBlue, 9));
}

void Crate(cCanvas& c, int x, int y, int ramp) {
  c.Bevel(x, y, 32, 32, C(ramp, 11), C(ramp, 8), C(ramp, 3));
  c.Rect(x + 2, y + 2, 28, 28, C(ramp, 5));
  // Planks every 6 rows from row 3, then a lighter and a darker diagonal cross the face as braces.
  for (int j = 3; j < 29; j += 6) c.FillRect(x + 3, y + j, 26, 1, C(ramp, 6));
  c.ThickLine(x + 4, y + 4, x + 27, y + 27, 2, C(ramp, 10));
  c.ThickLine(x + 4, y + 27, x + 27, y + 4, 2, C(ramp, 6));
}

void Ice(cCanvas& c, int x, int y) {
  c.Bevel(x, y, 32, 32, kWhiteNo, C(kTeal, 12), C(kBlue, 8));
  c.Line(x + 5, y + 24, x + 13, y + 6, C(kTeal, 15));
  c.Line(x + 9, y + 27, x + 23, y + 9, kWhiteNo);
  c.Line(x + 20, y + 27, x + 26, y + 17, C(kTeal, 14));
  c.Rect(x + 1, y + 1, 30, 30, C(kTeal, 14));
}

void Pillar(cCanvas& c, int x, int y, int ramp, bool top) {
  c.FillRect(x + 6, y, 20, 32, C(ramp, 8));
  for (int i = 8; i < 25; i += 4) c.FillRect(x + i, y, 1, 32, C(ramp, 5));
  c.FillRect(x + 6, y, 2, 32, C(ramp, 11));
  c.FillRect(x + 24, y, 2, 32, C(ramp, 4));
  if (top) {
    c.Bevel(x + 2, y, 28, 6, C(ramp, 12), C(ramp, 9), C(ramp, 4));
    c.Bevel(x + 4, y + 6, 24, 3, C(ramp, 11), C(ramp, 8), C(ramp, 4));
  }
}

// Bricks at base 4, then every ramp colour in the tile keeps its ramp and moves one level down, so
// the wall is darker than the foreground bricks.
void BackWall(cCanvas& c, int x, int y, int ramp) {
  Bricks(c, x, y, ramp, 4);
  c.Recolour(x, y, 32, 32, -1, -1);
}

// On the back wall: a dark arch of disc and rectangle with a lighter pane inside, a cross of bars
// in the wall's ramp and a lighter sill at row 27.
void Window(cCanvas& c, int x, int y, int ramp) {
  BackWall(c, x, y, ramp);
  c.Disc(x + 16, y + 12, 8, 8, C(kBlue, 2));
  c.FillRect(x + 8, y + 12, 17, 16, C(kBlue, 2));
  c.Disc(x + 16, y + 12, 6, 6, C(kBlue, 5));
  c.FillRect(x + 10, y + 12, 13, 14, C(kBlue, 5));
  c.FillRect(x + 15, y + 6, 2, 20, C(ramp, 3));
  c.FillRect(x + 10, y + 16, 13, 2, C(ramp, 3));
  c.FillRect(x + 7, y + 27, 19, 2, C(ramp, 10));
}

void Bush(cCanvas& c, int x, int y, int ramp, int accent) {
  c.Disc(x + 9, y + 22, 8, 8, C(ramp, 6));
  c.Disc(x + 22, y + 22, 9, 8, C(ramp, 6));
  c.Disc(x + 16, y + 16, 9, 9, C(ramp, 8));
  c.FillRect(x + 2, y + 24, 28, 8, C(ramp, 6));
  c.Disc(x + 13, y + 12, 4, 3, C(ramp, 11));
  for (int k = 0; k < 4; ++k) c.Disc(x + 7 + k * 6, y + 18 + (k % 2) * 6, 1.5, 1.5, C(accent, 12));
  c.Outline(x, y, 32, 32, C(ramp, 2));
}

// v is a sum of two wavy terms and lies within -2 to 2: above 1.2 gives gold, above 0.3 orange,
// otherwise red that darkens once every 12 rows down.
void Lava(cCanvas& c, int x, int y) {
  for (int j = 0; j < 32; ++j)
    for (int i = 0; i < 32; ++i) {
      const double v = std::sin((i + 3 * std::sin(j / 4.0)) / 3.0) + std::cos((j + 2 * std::sin(i / 5.0)) / 3.5);
      c.Put(x + i, y + j, v > 1.2 ? C(kGold, 13) : v > 0.3 ? C(kOrange, 10) : C(kRed, 8 - j / 12));
    }
  // The crust along the top sits on row 0 for four columns, then on row 1 for four.
  for (int i = 0; i < 32; ++i) c.Put(x + i, y + (i % 8 < 4 ? 0 : 1), C(kGold, 14));
}

// Fills rows 0 to 14 of one column: rows 0 to 2 are topped ground with left, no and right edge,
// rows 3 to 5 the same without the top layer, seeded with column + 20 so they speckle differently.
void Theme(cCanvas& c, int column, const cTheme& t) {
  const int x = column * 32;
  auto y = [](int row) { return row * 32; };
  Ground(c, x, y(0), t, true, -1, column);
  Ground(c, x, y(1), t, true, 0, column);
  Ground(c, x, y(2), t, true, 1, column);
  Ground(c, x, y(3), t, false, -1, column + 20);
  Ground(c, x, y(4), t, false, 0, column + 20);
  Ground(c, x, y(5), t, false, 1, column + 20);
  Bricks(c, x, y(6), t.m_nBrick, 8);
  SolidBlock(c, x, y(7), t.m_nBrick, 8);
  Platform(c, x, y(8), t.m_nGround);
  Pillar(c, x, y(9), t.m_nBrick, true);
  Pillar(c, x, y(10), t.m_nBrick, false);
  BackWall(c, x, y(11), t.m_nGround);
  Window(c, x, y(12), t.m_nGround);
  // Themes whose top ramp is grey take a teal bush, and grey bricks give blue spikes.
  Bush(c, x, y(13), t.m_nTop == kGrey ? kTeal : t.m_nTop, t.m_nAccent);
  Spikes(c, x, y(14), t.m_nBrick == kGrey ? kBlue : t.m_nBrick);
}

}  // namespace

// 480 pixels tall, the 15 rows Theme fills. Column 0 holds the basic blocks at the rows of the
// kBlock constants, each in fixed ramps rather than a theme's; every other column gets a theme.
cCanvas DrawBlockSheet() {
  cCanvas c(32 * kBlockColumns, 480, 0);
  const cTheme grass = kThemes[0];
  // Seeds 1 and 2 keep these two tiles apart from the theme columns, whose seeds are the column
  // number and column + 20.
  Ground(c, 0, kBlockGround * 32, grass, true, 0, 1);
  Ground(c, 0, kBlockDirt * 32, grass, false, 0, 2);
  Bricks(c, 0, kBlockBrick * 32, kOrange, 8);
  SolidBlock(c, 0, kBlockStone * 32, kGrey, 9);
  Platform(c, 0, kBlockPlatform * 32, kBrown);
  Ladder(c, 0, kBlockLadder * 32, kBrown);
  Question(c, 0, kBlockQuestion * 32, kGold, false);
  Question(c, 0, kBlockUsed * 32, kBrown, true);
  Spikes(c, 0, kBlockSpikes * 32, kGrey);
  Ice(c, 0, kBlockIce * 32);
  Water(c, 0, kBlockWater * 32, true, kBlue, 8);
  Lava(c, 0, kBlockLava * 32);
  Cloud(c, 0, kBlockCloud * 32);
  Crate(c, 0, kBlockCrate * 32, kBrown);
  for (int column = 1; column < kBlockColumns; ++column)
    Theme(c, column, kThemes[(column - 1) % 9]);
  return c;
}

}  // namespace mn::factory
