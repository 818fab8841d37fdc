// World map pictures: map chips (five per 160-pixel row, opaque) and event pictures
// (numbered worlds in the left column, the same places without a number on the right).
#include <cmath>

#include "art/factory_palette.h"
#include "art/sheets.h"

namespace mn::factory {
namespace {

void Grass(cCanvas& c, int x, int y, int ramp, int seed) {
  for (int j = 0; j < 32; ++j)
    for (int i = 0; i < 32; ++i) {
      const int n = Noise(x + i, y + j, seed);
      c.Put(x + i, y + j, C(ramp, n < 20 ? 6 : n > 240 ? 10 : 8));
    }
  for (int k = 0; k < 5; ++k) {
    const int gx = x + 3 + Noise(k, seed, 1) % 26, gy = y + 3 + Noise(seed, k, 2) % 26;
    c.Put(gx, gy, C(ramp, 11));
    c.Put(gx + 1, gy - 1, C(ramp, 11));
    c.Put(gx + 2, gy, C(ramp, 11));
  }
}

void Sea(cCanvas& c, int x, int y, int ramp, int level) {
  c.FillRect(x, y, 32, 32, C(ramp, level));
  for (int row = 0; row < 4; ++row)
    for (int k = 0; k < 2; ++k) {
      const int wx = x + 3 + k * 16 + (row % 2) * 8, wy = y + 5 + row * 8;
      c.Line(wx, wy, wx + 2, wy - 1, C(ramp, level + 3));
      c.Line(wx + 3, wy - 1, wx + 5, wy, C(ramp, level + 3));
    }
}

void Mountain(cCanvas& c, int x, int y, int ground, int rock, int snow) {
  Grass(c, x, y, ground, 5);
  c.Triangle(x + 1, y + 29, x + 16, y + 3, x + 31, y + 29, C(rock, 7));
  c.Triangle(x + 16, y + 3, x + 31, y + 29, x + 20, y + 29, C(rock, 4));
  c.Triangle(x + 11, y + 12, x + 16, y + 3, x + 21, y + 12, C(snow, 14));
  c.Line(x + 1, y + 29, x + 16, y + 3, C(rock, 3));
  c.Line(x + 16, y + 3, x + 31, y + 29, C(rock, 2));
}

void Trees(cCanvas& c, int x, int y, int ground, int leaves, bool pine) {
  Grass(c, x, y, ground, 6);
  for (int k = 0; k < 3; ++k) {
    const int tx = x + 8 + (k % 2) * 14 + (k == 2 ? 4 : 0), ty = y + 9 + (k / 2) * 13;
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

void Path(cCanvas& c, int x, int y, int ground, int road) {
  Grass(c, x, y, ground, 7);
  for (int j = 0; j < 32; ++j)
    for (int i = 9; i < 23; ++i) c.Put(x + i, y + j, C(road, Noise(i, y + j, 3) < 40 ? 9 : 11));
  c.FillRect(x + 9, y, 1, 32, C(road, 7));
  c.FillRect(x + 22, y, 1, 32, C(road, 7));
}

void Sand(cCanvas& c, int x, int y, int ramp) {
  for (int j = 0; j < 32; ++j)
    for (int i = 0; i < 32; ++i)
      c.Put(x + i, y + j, C(ramp, (Noise(x + i, y + j, 9) < 30 ? 10 : 12) - ((i + 2 * j) % 16 == 0 ? 2 : 0)));
}

void Bridge(cCanvas& c, int x, int y) {
  Sea(c, x, y, kBlue, 8);
  c.FillRect(x, y + 6, 32, 20, C(kBrown, 9));
  for (int i = 0; i < 32; i += 4) c.FillRect(x + i, y + 6, 1, 20, C(kBrown, 5));
  c.FillRect(x, y + 5, 32, 2, C(kBrown, 4));
  c.FillRect(x, y + 25, 32, 2, C(kBrown, 4));
}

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

void Wall(cCanvas& c, int x, int y, int ramp) {
  c.FillRect(x, y, 32, 32, C(ramp, 5));
  for (int row = 0; row < 4; ++row)
    for (int k = -1; k < 3; ++k) {
      const int bx = x + k * 12 + (row % 2) * 6;
      for (int j = 0; j < 7; ++j)
        for (int i = 0; i < 11; ++i) {
          if (bx + i < x || bx + i >= x + 32) continue;
          c.Put(bx + i, y + row * 8 + j, C(ramp, j == 0 ? 11 : j == 6 ? 6 : 8));
        }
    }
}

// One chip of theme t: 0 sea, 1 mountain, 2 forest, 3 rock, 4 wall (impassable);
// 5 grass, 6 road, 7 sand, 8 bridge, 9 flowers (passable).
void Chip(cCanvas& c, int x, int y, int kind, int theme) {
  struct cWorldTheme { int m_nGrass, m_nSea, m_nRock, m_nLeaves, m_nRoad, m_nFlower; bool m_bPine; };
  static const cWorldTheme kThemes[] = {
      {kGreen, kBlue, kBrown, kGreen, kGold, kPink, false},   // meadow
      {kGrey, kTeal, 2, kTeal, kGrey, kBlue, true},           // snow
      {kGold, kTeal, kOrange, kLime, kOrange, kRed, false},   // desert
      {kLime, kBlue, kBrown, kOrange, kBrown, kGold, false},  // autumn
      {kPurple, kPurple, kGrey, kTeal, kGrey, kPink, true},   // night
  };
  const cWorldTheme& t = kThemes[theme];
  switch (kind) {
    case 0: Sea(c, x, y, t.m_nSea, 7); break;
    case 1: Mountain(c, x, y, t.m_nGrass, t.m_nRock, kGrey); break;
    case 2: Trees(c, x, y, t.m_nGrass, t.m_nLeaves, t.m_bPine); break;
    case 3:
      Grass(c, x, y, t.m_nGrass, 4);
      c.Disc(x + 11, y + 19, 9, 8, C(t.m_nRock, 5));
      c.Disc(x + 21, y + 14, 8, 9, C(t.m_nRock, 7));
      c.Disc(x + 19, y + 11, 4, 3, C(t.m_nRock, 10));
      c.Outline(x, y, 32, 32, 0);
      break;
    case 4: Wall(c, x, y, t.m_nRock == 2 ? kGrey : t.m_nRock); break;
    case 5: Grass(c, x, y, t.m_nGrass, 1); break;
    case 6: Path(c, x, y, t.m_nGrass, t.m_nRoad); break;
    case 7: Sand(c, x, y, kGold); break;
    case 8: Bridge(c, x, y); break;
    default: Flowers(c, x, y, t.m_nGrass, t.m_nFlower); break;
  }
  // Chips are opaque: nothing may be see-through.
  c.Replace(x, y, 32, 32, 0, C(t.m_nGrass, 5));
}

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

cCanvas DrawWorldChipSheet() {
  cCanvas c(160, 320, 0);
  for (int n = 0; n < 50; ++n) Chip(c, 32 * (n % 5), 32 * (n / 5), n % 10, n / 10);
  return c;
}

cCanvas DrawWorldEventSheet() {
  cCanvas c(64, 320, 0);
  for (int g = 0; g < 10; ++g)
    for (int column = 0; column < 2; ++column) {
      cCanvas t(32, 32, 0);
      const int ramp = column == 0 ? kGrey : kBrown;
      switch (g) {
        case 0:  // a stage spot
          t.Disc(16, 18, 11, 8, C(kGrey, 3));
          t.Disc(16, 16, 11, 8, column == 0 ? C(kRed, 8) : C(kGreen, 8));
          t.Disc(14, 14, 6, 4, column == 0 ? C(kRed, 11) : C(kGreen, 11));
          break;
        case 1: Castle(t, 0, 0, ramp); break;
        case 2:  // tower
          t.Bevel(10, 8, 12, 22, C(ramp, 12), C(ramp, 9), C(ramp, 5));
          t.Triangle(8, 9, 24, 9, 16, 0, C(kBlue, 8));
          t.FillRect(14, 14, 4, 5, C(kBlue, 3));
          break;
        case 3:  // house
          t.Bevel(7, 15, 19, 14, C(kBrown, 12), C(kBrown, 9), C(kBrown, 5));
          t.Triangle(4, 16, 28, 16, 16, 5, C(column == 0 ? kRed : kGrey, 8));
          t.FillRect(14, 21, 5, 8, C(kBrown, 3));
          break;
        case 4:  // cave
          t.Disc(16, 20, 14, 11, C(kGrey, 7));
          t.Disc(16, 23, 7, 7, kInk);
          t.FillRect(9, 23, 15, 7, kInk);
          break;
        case 5:  // flag
          t.FillRect(9, 4, 2, 25, C(kGrey, 12));
          t.Triangle(11, 4, 27, 9, 11, 15, column == 0 ? C(kRed, 9) : C(kGreen, 9));
          t.FillRect(6, 28, 8, 3, C(kGrey, 6));
          break;
        case 6:  // star gate
          t.Circle(16, 16, 13, 13, C(kGold, 11));
          t.Disc(16, 16, 6, 6, C(kGold, 13));
          break;
        case 7:  // ship
          t.Triangle(4, 20, 28, 20, 22, 28, C(kBrown, 7));
          t.FillRect(4, 20, 24, 3, C(kBrown, 9));
          t.FillRect(15, 4, 2, 16, C(kBrown, 5));
          t.Triangle(17, 5, 17, 18, 27, 17, kWhiteNo);
          break;
        case 8:  // gate
          t.Bevel(4, 6, 24, 24, C(kGrey, 12), C(kGrey, 9), C(kGrey, 4));
          t.Disc(16, 19, 7, 7, C(kBrown, 4));
          t.FillRect(9, 19, 15, 11, C(kBrown, 4));
          break;
        default:  // pyramid
          t.Triangle(2, 29, 30, 29, 16, 4, C(kGold, 10));
          t.Triangle(16, 4, 30, 29, 18, 29, C(kGold, 7));
          break;
      }
      if (column == 1) {  // no number: a check shows it is open from the start
        t.Line(19, 24, 22, 28, C(kGreen, 12));
        t.Line(22, 28, 29, 19, C(kGreen, 12));
        t.Line(19, 25, 22, 29, C(kGreen, 12));
        t.Line(22, 29, 29, 20, C(kGreen, 12));
      }
      t.Outline(0, 0, 32, 32, kInk);
      c.Copy(32 * column, 32 * g, t, 0, 0, 32, 32);
    }
  return c;
}

}  // namespace mn::factory
