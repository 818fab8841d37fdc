// Shots: 16 x 16 pictures, 30 per 32-pixel column; the right half of each column holds
// a second animation frame.
#include <cmath>
#include <iterator>

#include "art/factory_palette.h"
#include "art/sheets.h"
#include "steps/sheet_layout.h"

namespace mn::factory {
namespace {

enum eShotShape {
  kFormFire, kFormEnergy, kFormBullet, kFormArrow, kFormStar, kFormBubble, kFormShard,
  kFormLeaf, kFormBomb, kFormBolt, kFormRing, kFormSlash, kFormNeedle, kFormRock, kFormBeam,
  kFormNote,
};

// frame works as a flag, so any non-zero value selects the second pose; r is the ramp passed to
// C() for the parts that take the shot's colour.
void DrawShotShape(cCanvas& c, eShotShape shape, int r, int frame) {
  const double pi = 3.14159265;
  switch (shape) {
    case kFormFire:  // a flame ball trailing to the right (shots fly left first)
      c.Disc(9, 8, 5.5, 5, C(r, 8));
      // The flame tail swings from y 9 to y 6 between the frames.
      c.Triangle(9, 3, 9, 13, 15, frame ? 6 : 9, C(r, 8));
      c.Disc(8, 8, 3.5, 3, C(kGold, 12));
      c.Disc(7, 7.5, 1.5, 1.2, kWhiteNo);
      break;
    case kFormEnergy:
      c.Disc(8, 8, frame ? 6 : 5, frame ? 6 : 5, C(r, 8));
      c.Disc(8, 8, 3.5, 3.5, C(r, 12));
      c.Disc(7, 7, 1.5, 1.5, kWhiteNo);
      break;
    case kFormBullet:
      c.Disc(6, 8, 3.5, 3, C(r, 10));
      c.FillRect(6, 5, 7, 6, C(r, 7));
      c.FillRect(6, 5, 7, 2, C(r, 11));
      if (frame) c.FillRect(13, 6, 2, 4, C(kGold, 13));
      break;
    case kFormArrow:
      c.FillRect(4, 7, 10, 2, C(kBrown, 9));
      c.Triangle(1, 8, 5, 5, 5, 11, C(kGrey, 12));
      c.Triangle(12, 8, 15, frame ? 4 : 5, 15, 8, C(r, 10));
      c.Triangle(12, 8, 15, frame ? 12 : 11, 15, 8, C(r, 8));
      break;
    case kFormStar:
      for (int k = 0; k < 5; ++k) {
        // Frame 1 turns the star by pi/5, which puts its points where the gaps were; each point's
        // inner corners sit 1.2 radians either side of it at radius 2.5.
        const double a = -pi / 2 + k * 2 * pi / 5 + (frame ? pi / 5 : 0);
        c.Triangle(8 + static_cast<int>(7 * std::cos(a)), 8 + static_cast<int>(7 * std::sin(a)),
                   8 + static_cast<int>(2.5 * std::cos(a + 1.2)), 8 + static_cast<int>(2.5 * std::sin(a + 1.2)),
                   8 + static_cast<int>(2.5 * std::cos(a - 1.2)), 8 + static_cast<int>(2.5 * std::sin(a - 1.2)), C(r, 11));
      }
      c.Disc(8, 8, 2.5, 2.5, C(r, 13));
      break;
    case kFormBubble:
      // The bubble wobbles by swapping its radii, 6 x 6.5 on frame 0 and 6.5 x 6 on frame 1.
      c.Circle(8, 8, frame ? 6.5 : 6, frame ? 6 : 6.5, C(r, 11));
      c.Disc(6, 5.5, 1.5, 1.5, kWhiteNo);
      c.Put(10, 11, C(r, 13));
      break;
    case kFormShard:
      c.Triangle(1, 8, 12, 4, 14, 10, C(r, 12));
      c.Line(3, 8, 12, 5, kWhiteNo);
      if (frame) c.Put(14, 4, kWhiteNo);
      break;
    case kFormLeaf:
      c.Disc(8, 8, 6, 3.5, C(r, 8));
      c.Line(2, frame ? 10 : 8, 14, frame ? 6 : 8, C(r, 11));
      break;
    case kFormBomb:
      c.Disc(8, 9, 5, 5, C(kGrey, 4));
      c.Disc(6.5, 7.5, 1.5, 1.5, C(kGrey, 10));
      c.Line(10, 4, 12, 2, C(kBrown, 9));
      c.Put(13, 1, frame ? C(kGold, 14) : C(r, 10));
      break;
    case kFormBolt:
      c.Line(10, 1, 5, 8, C(r, 13));
      c.Line(5, 8, 11, 8, C(r, 13));
      c.Line(11, 8, 6, 15, C(r, 13));
      c.Line(11, 1, 6, 8, frame ? kWhiteNo : C(r, 10));
      break;
    case kFormRing:
      c.Circle(8, 8, frame ? 7 : 5.5, frame ? 7 : 5.5, C(r, 10));
      c.Circle(8, 8, frame ? 5.5 : 4, frame ? 5.5 : 4, C(r, 13));
      break;
    case kFormSlash:
      // The arc runs from 60 to 300 degrees in 5-degree steps, and y is subtracted, so it covers
      // the left side and stays open to the right. The coloured arc is one pixel to the right of
      // the white one and one pixel smaller.
      for (int a = 60; a <= 300; a += 5) {
        const double t = a * pi / 180;
        c.Put(9 + static_cast<int>(6 * std::cos(t)), 8 - static_cast<int>(7 * std::sin(t)), kWhiteNo);
        c.Put(10 + static_cast<int>(5 * std::cos(t)), 8 - static_cast<int>(6 * std::sin(t)), C(r, frame ? 12 : 10));
      }
      break;
    case kFormNeedle:
      c.Line(1, 8, 14, 8, C(r, 12));
      c.Line(4, 7, 14, 7, C(r, 9));
      c.Put(1, 8, kWhiteNo);
      break;
    case kFormRock:
      c.Disc(8, 8, 5.5, 5, C(r, 6));
      c.Disc(7, 7, 3, 2.5, C(r, 9));
      // A single dark speck moves from (5, 9) to (10, 10) so that the rock seems to tumble.
      c.Put(frame ? 10 : 5, frame ? 10 : 9, C(r, 3));
      break;
    case kFormBeam:
      c.FillRect(0, 5, 16, 6, C(r, 8));
      // The core of the beam flashes white on frame 1.
      c.FillRect(0, 7, 16, 2, frame ? kWhiteNo : C(r, 13));
      break;
    case kFormNote:
      c.Disc(5, 12, 3, 2.2, C(r, 8));
      c.FillRect(7, 3, 1, 9, C(r, 8));
      c.Line(8, 3, 11, frame ? 5 : 6, C(r, 8));
      break;
  }
}

}  // namespace

// Shot n takes the 16 x 16 cell at column n / 30 and row n % 30, and slot 0 stays empty. n - 1
// cycles through the 16 shapes; the first round uses kRamps, and later rounds use kOtherRamps
// shifted by 3 per round. For n = 20 that gives shape 3, the arrow, in round 1 with
// kOtherRamps[6], kGold, at (0, 320).
cCanvas DrawShotSheet() {
  cCanvas c(32 * kShotColumns, 480, 0);
  static const eShotShape kShapes[] = {kFormFire, kFormEnergy, kFormBullet, kFormArrow, kFormStar, kFormBubble,
                                       kFormShard, kFormLeaf, kFormBomb, kFormBolt, kFormRing, kFormSlash,
                                       kFormNeedle, kFormRock, kFormBeam, kFormNote};
  static const int kRamps[] = {kOrange, kBlue, kGrey, kBrown, kGold, kTeal, kTeal, kGreen,
                               kRed, kGold, kPink, kTeal, kGrey, kBrown, kRed, kPurple};
  static const int kOtherRamps[] = {kRed, kPurple, kGreen, kBlue, kPink, kLime, kGold, kOrange};
  const int shapes = static_cast<int>(std::size(kShapes));
  for (int n = 1; n < 30 * kShotColumns; ++n) {
    const int shape = (n - 1) % shapes;
    const int round = (n - 1) / shapes;
    const int ramp = round == 0 ? kRamps[shape] : kOtherRamps[(shape + round * 3) % 8];
    for (int frame = 0; frame < 2; ++frame) {
      cCanvas t(16, 16, 0);
      DrawShotShape(t, kShapes[shape], ramp, frame);
      // Each frame is outlined on its own scratch canvas, in level 2 of the shot's ramp.
      t.Outline(0, 0, 16, 16, C(ramp, 2));
      c.Copy(32 * (n / 30) + 16 * frame, 16 * (n % 30), t, 0, 0, 16, 16);
    }
  }
  return c;
}

}  // namespace mn::factory
