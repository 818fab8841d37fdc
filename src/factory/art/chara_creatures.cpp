// Creatures: slimes that hop, critters that walk, birds and bats that fly, robots that
// shoot, ghosts that float, and the big boss. Each faces left.
#include <cmath>

#include "art/chara_parts.h"
#include "art/factory_palette.h"
#include "steps/sheet_layout.h"

namespace mn::factory {
namespace {

// Walking cells are the range kCellWalk1 to kCellWalk3; the step formulas below take the offset
// into that range.
bool Walking(int cell) { return cell >= kCellWalk1 && cell <= kCellWalk3; }
bool Attacking(int cell) { return cell == kCellAttack1 || cell == kCellAttack2; }

}  // namespace

// Each pose sets the body's radii and its lift off the ground; standing and any unlisted cell keep
// 11 x 8 on the ground.
void DrawSlime(cCanvas& c, int x, int y, const cCharaScheme& s, int cell) {
  double rx = 11, ry = 8, lift = 0;
  switch (cell) {
    case kCellWalk1: rx = 12.5; ry = 6.5; break;
    case kCellWalk2: rx = 10; ry = 9; break;
    case kCellWalk3: rx = 11.5; ry = 7.5; break;
    case kCellJump: rx = 8; ry = 11; lift = 5; break;
    case kCellFall: rx = 9.5; ry = 9.5; lift = 3; break;
    case kCellAttack1: rx = 13; ry = 6; break;
    case kCellAttack2: rx = 9; ry = 12; break;
    case kCellFly1: case kCellFly2: lift = cell == kCellFly1 ? 6 : 4; break;
    case kCellExtra: rx = 14; ry = 5; break;
    default: break;
  }
  // base is the bottom line, raised by lift. Default pose: base y + 30, cy y + 22; the body disc
  // is centred at y + 24 with vertical radius 10, reaching y + 34, and the following clear cuts it
  // off below base.
  const double cx = x + 16, base = y + 30 - lift;
  const double cy = base - ry;
  c.Disc(cx, cy + 2, rx, ry + 2, C(s.m_nMain, 7));
  c.FillRect(x, static_cast<int>(base) + 1, 32, 4, 0);  // flat bottom
  // The inner disc, offset right and down and one level lighter, leaves a darker rim on the left
  // and top; the small disc and white pixel at upper left make the shine.
  c.Disc(cx + 2, cy + 3, rx - 3, ry - 1, C(s.m_nMain, 8));
  c.Disc(cx - rx / 2, cy - ry / 3, 2.5, 2, C(s.m_nMain, 13));
  c.Put(static_cast<int>(cx - rx / 2) - 1, static_cast<int>(cy - ry / 3) - 1, kWhiteNo);
  const int ey = static_cast<int>(cy);
  // Both eyes sit left of centre (6 and 1 pixels), so the face looks left.
  Eye(c, static_cast<int>(cx) - 6, ey, true);
  Eye(c, static_cast<int>(cx) - 1, ey, true);
  // Attack poses open a red mouth under the eyes.
  if (Attacking(cell)) c.Disc(cx - 4, ey + 5, 3, 2, C(kRed, 4));
  if (cell == kCellFly1 || cell == kCellFly2) {
    // Flying poses add a grey wing on the back, its tip 6 pixels higher in kCellFly1 than in
    // kCellFly2.
    const int wy = cell == kCellFly1 ? -6 : 0;
    c.Triangle(static_cast<int>(cx) + 4, ey - 2, static_cast<int>(cx) + 14, ey - 6 + wy, static_cast<int>(cx) + 10, ey + 3, C(kGrey, 14));
  }
  // The outline comes last so it rings every shape drawn in the cell.
  c.Outline(x, y, 32, 32, C(s.m_nMain, 2));
}

void DrawCritter(cCanvas& c, int x, int y, const cCharaScheme& s, int cell) {
  const int step = Walking(cell) ? cell - kCellWalk1 - 1 : 0;  // -1, 0, 1
  // Jump lifts 5, fall 3, both fly poses 6; the middle walk frame is one pixel higher still.
  const int lift = cell == kCellJump ? 5 : cell == kCellFall ? 3 : (cell == kCellFly1 || cell == kCellFly2) ? 6 : 0;
  const int bob = (step == 0 && Walking(cell)) ? -1 : 0;
  const int by = y - lift + bob;
  // Legs: three pairs of little feet.
  for (int k = 0; k < 3; ++k) {
    // The middle foot moves against the outer two, 2 pixels per step: step -1 puts feet at 11, 13
    // and 23, step 1 at 7, 17 and 19.
    const int fx = x + 9 + k * 6 + (k % 2 ? step : -step) * 2;
    c.FillRect(fx, by + 26, 3, 4, C(s.m_nSecond, 4));
    c.FillRect(fx - 1, by + 29, 4, 2, C(s.m_nSecond, 3));
  }
  // Shell body.
  c.Disc(x + 17, by + 20, 11, 8, C(s.m_nMain, 7));
  c.Disc(x + 18, by + 18, 9, 6, C(s.m_nMain, 9));
  for (int k = 0; k < 3; ++k) c.Disc(x + 13 + k * 5, by + 16 + (k % 2), 1.5, 1.5, C(s.m_nAccent, 12));
  c.FillRect(x + 7, by + 24, 21, 3, C(s.m_nSecond, 9));
  // Head to the left.
  c.Disc(x + 7, by + 21, 5, 5, C(s.m_nSecond, 10));
  Eye(c, x + 4, by + 18, true);
  if (Attacking(cell)) {
    // Attacking shows a white fang; its tip lies 4 pixels further left in kCellAttack2 than in
    // kCellAttack1.
    c.Triangle(x + 2, by + 23, x - 1 + (cell == kCellAttack2 ? -2 : 2), by + 25, x + 4, by + 26, kWhiteNo);
  }
  c.Put(x + 6, by + 15, C(s.m_nSecond, 6));
  // An antenna from the head up to (x + 3, by + 12), tipped with the accent colour.
  c.Line(x + 6, by + 16, x + 3, by + 12, C(s.m_nSecond, 6));
  c.Disc(x + 3, by + 12, 1.2, 1.2, C(s.m_nAccent, 12));
  c.Outline(x, y, 32, 32, C(s.m_nMain, 1));
}

void DrawBird(cCanvas& c, int x, int y, const cCharaScheme& s, int cell) {
  // Wings up on odd poses, down on even ones; on the ground it stands with folded wings.
  const bool grounded = cell == kCellStand || cell == kCellExtra || cell == kCellExtra + 4;
  // Grounded cells stand 8 pixels lower with a folded wing and legs; all other cells fly, wings up
  // on odd cells (body 2 pixels down) and down on even ones (4 down). The grounded test comes
  // first, so an odd grounded cell still stands.
  const bool wingsUp = (cell % 2) == 1;
  const int by = y + (grounded ? 8 : wingsUp ? 2 : 4);
  c.Disc(x + 17, by + 12, 7, 6, C(s.m_nMain, 7));
  c.Disc(x + 16, by + 14, 5, 3.5, C(s.m_nSecond, 11));
  c.Disc(x + 11, by + 7, 5, 4.5, C(s.m_nMain, 8));  // head
  Eye(c, x + 8, by + 5, true);
  // The beak points left and is two levels brighter while attacking.
  c.Triangle(x + 6, by + 7, x + 1, by + 9, x + 6, by + 10, C(kGold, Attacking(cell) ? 13 : 11));
  c.Triangle(x + 23, by + 10, x + 30, by + 8, x + 28, by + 14, C(s.m_nMain, 5));  // tail
  if (grounded) {
    c.Disc(x + 20, by + 11, 5, 4, C(s.m_nMain, 5));
    c.FillRect(x + 15, by + 18, 1, 4, C(kGold, 7));
    c.FillRect(x + 19, by + 18, 1, 4, C(kGold, 7));
    c.FillRect(x + 13, by + 21, 3, 1, C(kGold, 7));
    c.FillRect(x + 17, by + 21, 3, 1, C(kGold, 7));
  } else if (wingsUp) {
    c.Triangle(x + 14, by + 9, x + 26, by - 1, x + 22, by + 11, C(s.m_nMain, 10));
    c.Triangle(x + 16, by + 9, x + 22, by - 2, x + 20, by + 9, C(s.m_nMain, 12));
  } else {
    c.Triangle(x + 14, by + 12, x + 27, by + 22, x + 22, by + 11, C(s.m_nMain, 9));
    c.Line(x + 17, by + 13, x + 24, by + 19, C(s.m_nMain, 12));
  }
  c.Outline(x, y, 32, 32, C(s.m_nMain, 1));
}

void DrawRobot(cCanvas& c, int x, int y, const cCharaScheme& s, int cell) {
  // step only moves the tread studs: (step + 1) % 2 shifts them one pixel on the middle walk frame
  // and on every non-walking cell, so walking frames alternate.
  const int step = Walking(cell) ? cell - kCellWalk1 - 1 : 0;
  const int lift = cell == kCellJump ? 4 : (cell == kCellFly1 || cell == kCellFly2) ? 5 : 0;
  const int by = y - lift;
  // Treads.
  c.Bevel(x + 8, by + 25, 18, 6, C(kGrey, 9), C(kGrey, 5), C(kGrey, 2));
  for (int k = 0; k < 4; ++k) c.Disc(x + 11 + k * 4 + (step + 1) % 2, by + 28, 1.2, 1.2, C(kGrey, 11));
  // Body and head.
  c.Bevel(x + 9, by + 12, 16, 13, C(s.m_nMain, 12), C(s.m_nMain, 8), C(s.m_nMain, 4));
  c.FillRect(x + 12, by + 15, 10, 5, C(s.m_nSecond, 5));
  // The chest light cycles through levels 12, 11 and 10 with cell % 3.
  c.FillRect(x + 13, by + 16, 3, 3, C(s.m_nAccent, 12 - (cell % 3)));
  c.Bevel(x + 11, by + 3, 12, 9, C(s.m_nMain, 13), C(s.m_nMain, 9), C(s.m_nMain, 5));
  c.FillRect(x + 12, by + 6, 6, 3, C(kBlue, 2));
  c.FillRect(x + 12, by + 7, 2, 1, C(s.m_nAccent, 14));
  c.Line(x + 19, by + 3, x + 21, by, C(kGrey, 8));
  c.Disc(x + 21.5, by, 1.5, 1.5, C(kRed, 11));
  // The cannon arm points left; it flashes when shooting.
  const int recoil = cell == kCellAttack2 ? 2 : 0;
  c.Bevel(x + 1 + recoil, by + 16, 12, 5, C(kGrey, 12), C(kGrey, 8), C(kGrey, 4));
  c.FillRect(x + 1 + recoil, by + 17, 2, 3, C(kGrey, 2));
  if (cell == kCellAttack2) {
    c.Disc(x + 1, by + 18.5, 3, 3, C(kGold, 13));
    c.Disc(x + 1, by + 18.5, 1.5, 1.5, kWhiteNo);
  }
  c.Outline(x, y, 32, 32, C(s.m_nMain, 1));
}

void DrawGhost(cCanvas& c, int x, int y, const cCharaScheme& s, int cell) {
  // cell % 4 of 1 rises a pixel and 3 sinks one, 0 and 2 stay; the whole ghost sits 2 pixels up.
  const int by = y + (cell % 4 == 1 ? -1 : cell % 4 == 3 ? 1 : 0) - 2;
  c.Disc(x + 16, by + 13, 10, 10, C(s.m_nMain, 12));
  c.FillRect(x + 6, by + 13, 21, 12, C(s.m_nMain, 12));
  const int wave = cell % 2;
  // Four hem bumps alternate one pixel up and down, swapping with cell % 2, so the hem ripples
  // between frames.
  for (int k = 0; k < 4; ++k) c.Disc(x + 8.5 + k * 5.3, by + 25 + ((k + wave) % 2), 2.8, 2.5, C(s.m_nMain, 12));
  // A darker disc to the right shades the body; the eyes are dark slots with a white pixel at
  // their top left.
  c.Disc(x + 19, by + 16, 6, 8, C(s.m_nMain, 10));
  c.FillRect(x + 9, by + 10, 3, 5, C(s.m_nAccent, 2));
  c.FillRect(x + 15, by + 10, 3, 5, C(s.m_nAccent, 2));
  c.Put(x + 9, by + 10, kWhiteNo);
  c.Put(x + 15, by + 10, kWhiteNo);
  if (Attacking(cell)) c.Disc(x + 12, by + 19, 3, 2.5, C(s.m_nAccent, 2));
  c.Outline(x, y, 32, 32, C(s.m_nMain, 4));
}

void DrawBoss(cCanvas& c, int x, int y, const cCharaScheme& s, int cell) {
  // A horned beast that fills its cell: big jaw, glowing eye, spiked back.
  const int by = y + (Walking(cell) ? (cell == kCellWalk2 ? -1 : 0) : cell == kCellJump ? -3 : 0);
  const bool roar = Attacking(cell);
  // Four back spikes, each 4 pixels further right and one pixel lower.
  for (int k = 0; k < 4; ++k)
    c.Triangle(x + 14 + k * 4, by + 7 + k, x + 19 + k * 4, by + 8 + k, x + 18 + k * 4, by + 1 + k, C(s.m_nAccent, 9));
  c.Disc(x + 19, by + 18, 11, 10, C(s.m_nMain, 6));
  c.Disc(x + 17, by + 20, 8, 7, C(s.m_nSecond, 10));
  // Head and jaw.
  c.Disc(x + 9, by + 12, 8, 7, C(s.m_nMain, 7));
  c.FillRect(x + 1, by + 13, 10, 4, C(s.m_nMain, 7));
  // Roaring drops the lower jaw from row 17 to row 19 and fills the gap with a red mouth and three
  // white teeth; kCellAttack2 adds a fire blast at the mouth.
  c.FillRect(x + 1, by + (roar ? 19 : 17), 11, 3, C(s.m_nMain, 5));
  if (roar) {
    c.FillRect(x + 2, by + 17, 9, 2, C(kRed, 3));
    for (int k = 0; k < 3; ++k) c.Put(x + 3 + k * 3, by + 17, kWhiteNo);
    if (cell == kCellAttack2) {
      c.Disc(x + 1, by + 18, 3, 3, C(kOrange, 12));
      c.Disc(x, by + 18, 1.5, 1.5, C(kGold, 15));
    }
  }
  c.Triangle(x + 7, by + 6, x + 11, by + 6, x + 4, by - 1 + 2, C(kGold, 13));  // horn
  // A gold eye with a red pixel in its lower left.
  c.FillRect(x + 5, by + 9, 3, 2, C(kGold, 14));
  c.Put(x + 5, by + 10, C(kRed, 7));
  // Arms and feet.
  c.FillRect(x + 11, by + 22, 4, 5, C(s.m_nMain, 8));
  c.FillRect(x + 9, by + 26, 5, 2, C(s.m_nAccent, 12));
  // On walk frames the two feet move 2 pixels per step in opposite directions.
  const int step = Walking(cell) ? (cell - kCellWalk1 - 1) * 2 : 0;
  c.FillRect(x + 15 + step, by + 26, 6, 5, C(s.m_nMain, 5));
  c.FillRect(x + 23 - step, by + 26, 6, 5, C(s.m_nMain, 4));
  c.Outline(x, y, 32, 32, C(s.m_nMain, 1));
}

}  // namespace mn::factory
