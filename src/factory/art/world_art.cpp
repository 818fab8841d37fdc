// World map pictures: map chips (five per 160-pixel row, opaque) and event pictures
// (numbered worlds in the left column, the same places without a number on the right).
#include <cmath>

#include "art/factory_palette.h"
#include "art/sheets.h"

namespace mn::factory {
namespace {

// Fills the 32x32 chip at (x, y) pixel by pixel from Noise keyed on the absolute pixel position
// and seed, so neighbouring chips drawn with the same seed continue one texture. Values below 20
// get level 6, above 240 level 10, and the rest level 8.
void Grass(cCanvas& c, int x, int y, int ramp, int seed) {
  for (int j = 0; j < 32; ++j)
    for (int i = 0; i < 32; ++i) {
      const int n = Noise(x + i, y + j, seed);
      c.Put(x + i, y + j, C(ramp, n < 20 ? 6 : n > 240 ? 10 : 8));
    }
  // Five small three-pixel tufts shaped like a caret: left, raised middle, right. Their offsets
  // come from Noise keyed only on k and seed, never on x or y, so every chip drawn with one seed
  // puts its tufts in the same places wherever it sits.
  for (int k = 0; k < 5; ++k) {
    const int gx = x + 3 + Noise(k, seed, 1) % 26, gy = y + 3 + Noise(seed, k, 2) % 26;
    c.Put(gx, gy, C(ramp, 11));
    c.Put(gx + 1, gy - 1, C(ramp, 11));
    c.Put(gx + 2, gy, C(ramp, 11));
  }
}

// Flat water at the given level, with eight short wave marks at level + 3; deep and shallow water
// differ only in the level the caller passes.
void Sea(cCanvas& c, int x, int y, int ramp, int level) {
  c.FillRect(x, y, 32, 32, C(ramp, level));
  for (int row = 0; row < 4; ++row)
    for (int k = 0; k < 2; ++k) {
      // Two marks per row, 16 pixels apart, on rows 8 pixels apart from y + 5; odd rows shift 8
      // right so the marks stagger. For example, row 1 with k 1 starts at (x + 27, y + 13).
      const int wx = x + 3 + k * 16 + (row % 2) * 8, wy = y + 5 + row * 8;
      c.Line(wx, wy, wx + 2, wy - 1, C(ramp, level + 3));
      c.Line(wx + 3, wy - 1, wx + 5, wy, C(ramp, level + 3));
    }
}

// Drawn in painter's order on seed-5 grass: the whole peak, a darker right flank over it, a snow
// cap above y + 12, then the two edge lines on top.
void Mountain(cCanvas& c, int x, int y, int ground, int rock, int snow) {
  Grass(c, x, y, ground, 5);
  c.Triangle(x + 1, y + 29, x + 16, y + 3, x + 31, y + 29, C(rock, 7));
  c.Triangle(x + 16, y + 3, x + 31, y + 29, x + 20, y + 29, C(rock, 4));
  c.Triangle(x + 11, y + 12, x + 16, y + 3, x + 21, y + 12, C(snow, 14));
  c.Line(x + 1, y + 29, x + 16, y + 3, C(rock, 3));
  c.Line(x + 16, y + 3, x + 31, y + 29, C(rock, 2));
}

// Grass at seed 6 with three trees; pine picks two stacked triangles and otherwise two overlapping
// discs for the crown.
void Trees(cCanvas& c, int x, int y, int ground, int leaves, bool pine) {
  Grass(c, x, y, ground, 6);
  for (int k = 0; k < 3; ++k) {
    // Trees stand at (x + 8, y + 9), (x + 22, y + 9) and (x + 12, y + 22). k % 2 picks the column,
    // k / 2 the row, and the third tree is nudged 4 right.
    const int tx = x + 8 + (k % 2) * 14 + (k == 2 ? 4 : 0), ty = y + 9 + (k / 2) * 13;
    // The trunk, rows ty + 6 to ty + 10, is drawn before the crown, whose lower edge reaches ty +
    // 7 and hides the trunk's top.
    c.FillRect(tx - 1, ty + 6, 3, 5, C(kBrown, 5));
    if (pine) {
      c.Triangle(tx - 6, ty + 7, tx + 6, ty + 7, tx, ty - 7, C(leaves, 5));
      c.Triangle(tx - 3, ty + 1, tx, ty - 7, tx, ty + 5, C(leaves, 8));
    } else {
      c.Disc(tx + 0.5, ty + 1, 7, 6, C(leaves, 6));
      c.Disc(tx - 1, ty - 1, 4, 3.5, C(leaves, 9));
    }
  }
}

// A road surface that fills the chip, so roads join in every direction.
void Path(cCanvas& c, int x, int y, int ground, int road) {
  (void)ground;
  // Noise is seeded 3 and keyed on absolute position, so the road texture runs on unbroken across
  // neighbouring road chips.
  for (int j = 0; j < 32; ++j)
    for (int i = 0; i < 32; ++i) {
      const int n = Noise(x + i, y + j, 3);
      c.Put(x + i, y + j, C(road, n < 25 ? 8 : n > 235 ? 13 : 11));
    }
  // Four pebbles, each a two-pixel stroke at level 7 with a level-14 pixel above it. Their offsets
  // depend on k and y only, so road chips in the same row share pebble positions.
  for (int k = 0; k < 4; ++k) {
    const int px = x + 4 + Noise(k, y, 5) % 24, py = y + 4 + Noise(y, k, 6) % 24;
    c.FillRect(px, py, 2, 1, C(road, 7));
    c.Put(px, py - 1, C(road, 14));
  }
}

// Two levels from Noise, each lowered by 2 on diagonal stripes where i + 2 * j is a multiple of
// 16, e.g. pixels (0, 0), (14, 1) and (12, 2).
void Sand(cCanvas& c, int x, int y, int ramp) {
  for (int j = 0; j < 32; ++j)
    for (int i = 0; i < 32; ++i)
      c.Put(x + i, y + j, C(ramp, (Noise(x + i, y + j, 9) < 30 ? 10 : 12) - ((i + 2 * j) % 16 == 0 ? 2 : 0)));
}

// Planks over water: the deck covers rows y + 6 to y + 25 with a level-5 seam every 4 pixels. The
// rails are drawn last, at y + 5 and y + 25, so they cover the deck's edge rows.
void Bridge(cCanvas& c, int x, int y) {
  Sea(c, x, y, kBlue, 8);
  c.FillRect(x, y + 6, 32, 20, C(kBrown, 9));
  for (int i = 0; i < 32; i += 4) c.FillRect(x + i, y + 6, 1, 20, C(kBrown, 5));
  c.FillRect(x, y + 5, 32, 2, C(kBrown, 4));
  c.FillRect(x, y + 25, 32, 2, C(kBrown, 4));
}

// Grass at seed 8 with seven four-petal flowers around a kGold centre. Positions come from Noise
// keyed on k and the petals ramp, so each petal colour has one fixed layout shared by all its
// chips.
void Flowers(cCanvas& c, int x, int y, int ground, int petals) {
  Grass(c, x, y, ground, 8);
  for (int k = 0; k < 7; ++k) {
    const int fx = x + 3 + Noise(k, 11, petals) % 26, fy = y + 3 + Noise(11, k, petals) % 26;
    c.Put(fx, fy - 1, C(petals, 11));
    c.Put(fx - 1, fy, C(petals, 11));
    c.Put(fx + 1, fy, C(petals, 11));
    c.Put(fx, fy + 1, C(petals, 11));
    c.Put(fx, fy, C(kGold, 13));
  }
}

// Running-bond bricks, 11x7 on a 12x8 pitch, with odd rows shifted 6. The one-pixel gaps left
// between bricks show the level-5 fill as mortar.
void Wall(cCanvas& c, int x, int y, int ramp) {
  c.FillRect(x, y, 32, 32, C(ramp, 5));
  for (int row = 0; row < 4; ++row)
    for (int k = -1; k < 3; ++k) {
      const int bx = x + k * 12 + (row % 2) * 6;
      for (int j = 0; j < 7; ++j)
        for (int i = 0; i < 11; ++i) {
          if (bx + i < x || bx + i >= x + 32) continue;
          // Each brick has a level-11 top row and a level-6 bottom row around a level-8 body.
          c.Put(bx + i, y + row * 8 + j, C(ramp, j == 0 ? 11 : j == 6 ? 6 : 8));
        }
    }
}

// The ramps each part of a chip uses in one theme. The index into kWorldThemes is the theme number
// Chip takes: 0 meadow, 1 snow, 2 desert, 3 autumn, 4 night.
struct cWorldTheme { int m_nGrass, m_nSea, m_nRock, m_nLeaves, m_nRoad, m_nFlower; bool m_bPine; };
constexpr cWorldTheme kWorldThemes[] = {
    {kGreen, kBlue, kBrown, kGreen, kBrown, kPink, false},  // meadow
    {kGrey, kTeal, 2, kTeal, kGrey, kBlue, true},           // snow
    {kGold, kTeal, kOrange, kLime, kOrange, kRed, false},   // desert
    {kLime, kBlue, kBrown, kOrange, kBrown, kGold, false},  // autumn
    {kPurple, kPurple, kGrey, kTeal, kGrey, kPink, true},   // night
};

// Kinds of chip picture, drawn in a theme.
enum eChipKind { kKindWater, kKindDeepSea, kKindMountain, kKindForest, kKindRocks, kKindGrass,
                 // Values 0..14 double as the picture numbers of the meadow set in
                 // DrawWorldChipSheet, so reordering these names moves pictures on the sheet.
                 kKindRoad, kKindSand, kKindBridge, kKindFlowers, kKindSnow, kKindPaving,
                 kKindFence, kKindHouse, kKindLava, kKindWall };

// Rocky hills: two bare grey peaks with boulders at their feet.
void Rocks(cCanvas& c, int x, int y, const cWorldTheme& t) {
  // Two peaks 12 pixels apart, the second 5 pixels lower. Each gets a level-8 face, a level-5
  // right flank and a short highlight stroke, with two boulders at the feet drawn last.
  Grass(c, x, y, t.m_nGrass, 4);
  for (int k = 0; k < 2; ++k) {
    const int px = x + 10 + k * 12, top = y + 6 + k * 5;
    c.Triangle(px - 9, y + 28, px, top, px + 9, y + 28, C(kGrey, 8));
    c.Triangle(px, top, px + 9, y + 28, px + 2, y + 28, C(kGrey, 5));
    c.Line(px - 3, top + 9, px, top + 5, C(kGrey, 11));
  }
  c.Disc(x + 6, y + 27, 3, 2.5, C(kGrey, 6));
  c.Disc(x + 26, y + 28, 3, 2, C(kGrey, 6));
}

// theme must index kWorldThemes, 0..4. Any kind without its own case, kKindWall included, falls to
// the wall picture in the default branch.
void Chip(cCanvas& c, int x, int y, int kind, int theme) {
  const cWorldTheme& t = kWorldThemes[theme];
  switch (kind) {
    case kKindWater: Sea(c, x, y, t.m_nSea, 8); break;
    // Deep water is the same picture as water, at level 5 instead of 8.
    case kKindDeepSea: Sea(c, x, y, t.m_nSea, 5); break;
    // The mountain's snow cap is always kGrey, whatever the theme.
    case kKindMountain: Mountain(c, x, y, t.m_nGrass, t.m_nRock, kGrey); break;
    case kKindForest: Trees(c, x, y, t.m_nGrass, t.m_nLeaves, t.m_bPine); break;
    case kKindRocks: Rocks(c, x, y, t); break;
    case kKindGrass: Grass(c, x, y, t.m_nGrass, 1); break;
    case kKindRoad: Path(c, x, y, t.m_nGrass, t.m_nRoad); break;
    // Sand and bridge ignore the theme: sand is always kGold, and the bridge always kBlue water
    // with kBrown planks.
    case kKindSand: Sand(c, x, y, kGold); break;
    case kKindBridge: Bridge(c, x, y); break;
    case kKindFlowers: Flowers(c, x, y, t.m_nGrass, t.m_nFlower); break;
    // Mostly kWhiteNo, with flecks from Noise: below 16 a kBlue pixel, below 60 a kGrey one.
    case kKindSnow:
      for (int j = 0; j < 32; ++j)
        for (int i = 0; i < 32; ++i) {
          const int n = Noise(x + i, y + j, 12);
          c.Put(x + i, y + j, n < 16 ? C(kBlue, 13) : n < 60 ? C(kGrey, 14) : kWhiteNo);
        }
      break;
    // Slabs 7 pixels wide on an 8-pixel pitch, so one-pixel level-6 joints show between them. Even
    // rows start 4 left of the chip and odd rows at its edge, which staggers the joints.
    case kKindPaving:
      c.FillRect(x, y, 32, 32, C(kGrey, 6));
      for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
          c.Bevel(x + i * 8 + (j % 2) * 4 - 4, y + j * 8, 7, 7, C(kGrey, 12), C(kGrey, 10), C(kGrey, 7));
      c.Bevel(x + 28, y + 8, 4, 7, C(kGrey, 12), C(kGrey, 10), C(kGrey, 7));
      c.Bevel(x + 28, y + 24, 4, 7, C(kGrey, 12), C(kGrey, 10), C(kGrey, 7));
      break;
    // Posts at x + 2, x + 12 and x + 22, then two rails drawn over them, each with a one-pixel
    // level-11 line along its top.
    case kKindFence:
      Grass(c, x, y, t.m_nGrass, 2);
      for (int i = 2; i < 32; i += 10) c.Bevel(x + i, y + 8, 4, 18, C(kBrown, 12), C(kBrown, 9), C(kBrown, 5));
      c.FillRect(x, y + 11, 32, 3, C(kBrown, 8));
      c.FillRect(x, y + 19, 32, 3, C(kBrown, 8));
      c.FillRect(x, y + 11, 32, 1, C(kBrown, 11));
      c.FillRect(x, y + 19, 32, 1, C(kBrown, 11));
      break;
    // The walls are drawn first; the roof's base at y + 16 overlaps the wall's top row at y + 15,
    // so no gap shows. Door and windows go on last.
    case kKindHouse:
      Grass(c, x, y, t.m_nGrass, 3);
      c.Bevel(x + 5, y + 15, 22, 14, C(kBrown, 13), C(kBrown, 10), C(kBrown, 6));
      c.Triangle(x + 2, y + 16, x + 29, y + 16, x + 16, y + 3, C(kRed, 8));
      c.Line(x + 2, y + 16, x + 16, y + 3, C(kRed, 11));
      c.FillRect(x + 13, y + 21, 6, 8, C(kBrown, 4));
      c.FillRect(x + 7, y + 19, 4, 4, C(kBlue, 11));
      c.FillRect(x + 21, y + 19, 4, 4, C(kBlue, 11));
      break;
    case kKindLava:
      for (int j = 0; j < 32; ++j)
        for (int i = 0; i < 32; ++i) {
          // v is a sum of a sine and a cosine, so it lies in -2..2. Above 1.2 gives gold crests,
          // above 0.3 orange flow, and the rest red troughs. i and j are chip-local, so every lava
          // chip draws the same pattern.
          const double v = std::sin((i + 3 * std::sin(j / 4.0)) / 3.0) + std::cos((j + 2 * std::sin(i / 5.0)) / 3.5);
          c.Put(x + i, y + j, v > 1.2 ? C(kGold, 13) : v > 0.3 ? C(kOrange, 10) : C(kRed, 7));
        }
      break;
    // A rock ramp of 2 is drawn as kGrey for walls; any other rock ramp is used as it stands.
    default: Wall(c, x, y, t.m_nRock == 2 ? kGrey : t.m_nRock); break;
  }
  // Chips are opaque: nothing may be see-through.
  c.Replace(x, y, 32, 32, 0, C(t.m_nGrass, 5));
}

// A keep with three towers 10 pixels apart, each with a kRed roof, and an arched door made of a
// disc over a rectangle. Only the stone follows ramp.
void Castle(cCanvas& c, int x, int y, int ramp) {
  c.Bevel(x + 5, y + 12, 22, 17, C(ramp, 12), C(ramp, 9), C(ramp, 5));
  for (int k = 0; k < 3; ++k) {
    c.Bevel(x + 3 + k * 10, y + 7, 6, 9, C(ramp, 12), C(ramp, 9), C(ramp, 5));
    c.Triangle(x + 2 + k * 10, y + 7, x + 9 + k * 10, y + 7, x + 5 + k * 10, y + 1, C(kRed, 8));
  }
  c.Disc(x + 16, y + 23, 4, 4, C(kBrown, 3));
  c.FillRect(x + 12, y + 23, 9, 6, C(kBrown, 3));
}

}  // namespace

// A 160x320 sheet holds 5 by 10 chips of 32 pixels, 50 pictures in all. Picture n sits at column n
// % 5 and row n / 5, e.g. picture 47 at (64, 288).
cCanvas DrawWorldChipSheet() {
  cCanvas c(160, 320, 0);
  // Pictures 0..14: the meadow set with its special places; 15..46: eight kinds in each
  // of the snow, desert, autumn and night themes; 47..49: walls, ice and a swamp.
  for (int n = 0; n < 15; ++n) Chip(c, 32 * (n % 5), 32 * (n / 5), n, 0);
  // The themed block cycles through these eight kinds with k % 8 and steps the theme with 1 + k /
  // 8. For example, k 9 is a desert mountain at picture 24.
  static const int kThemed[] = {kKindWater, kKindMountain, kKindForest, kKindRocks,
                                kKindGrass, kKindRoad, kKindBridge, kKindFlowers};
  for (int k = 0; k < 32; ++k) {
    const int n = 15 + k;
    Chip(c, 32 * (n % 5), 32 * (n / 5), kThemed[k % 8], 1 + k / 8);
  }
  // Picture 47 is a meadow wall.
  Chip(c, 32 * (47 % 5), 32 * (47 / 5), kKindWall, 0);
  // Picture 48 is ice: a snow-theme snow chip that Recolour then reworks with kTeal. The Recolour
  // call must follow its Chip call, since it works on pixels already in the cell.
  Chip(c, 32 * (48 % 5), 32 * (48 / 5), kKindSnow, 1);
  c.Recolour(32 * (48 % 5), 32 * (48 / 5), 32, 32, kTeal, 0);
  // Picture 49 is the swamp: autumn water passed through Recolour with kLime and -3.
  Chip(c, 32 * (49 % 5), 32 * (49 / 5), kKindWater, 3);
  c.Recolour(32 * (49 % 5), 32 * (49 / 5), 32, 32, kLime, -3);
  return c;
}

// A 64x320 sheet of ten rows with two columns. Each picture is drawn on a fresh 32x32 canvas t,
// outlined in kInk, then copied to (32 * column, 32 * g).
cCanvas DrawWorldEventSheet() {
  cCanvas c(64, 320, 0);
  for (int g = 0; g < 10; ++g)
    for (int column = 0; column < 2; ++column) {
      cCanvas t(32, 32, 0);
      // Only the castle and the tower use ramp: grey stone on the left, brown on the right. The
      // stage spot and the village pick their colours by column themselves, and the rest differ
      // only by the check mark.
      const int ramp = column == 0 ? kGrey : kBrown;
      // The cases are listed out of order (8 before 7), so go by the case label; g 9 falls to the
      // pyramid in the default branch.
      switch (g) {
        case 0:  // a stage spot
          t.Disc(16, 18, 11, 8, C(kGrey, 3));
          t.Disc(16, 16, 11, 8, column == 0 ? C(kRed, 8) : C(kGreen, 8));
          t.Disc(14, 14, 6, 4, column == 0 ? C(kRed, 11) : C(kGreen, 11));
          break;
        case 1: Castle(t, 0, 0, ramp); break;
        case 2:  // village: two houses
          for (int k = 0; k < 2; ++k) {
            // The second house sits 13 pixels right and 6 pixels lower than the first, so the two
            // overlap.
            const int hx = k * 13, hy = k == 0 ? 4 : 10;
            t.Bevel(hx + 4, hy + 10, 13, 10, C(kBrown, 12), C(kBrown, 9), C(kBrown, 5));
            t.Triangle(hx + 2, hy + 11, hx + 19, hy + 11, hx + 10, hy + 2, C(column == 0 ? kRed : kGrey, 8));
            t.FillRect(hx + 9, hy + 14, 3, 6, C(kBrown, 3));
          }
          break;
        case 3:  // cave
          t.Disc(16, 20, 14, 11, C(kGrey, 7));
          // The cave mouth is a kInk disc with a rectangle below it, an arch open at the bottom.
          t.Disc(16, 23, 7, 7, kInk);
          t.FillRect(9, 23, 15, 7, kInk);
          break;
        case 4:  // tower
          t.Bevel(10, 8, 12, 22, C(ramp, 12), C(ramp, 9), C(ramp, 5));
          t.Triangle(8, 9, 24, 9, 16, 0, C(kBlue, 8));
          t.FillRect(14, 14, 4, 5, C(kBlue, 3));
          break;
        case 5:  // a waypoint on a road: a signpost
          t.FillRect(15, 8, 3, 21, C(kBrown, 7));
          t.Bevel(6, 6, 20, 7, C(kBrown, 13), C(kBrown, 10), C(kBrown, 5));
          t.Triangle(26, 6, 26, 12, 30, 9, C(kBrown, 10));
          t.FillRect(10, 9, 11, 1, C(kBrown, 5));
          break;
        case 6:  // gate
          t.Bevel(4, 6, 24, 24, C(kGrey, 12), C(kGrey, 9), C(kGrey, 4));
          t.Disc(16, 19, 7, 7, C(kBrown, 4));
          t.FillRect(9, 19, 15, 11, C(kBrown, 4));
          break;
        case 8:  // star gate
          t.Circle(16, 16, 13, 13, C(kGold, 11));
          t.Disc(16, 16, 6, 6, C(kGold, 13));
          break;
        case 7:  // ship
          t.Triangle(4, 20, 28, 20, 22, 28, C(kBrown, 7));
          t.FillRect(4, 20, 24, 3, C(kBrown, 9));
          t.FillRect(15, 4, 2, 16, C(kBrown, 5));
          t.Triangle(17, 5, 17, 18, 27, 17, kWhiteNo);
          break;
        default:  // pyramid
          t.Triangle(2, 29, 30, 29, 16, 4, C(kGold, 10));
          t.Triangle(16, 4, 30, 29, 18, 29, C(kGold, 7));
          break;
      }
      // Each line is drawn twice, one pixel apart, so the check in the lower right corner is two
      // pixels thick.
      if (column == 1) {  // no number: a check shows it is open from the start
        t.Line(19, 24, 22, 28, C(kGreen, 12));
        t.Line(22, 28, 29, 19, C(kGreen, 12));
        t.Line(19, 25, 22, 29, C(kGreen, 12));
        t.Line(22, 29, 29, 20, C(kGreen, 12));
      }
      // The outline goes on after everything else, so the border stays on top of any picture that
      // reaches the edge.
      t.Outline(0, 0, 32, 32, kInk);
      c.Copy(32 * column, 32 * g, t, 0, 0, 32, 32);
    }
  return c;
}

}  // namespace mn::factory
