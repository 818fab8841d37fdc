// People: the hero, villagers, knights, wizards. Drawn back to front: far arm and leg,
// body, near leg, head, near arm with the weapon.
#include <cmath>

#include "art/chara_parts.h"
#include "art/factory_palette.h"
#include "steps/sheet_layout.h"

namespace mn::factory {
namespace {

// Per-pose offsets that DrawHumanoid adds to the standing figure. A default-built value is the
// standing pose, with the near hand 2 px left of its resting spot and the far hand 2 px right.
struct cLimbs {
  int m_nBob = 0;            // body height change (negative: up)
  int m_nFootNear = 0, m_nFootFar = 0;   // x offsets of the feet
  int m_nLiftNear = 0, m_nLiftFar = 0;   // feet raised
  int m_nHandNearX = -2, m_nHandNearY = 0;  // hand offsets from the resting hand
  int m_nHandFarX = 2, m_nHandFarY = 0;
  bool m_bSlash = false;
  bool m_bZzz = false;
};

// Unlisted cells, including the stand cell, fall through to the defaults and so draw standing. On
// kCellWalk1 the near foot steps 4 px forward (left) while the near hand swings 2 px back, so the
// arms counter-swing the legs; kCellWalk3 mirrors this.
cLimbs LimbsFor(int cell) {
  cLimbs l;
  switch (cell) {
    case kCellWalk1: l.m_nFootNear = -4; l.m_nFootFar = 3; l.m_nHandNearX = 2; l.m_nHandFarX = -3; break;
    case kCellWalk2: l.m_nBob = -1; l.m_nLiftFar = 2; break;
    case kCellWalk3: l.m_nFootNear = 3; l.m_nFootFar = -4; l.m_nHandNearX = -5; l.m_nHandFarX = 3; break;
    case kCellJump: l.m_nBob = -2; l.m_nFootNear = -3; l.m_nLiftNear = 4; l.m_nFootFar = 3; l.m_nLiftFar = 2;
      l.m_nHandNearX = -4; l.m_nHandNearY = -9; l.m_nHandFarX = 4; l.m_nHandFarY = -8; break;
    case kCellFall: l.m_nBob = -2; l.m_nFootNear = -2; l.m_nFootFar = 2;
      l.m_nHandNearX = -6; l.m_nHandNearY = -6; l.m_nHandFarX = 6; l.m_nHandFarY = -6; break;
    case kCellAttack1: l.m_nFootNear = -3; l.m_nFootFar = 3; l.m_nHandNearX = 5; l.m_nHandNearY = -7; break;
    // Only this pose sets m_bSlash, which adds the swing arc drawn last in DrawHumanoid.
    case kCellAttack2: l.m_nFootNear = -5; l.m_nFootFar = 4; l.m_nHandNearX = -8; l.m_nHandNearY = -2; l.m_bSlash = true; break;
    case kCellFly1: l.m_nBob = -3; l.m_nLiftNear = 2; l.m_nLiftFar = 2; l.m_nFootFar = 3;
      l.m_nHandNearX = -7; l.m_nHandNearY = -4; l.m_nHandFarX = 6; l.m_nHandFarY = -4; break;
    case kCellFly2: l.m_nBob = -2; l.m_nLiftNear = 1; l.m_nLiftFar = 1; l.m_nFootFar = 4;
      l.m_nHandNearX = -7; l.m_nHandNearY = -6; l.m_nHandFarX = 6; l.m_nHandFarY = -2; break;
    // A positive bob lowers the body: 5 px here crouches the figure, while the feet stay on the
    // ground line.
    case kCellExtra: l.m_nBob = 5; l.m_nFootNear = -3; l.m_nFootFar = 3; l.m_nHandNearX = -3; l.m_nHandNearY = -1; break;
    case kCellExtra + 1: l.m_nLiftNear = 3; l.m_nHandNearX = 0; l.m_nHandNearY = -12; l.m_nHandFarX = 2; l.m_nHandFarY = -6; break;
    case kCellExtra + 2: l.m_nLiftFar = 3; l.m_nHandNearX = 0; l.m_nHandNearY = -6; l.m_nHandFarX = 2; l.m_nHandFarY = -12; break;
    case kCellExtra + 3: l.m_nBob = -2; l.m_nHandNearX = -4; l.m_nHandNearY = -12; l.m_nHandFarX = 5; l.m_nHandFarY = -12; break;
    // The sleeping pose: body lowered 5 px and both feet shifted left. m_bZzz later closes the
    // eye, adds a "Z" and hides the wand.
    case kCellExtra + 4: l.m_nBob = 5; l.m_nFootNear = -5; l.m_nFootFar = -4; l.m_bZzz = true; break;
    default: break;
  }
  return l;
}

// The thigh runs as a 3-px line from the hip to one pixel above the foot. The 5x2 boot spans
// footX-3..footX+1, and its left (forward) corner pixel is lighter. shade shifts every level, so
// -2 darkens the far leg.
void Leg(cCanvas& c, int hipX, int hipY, int footX, int footY, int ramp, int bootRamp, int shade) {
  c.ThickLine(hipX, hipY, footX, footY - 1, 3, C(ramp, 6 + shade));
  c.FillRect(footX - 3, footY - 1, 5, 2, C(bootRamp, 4 + shade));
  c.Put(footX - 3, footY - 1, C(bootRamp, 6 + shade));
}

// A negative shade gives a level-5 sleeve, otherwise level 11.
void Arm(cCanvas& c, int sx, int sy, int hx, int hy, const cCharaScheme& s, int shade) {
  // The near sleeve is lighter than the body and edged, so the arm reads in front of it.
  c.ThickLine(sx, sy, hx, hy, 2, C(s.m_nMain, shade < 0 ? 5 : 11));
  // Only the near arm (shade 0) gets a dark line offset one pixel right and down, edging it
  // against the body.
  if (shade == 0) c.Line(sx + 1, sy + 1, hx + 1, hy, C(s.m_nMain, 5));
  // The hand is a 2x2 skin block centred on (hx, hy).
  c.FillRect(hx - 1, hy - 1, 2, 2, C(s.m_nSkin, 10 + shade));
}

// Draws the headwear; false when it hides the eyes (a closed helmet).
bool Hat(cCanvas& c, int hx, int hy, const cCharaScheme& s) {
  const auto a = s.m_nAccent;
  // A hat number of 0, or any number not listed, draws nothing and keeps the eyes visible.
  switch (s.m_nHat) {
    case 1:  // cap with a brim to the left
      c.Disc(hx + 0.5, hy - 3, 6.5, 3.5, C(a, 8));
      c.FillRect(hx - 9, hy - 1, 8, 2, C(a, 6));
      c.Disc(hx - 1, hy - 4, 2, 1.2, C(a, 12));
      return true;
    case 2:  // helmet with a visor slot
      c.Disc(hx + 0.5, hy + 0.5, 7.5, 7, C(kGrey, 10));
      c.FillRect(hx - 7, hy + 1, 7, 2, C(kGrey, 2));
      c.Put(hx - 5, hy + 1, C(a, 13));
      c.FillRect(hx, hy - 7, 2, 6, C(a, 9));
      c.Disc(hx - 2, hy - 3, 2, 1.5, C(kGrey, 14));
      return false;
    case 3:  // pointed hat
      c.Triangle(hx - 6, hy - 2, hx + 8, hy - 2, hx + 5, hy - 12, C(a, 7));
      c.FillRect(hx - 9, hy - 2, 19, 2, C(a, 5));
      c.Disc(hx + 5, hy - 12, 1.5, 1.5, C(kGold, 13));
      return true;
    case 4:  // hood
      // The hood disc covers the head, so a smaller skin disc is laid back over the face.
      c.Disc(hx + 0.5, hy, 7.5, 7.5, C(a, 6));
      c.Disc(hx - 1.5, hy + 2, 4.5, 4, C(s.m_nSkin, 11));
      return true;
    case 5:  // crown
      c.FillRect(hx - 4, hy - 5, 10, 3, C(kGold, 11));
      for (int k = 0; k < 3; ++k)
        c.Triangle(hx - 4 + k * 4, hy - 5, hx - 2 + k * 4, hy - 5, hx - 3 + k * 4, hy - 9, C(kGold, 12));
      c.Put(hx + 1, hy - 4, C(kRed, 9));
      return true;
    default:
      return true;
  }
}

}  // namespace

void Eye(cCanvas& c, int x, int y, bool big) {
  // The block is 2 px wide and 3 tall when big. The dark left column below the top row is the
  // pupil, so the eye looks left.
  c.FillRect(x, y, 2, big ? 3 : 2, kWhiteNo);
  c.FillRect(x, y + 1, 1, big ? 2 : 1, kInk);
}

// Body parts hang off by, the top shifted by the bob, while the feet use y + 30 - lift. The body
// can rise or crouch without the feet leaving the ground: on kCellWalk2 the hip moves up 1 px and
// the near foot stays put.
void DrawHumanoid(cCanvas& c, int x, int y, const cCharaScheme& s, int cell) {
  const cLimbs l = LimbsFor(cell);
  const int by = y + l.m_nBob;
  // The hips sit at the bottom row of the 9-px body rectangle, which starts at by + 15.
  const int hipY = by + 23;
  const bool asleep = l.m_bZzz;
  // Far side first, in darker shades.
  Leg(c, x + 17, hipY, x + 18 + l.m_nFootFar, y + 30 - l.m_nLiftFar, s.m_nSecond, s.m_nHair, -2);
  Arm(c, x + 18, by + 17, x + 20 + l.m_nHandFarX, by + 22 + l.m_nHandFarY, s, -2);
  // A sheathed sword rides on the back until it is drawn.
  const bool swordOut = s.m_nWeapon == 1 && (cell == kCellAttack1 || cell == kCellAttack2);
  if (s.m_nWeapon == 1 && !swordOut) {
    c.ThickLine(x + 20, by + 17, x + 25, by + 25, 2, C(kBrown, 5));
    c.FillRect(x + 19, by + 15, 2, 2, C(kGold, 11));
  }
  // Body.
  c.FillRect(x + 11, by + 15, 10, 9, C(s.m_nMain, 8));
  c.FillRect(x + 11, by + 15, 3, 9, C(s.m_nMain, 10));
  c.FillRect(x + 19, by + 16, 2, 8, C(s.m_nMain, 6));
  c.FillRect(x + 11, by + 22, 10, 2, C(s.m_nSecond, 4));
  c.Put(x + 14, by + 22, C(kGold, 12));
  // The near leg is drawn after the body, so it overlaps the torso.
  Leg(c, x + 13, hipY, x + 13 + l.m_nFootNear, y + 30 - l.m_nLiftNear, s.m_nSecond, s.m_nHair, 0);
  // Head: hair over the top and down the back (right side), face to the left.
  const int hx = x + 15, hy = by + 9;
  c.Disc(hx + 0.5, hy + 0.5, 6.5, 6, C(s.m_nSkin, 11));
  c.Disc(hx - 1.5, hy + 2.5, 3, 2, C(s.m_nSkin, 12));
  c.Disc(hx + 1.5, hy - 2.5, 6, 3.5, C(s.m_nHair, 7));
  c.FillRect(hx + 3, hy - 2, 4, 7, C(s.m_nHair, 6));
  c.Put(hx - 4, hy - 2, C(s.m_nHair, 7));
  c.Put(hx + 1, hy - 5, C(s.m_nHair, 10));
  // The hat goes on after the hair so it covers it, and its return value decides whether an open
  // eye is drawn.
  const bool face = Hat(c, hx, hy, s);
  // Sleep takes precedence over the hat test: the closed-eye line is drawn even under a helmet.
  if (asleep) {
    c.FillRect(hx - 4, hy + 2, 3, 1, C(s.m_nSkin, 5));
    c.Text(x + 2, y + 3, "Z", C(kBlue, 12));
  } else if (face) {
    Eye(c, hx - 4, hy + 1, true);
  }
  c.Put(hx - 5, hy + 4, C(s.m_nSkin, 8));
  // Near arm and weapon.
  const int handX = x + 13 + l.m_nHandNearX, handY = by + 22 + l.m_nHandNearY;
  if (swordOut) {
    // On kCellAttack1 the blade points up 11 px (tip 4 px back). On kCellAttack2 it points 11 px
    // straight forward, level with the hand.
    const int tipX = cell == kCellAttack2 ? handX - 11 : handX + 4;
    const int tipY = cell == kCellAttack2 ? handY : handY - 11;
    c.ThickLine(handX, handY, tipX, tipY, 2, C(kGrey, 13));
    c.Line(handX, handY, tipX, tipY, kWhiteNo);
    c.FillRect(handX - 1, handY - 2, 2, 5, C(kGold, 9));
  } else if (s.m_nWeapon == 2 && !asleep) {
    c.ThickLine(handX, handY, handX - 5, handY - 4, 2, C(kBrown, 7));
    c.Disc(handX - 6, handY - 5, 2, 2, C(s.m_nAccent, 12));
    if (cell == kCellAttack2) c.Disc(handX - 9, handY - 6, 3, 3, C(kGold, 14));
  }
  // The near arm is drawn last, so the hand covers the hilt or wand base.
  Arm(c, x + 14, by + 17, handX, handY, s, 0);
  if (l.m_bSlash) {
    // A swing arc in front of the body.
    for (int a = 100; a <= 250; a += 4) {
      const double r = a * 3.14159265 / 180;
      c.Put(x + 12 + static_cast<int>(10 * std::cos(r)), by + 18 - static_cast<int>(11 * std::sin(r)), kWhiteNo);
      c.Put(x + 13 + static_cast<int>(9 * std::cos(r)), by + 18 - static_cast<int>(10 * std::sin(r)), C(kTeal, 13));
    }
  }
  c.Outline(x, y, 32, 32, C(s.m_nMain, 1));
}

}  // namespace mn::factory
