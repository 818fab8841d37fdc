// Two stay-at-home kinds: a fish for water stages and a snapping plant that waits in
// the ground or on a pipe.
#include "art/chara_parts.h"
#include "art/factory_palette.h"
#include "steps/sheet_layout.h"

namespace mn::factory {

void DrawFish(cCanvas& c, int x, int y, const cCharaScheme& s, int cell) {
  const int by = y + (cell % 4 == 1 ? -1 : cell % 4 == 3 ? 1 : 0) + (cell == kCellJump ? -5 : 0);
  const int tail = cell % 2 ? 2 : -1;
  c.Triangle(x + 22, by + 16, x + 30, by + 9 - tail, x + 30, by + 23 + tail, C(s.m_nMain, 6));
  c.Disc(x + 14, by + 16, 11, 7.5, C(s.m_nMain, 8));
  c.Disc(x + 14, by + 19, 8, 3.5, C(s.m_nSecond, 12));
  c.Triangle(x + 10, by + 9, x + 20, by + 9, x + 17, by + 4, C(s.m_nMain, 6));  // back fin
  c.Triangle(x + 13, by + 18, x + 19, by + 18, x + 17, by + 24, C(s.m_nMain, 6));
  for (int k = 0; k < 3; ++k) c.Line(x + 11 + k * 4, by + 11, x + 13 + k * 4, by + 15, C(s.m_nMain, 6));
  Eye(c, x + 6, by + 13, true);
  const bool bite = cell == kCellAttack1 || cell == kCellAttack2;
  c.FillRect(x + 3, by + 18, bite ? 4 : 3, bite ? 2 : 1, C(kRed, 4));
  c.Disc(x + 9, by + 12, 1.5, 1.2, C(s.m_nMain, 13));
  if (cell == kCellStand || cell == kCellExtra) c.Circle(x + 3, by + 8, 2, 2, C(kTeal, 14));  // a bubble
  c.Outline(x, y, 32, 32, C(s.m_nMain, 1));
}

void DrawPlant(cCanvas& c, int x, int y, const cCharaScheme& s, int cell) {
  // The head rises on the walk cells and opens its jaws to attack.
  const int rise = cell == kCellWalk1 ? 2 : cell == kCellWalk2 ? 4 : cell == kCellWalk3 ? 2 : 0;
  const bool open = cell == kCellAttack1 || cell == kCellAttack2 || cell == kCellWalk2;
  const int hy = y + 11 - rise;
  c.ThickLine(x + 16, y + 31, x + 16, hy + 8, 3, C(kGreen, 7));
  c.Disc(x + 10, y + 26, 5, 2.5, C(kGreen, 9));
  c.Disc(x + 22, y + 25, 5, 2.5, C(kGreen, 8));
  // Jaws: two half discs that part when open.
  const int gap = open ? 3 : 0;
  c.Disc(x + 16, hy - gap, 9, 6, C(s.m_nMain, 8));
  c.Disc(x + 16, hy + 4 + gap, 9, 5, C(s.m_nMain, 7));
  c.FillRect(x + 7, hy + 1 - gap, 19, 2 + 2 * gap, open ? C(kRed, 3) : C(s.m_nMain, 5));
  for (int k = 0; k < 4; ++k) {
    c.Put(x + 9 + k * 4, hy + 1 - gap + 1, kWhiteNo);
    if (open) c.Put(x + 11 + k * 4, hy + 1 + gap, kWhiteNo);
  }
  for (int k = 0; k < 3; ++k) c.Disc(x + 11 + k * 5, hy - 3 - gap, 1.3, 1.3, kWhiteNo);
  if (cell == kCellAttack2) c.Disc(x + 4, hy + 1, 2.5, 2.5, C(kOrange, 12));
  c.Outline(x, y, 32, 32, C(s.m_nMain, 1));
}

}  // namespace mn::factory
