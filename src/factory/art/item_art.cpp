// Items (32 x 32, two animation frames per 64-pixel column) and their small 16 x 16
// copies. Frame two is the shine or bob of frame one.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "art/factory_palette.h"
#include "art/sheets.h"
#include "steps/sheet_layout.h"

namespace mn::factory {
namespace {

enum eItemShape {
  kShapeCoin, kShapeHeart, kShapeKey, kShapeGem, kShapeStar, kShapePotion, kShapeLife,
  kShapeClock, kShapeShield, kShapeSword, kShapeBomb, kShapeApple, kShapeChest, kShapeRing,
  kShapeCrown, kShapeBoots, kShapeFeather, kShapeBell, kShapeScroll, kShapeOrb, kShapeBag,
  kShapeBolt, kShapeFlower, kShapeBook, kShapeCherry, kShapeMoon,
};

struct cItemDesign {
  eItemShape m_eShape;
  int m_nRamp;
};

// A ball lit from the top left.
void Ball(cCanvas& c, double cx, double cy, double r, int ramp) {
  c.Disc(cx, cy, r, r, C(ramp, 5));
  c.Disc(cx - 0.7, cy - 0.7, r - 1.2, r - 1.2, C(ramp, 8));
  c.Disc(cx - r / 3, cy - r / 3, r / 2.5, r / 2.5, C(ramp, 11));
  // The single white glint sits half the radius up and left of the centre, so for cx = 16 and r =
  // 10 it lands on column 11.
  c.Put(static_cast<int>(cx - r / 2), static_cast<int>(cy - r / 2), kWhiteNo);
}

void Star(cCanvas& c, double cx, double cy, double r, std::uint8_t colour) {
  // The five points start straight up at -pi/2 and step 72 degrees; each triangle joins one point
  // to two inner corners 36 degrees either side of it, at 0.42 of the radius.
  for (int k = 0; k < 5; ++k) {
    const double a = -3.14159265 / 2 + k * 2 * 3.14159265 / 5;
    const double b1 = a + 3.14159265 / 5, b2 = a - 3.14159265 / 5;
    c.Triangle(static_cast<int>(cx + r * std::cos(a)), static_cast<int>(cy + r * std::sin(a)),
               static_cast<int>(cx + 0.42 * r * std::cos(b1)), static_cast<int>(cy + 0.42 * r * std::sin(b1)),
               static_cast<int>(cx + 0.42 * r * std::cos(b2)), static_cast<int>(cy + 0.42 * r * std::sin(b2)), colour);
  }
  // The inner corners lie on a circle of 0.42 r, so this disc of 0.45 r fills the pentagon that
  // the five triangles leave open between them.
  c.Disc(cx, cy, 0.45 * r, 0.45 * r, colour);
}

// The white cross reaches two pixels out from (x, y) in each direction, and every caller places it
// at least two pixels inside the 32 x 32 tile, so none of it is lost at an edge.
void Sparkle(cCanvas& c, int x, int y) {
  c.FillRect(x - 2, y, 5, 1, kWhiteNo);
  c.FillRect(x, y - 2, 1, 5, kWhiteNo);
  c.Put(x, y, C(kGold, 15));
}

// The two lobes sit 4.5 s either side of centre, and a triangle runs from just below them down to
// cy + 10 s; s scales everything, so s = 1.1 grows the lobes from radius 5 to 5.5 for the beating
// frame.
void Heart(cCanvas& c, double cx, double cy, double s, int ramp) {
  c.Disc(cx - 4.5 * s, cy - 2 * s, 5 * s, 5 * s, C(ramp, 7));
  c.Disc(cx + 4.5 * s, cy - 2 * s, 5 * s, 5 * s, C(ramp, 7));
  c.Triangle(static_cast<int>(cx - 9.5 * s), static_cast<int>(cy - 1 * s), static_cast<int>(cx + 9.5 * s),
             static_cast<int>(cy - 1 * s), static_cast<int>(cx), static_cast<int>(cy + 10 * s), C(ramp, 7));
  c.Disc(cx - 5 * s, cy - 3 * s, 2.5 * s, 2.5 * s, C(ramp, 11));
  c.Put(static_cast<int>(cx - 6 * s), static_cast<int>(cy - 4 * s), kWhiteNo);
}

// Frame 0 is the resting pose. Frame 1 either lifts the whole picture one pixel through bob or
// changes one part, such as a narrower coin, a sparkle, a moved clock hand or a bigger fuse spark.
void DrawItemShape(cCanvas& c, const cItemDesign& d, int frame) {
  const int r = d.m_nRamp;
  const int bob = frame == 1 ? -1 : 0;
  switch (d.m_eShape) {
    case kShapeCoin: {
      // Frame 1 halves the coin's horizontal radius from 9 to 4.5, giving the turned pose; the max
      // below keeps the inner face at least 1 wide, because 4.5 - 4 would leave only 0.5.
      const double rx = frame == 1 ? 4.5 : 9;
      c.Disc(16, 16, rx, 10, C(r, 6));
      c.Disc(15.5, 15.5, rx - 1.5, 8.5, C(r, 10));
      c.Disc(16, 16, std::max(1.0, rx - 4), 5.5, C(r, 8));
      c.FillRect(15, 12, 2, 8, C(r, 13));
      break;
    }
    // The heart pulses by scale instead of moving: 1.0 at rest and 1.1 on frame 1.
    case kShapeHeart: Heart(c, 16, 15, frame == 1 ? 1.1 : 1.0, r); break;
    case kShapeKey:
      // Two circles with radii 6 and 5 make a ring two pixels thick for the bow of the key.
      c.Circle(10, 12 + bob, 6, 6, C(r, 9));
      c.Circle(10, 12 + bob, 5, 5, C(r, 11));
      c.FillRect(15, 11 + bob, 13, 3, C(r, 9));
      c.FillRect(15, 11 + bob, 13, 1, C(r, 12));
      c.FillRect(22, 14 + bob, 2, 4, C(r, 8));
      c.FillRect(26, 14 + bob, 2, 5, C(r, 8));
      break;
    case kShapeGem:
      c.Triangle(6, 12, 26, 12, 16, 28, C(r, 6));
      c.Triangle(10, 5, 22, 5, 26, 12, C(r, 10));
      c.Triangle(10, 5, 6, 12, 26, 12, C(r, 9));
      c.Triangle(12, 12, 20, 12, 16, 26, C(r, 8));
      c.Line(10, 6, 13, 11, C(r, 13));
      if (frame == 1) Sparkle(c, 22, 7);
      break;
    case kShapeStar:
      Star(c, 16, 17 + bob, 13, C(r, 9));
      Star(c, 15, 16 + bob, 8, C(r, 12));
      // Two ink bars on top of the lighter inner star.
      c.FillRect(12, 14 + bob, 2, 4, kInk);
      c.FillRect(18, 14 + bob, 2, 4, kInk);
      break;
    case kShapePotion:
      // The cork is brown and the glass teal whatever the design ramp is; only the liquid and its
      // band take the ramp.
      c.FillRect(13, 4 + bob, 6, 3, C(kBrown, 7));
      c.FillRect(14, 7 + bob, 4, 5, C(kTeal, 13));
      c.Disc(16, 19 + bob, 9, 9, C(kTeal, 13));
      c.Disc(16, 21 + bob, 7.5, 6.5, C(r, 8));
      c.FillRect(9, 19 + bob, 15, 2, C(r, 11));
      c.Disc(12, 15 + bob, 1.5, 2.5, kWhiteNo);
      if (frame == 1) c.Disc(19, 22 + bob, 1.5, 1.5, C(r, 13));
      break;
    case kShapeLife:
      Heart(c, 16, 13 + bob, 0.9, r);
      // The dark copy, one pixel down and right, is drawn between two white passes, so the white
      // label ends on top of its own shadow.
      c.Text(9, 22 + bob, "+1", kWhiteNo);
      c.Text(10, 23 + bob, "+1", C(r, 3));
      c.Text(9, 22 + bob, "+1", kWhiteNo);
      break;
    case kShapeClock:
      Ball(c, 16, 17, 11, r);
      c.Disc(16, 17, 8, 8, C(kGrey, 15));
      c.Line(16, 17, 16, 11, kInk);
      // The short hand always points up; the other hand swings from (20, 19) to (12, 20) between
      // the frames.
      c.Line(16, 17, frame == 1 ? 12 : 20, frame == 1 ? 20 : 19, C(kRed, 7));
      c.FillRect(14, 4, 5, 3, C(r, 8));
      break;
    case kShapeShield:
      c.FillRect(7, 5, 18, 12, C(r, 7));
      c.Triangle(7, 16, 25, 16, 16, 29, C(r, 7));
      c.FillRect(9, 7, 14, 9, C(r, 9));
      c.Triangle(9, 15, 23, 15, 16, 26, C(r, 9));
      c.FillRect(15, 7, 2, 18, C(kGold, 12));
      c.FillRect(9, 12, 14, 2, C(kGold, 12));
      if (frame == 1) Sparkle(c, 11, 9);
      break;
    case kShapeSword:
      // The blade is drawn first, then its white edge one pixel up and right, then the guard and
      // the grip in the design ramp.
      c.ThickLine(9, 23, 24, 8, 3, C(kGrey, 12));
      c.Line(10, 22, 25, 7, kWhiteNo);
      c.ThickLine(6, 20, 12, 26, 2, C(kGold, 10));
      c.ThickLine(5, 27, 8, 24, 2, C(r, 6));
      if (frame == 1) Sparkle(c, 22, 9);
      break;
    case kShapeBomb:
      Ball(c, 15, 19, 10, kGrey);
      c.Recolour(4, 8, 23, 22, -1, -4);
      c.FillRect(13, 7, 5, 3, C(kGrey, 8));
      c.Line(17, 7, 21, 3, C(kBrown, 9));
      // Frame 1 grows the spark at the fuse tip from radius 1.5 to 2.5; the white centre pixel
      // stays the same in both frames.
      c.Disc(22, 3, frame == 1 ? 2.5 : 1.5, frame == 1 ? 2.5 : 1.5, C(kGold, 13));
      c.Put(22, 3, kWhiteNo);
      break;
    case kShapeApple:
      Ball(c, 16, 18 + bob, 10, r);
      c.Line(16, 8 + bob, 17, 4 + bob, C(kBrown, 5));
      c.Disc(21, 6 + bob, 4, 2, C(kGreen, 9));
      break;
    case kShapeChest:
      c.Bevel(5, 13, 22, 14, C(kBrown, 11), C(kBrown, 8), C(kBrown, 4));
      // Frame 1 raises the lid two pixels, from y 7 to 5, which opens a gap above the body where
      // the sparkle shows.
      c.Bevel(5, frame == 1 ? 5 : 7, 22, 7, C(kBrown, 12), C(kBrown, 9), C(kBrown, 5));
      c.FillRect(5, 13, 22, 2, C(r, 10));
      c.FillRect(14, 13, 4, 6, C(r, 12));
      c.Put(15, 16, kInk);
      if (frame == 1) Sparkle(c, 16, 4);
      break;
    case kShapeRing:
      // Circles with radii 9 x 8 and 8 x 7 make a gold band two pixels thick; the stone above it
      // takes the design ramp.
      c.Circle(16, 19, 9, 8, C(kGold, 10));
      c.Circle(16, 19, 8, 7, C(kGold, 12));
      c.Triangle(11, 9, 21, 9, 16, 15, C(r, 9));
      c.Triangle(12, 6, 20, 6, 21, 9, C(r, 12));
      c.Triangle(12, 6, 11, 9, 21, 9, C(r, 11));
      if (frame == 1) Sparkle(c, 21, 5);
      break;
    case kShapeCrown:
      c.FillRect(6, 17, 20, 8, C(r, 9));
      // Three spikes 6 pixels wide step 7 pixels apart, with their bases on y 17 and their tips at
      // x 9, 16 and 23 on y 7.
      for (int k = 0; k < 3; ++k) c.Triangle(6 + k * 7, 17, 12 + k * 7, 17, 9 + k * 7, 7, C(r, 10));
      c.FillRect(6, 22, 20, 2, C(r, 6));
      c.Disc(16, 20, 2, 2, C(kRed, 9));
      c.Disc(9, 20, 1.5, 1.5, C(kBlue, 10));
      c.Disc(23, 20, 1.5, 1.5, C(kGreen, 10));
      if (frame == 1) Sparkle(c, 9, 8);
      break;
    case kShapeBoots:
      c.FillRect(8, 8 + bob, 8, 14, C(r, 7));
      c.FillRect(4, 20 + bob, 13, 6, C(r, 7));
      c.FillRect(8, 8 + bob, 8, 3, C(r, 11));
      c.FillRect(4, 25 + bob, 13, 2, C(kBrown, 4));
      // The wing tip rises from y 8 to 4 on frame 1, on top of the one-pixel bob of the boot.
      c.Triangle(16, 10 + bob, 28, frame == 1 ? 4 : 8, 24, 16 + bob, C(kGrey, 15));
      c.Line(17, 12 + bob, 26, 8, C(kGrey, 11));
      break;
    case kShapeFeather:
      c.Disc(17, 14 + bob, 6, 11, C(r, 9));
      c.Disc(15, 13 + bob, 3, 9, C(r, 12));
      c.Line(22, 5 + bob, 9, 28 + bob, C(kGrey, 14));
      break;
    case kShapeBell:
      c.Disc(16, 14, 9, 9, C(r, 9));
      c.FillRect(7, 14, 19, 9, C(r, 9));
      c.FillRect(5, 22, 23, 3, C(r, 7));
      c.Disc(12, 12, 2.5, 4, C(r, 13));
      // The clapper swings from x 16 to 19 on frame 1.
      c.Disc(frame == 1 ? 19 : 16, 26, 2.5, 2.5, C(r, 5));
      c.Circle(16, 5, 2.5, 2.5, C(r, 7));
      break;
    case kShapeScroll:
      c.FillRect(8, 7, 16, 18, C(kGold, 14));
      c.Disc(8, 7, 3, 3, C(kGold, 10));
      c.Disc(24, 25, 3, 3, C(kGold, 10));
      // The four text lines alternate between 10 and 7 pixels wide, three rows apart.
      for (int k = 0; k < 4; ++k) c.FillRect(11, 11 + k * 3, 10 - (k % 2) * 3, 1, C(r, 6));
      c.FillRect(14, 22, 4, 4, C(kRed, 8));
      break;
    case kShapeOrb:
      c.FillRect(10, 24, 12, 5, C(kGold, 8));
      Ball(c, 16, 15, 10, r);
      // The glint on the orb moves from up-left at (14, 13) to down-right at (18, 17) between the
      // frames.
      c.Disc(frame == 1 ? 18 : 14, frame == 1 ? 17 : 13, 3, 3, C(r, 14));
      break;
    case kShapeBag:
      c.Disc(16, 20, 10, 9, C(r, 7));
      c.Triangle(11, 12, 21, 12, 16, 7, C(r, 7));
      c.FillRect(12, 9, 8, 2, C(kGold, 11));
      c.Disc(13, 17, 3, 3, C(r, 10));
      c.Text(14, 18, "G", C(kGold, 13));
      if (frame == 1) Sparkle(c, 23, 10);
      break;
    case kShapeBolt:
      c.Triangle(18, 3, 8, 18, 16, 18, C(r, 11));
      c.Triangle(16, 14, 24, 14, 12, 29, C(r, 11));
      c.Line(17, 5, 10, 16, C(r, 14));
      if (frame == 1) c.Recolour(0, 0, 32, 32, -1, 2);
      break;
    case kShapeFlower:
      c.ThickLine(16, 18, 16, 29, 2, C(kGreen, 7));
      c.Disc(21, 24, 4, 2, C(kGreen, 9));
      for (int k = 0; k < 5; ++k) {
        // The five petals sit on a circle of radius 6 round (16, 12); frame 1 turns them all by
        // 0.3 radians.
        const double a = k * 2 * 3.14159265 / 5 + (frame == 1 ? 0.3 : 0);
        c.Disc(16 + 6 * std::cos(a), 12 + 6 * std::sin(a), 4, 4, C(r, 10));
      }
      c.Disc(16, 12, 3, 3, C(kGold, 12));
      break;
    case kShapeBook:
      c.Bevel(7, 6, 18, 22, C(r, 10), C(r, 7), C(r, 3));
      c.FillRect(22, 8, 3, 19, C(kGrey, 15));
      c.FillRect(10, 11, 9, 5, C(kGold, 11));
      break;
    case kShapeCherry:
      c.Line(11, 18, 17, 5, C(kGreen, 7));
      c.Line(21, 19, 17, 5, C(kGreen, 7));
      c.Disc(19, 5, 4, 2, C(kGreen, 10));
      Ball(c, 10, 22, 6, r);
      Ball(c, 21, 23, 6, r);
      break;
    case kShapeMoon:
      c.Disc(16, 16 + bob, 11, 11, C(r, 12));
      // Colour 0 is the empty see-through index, so this offset disc bites into the full disc and
      // leaves a crescent.
      c.Disc(21, 12 + bob, 9, 9, 0);
      c.Disc(12, 19 + bob, 1.5, 1.5, C(r, 9));
      if (frame == 1) Sparkle(c, 24, 22);
      break;
  }
}

// Numbers 0 to 14 come straight from kFirst. From 15 on, kMore repeats with a period of its 45
// entries, so n = 60 gives kMore[0] again. n must not be negative, and n = 0 is never asked for by
// the sheet loops.
cItemDesign ItemDesign(int n) {
  static const cItemDesign kFirst[] = {
      {kShapeCoin, kGold},    {kShapeCoin, kGold},   {kShapeHeart, kRed},    {kShapeKey, kGold},
      {kShapeGem, kBlue},     {kShapeStar, kGold},   {kShapePotion, kRed},   {kShapeLife, kGreen},
      {kShapeClock, kBlue},   {kShapeShield, kBlue}, {kShapeSword, kRed},    {kShapeBomb, kGrey},
      {kShapeApple, kRed},    {kShapeChest, kGold},  {kShapeRing, kPink},
  };
  if (n < 15) return kFirst[n];
  static const cItemDesign kMore[] = {
      {kShapeCoin, kGrey},   {kShapeCoin, kRed},    {kShapeGem, kRed},       {kShapeGem, kGreen},
      {kShapeGem, kPurple},  {kShapeKey, kGrey},    {kShapeKey, kRed},       {kShapeKey, kBlue},
      {kShapePotion, kBlue}, {kShapePotion, kGreen}, {kShapePotion, kPurple}, {kShapeCrown, kGold},
      {kShapeBoots, kRed},   {kShapeFeather, kTeal}, {kShapeBell, kGold},    {kShapeScroll, kBrown},
      {kShapeOrb, kPurple},  {kShapeBag, kBrown},   {kShapeBolt, kGold},     {kShapeFlower, kPink},
      {kShapeBook, kBlue},   {kShapeCherry, kRed},  {kShapeMoon, kGold},     {kShapeStar, kBlue},
      {kShapeHeart, kPink},  {kShapeShield, kRed},  {kShapeSword, kBlue},    {kShapeOrb, kTeal},
      {kShapeApple, kLime},  {kShapeFlower, kBlue}, {kShapeBook, kRed},      {kShapeRing, kGreen},
      {kShapeBell, kGrey},   {kShapeFeather, kRed}, {kShapeCrown, kGrey},    {kShapeBoots, kBlue},
      {kShapeBag, kGreen},   {kShapeBolt, kBlue},   {kShapeMoon, kPurple},   {kShapeClock, kRed},
      {kShapeChest, kRed},   {kShapeScroll, kPurple}, {kShapeLife, kBlue},   {kShapeCherry, kPurple},
      {kShapeGem, kTeal},
  };
  return kMore[(n - 15) % static_cast<int>(std::size(kMore))];
}

// Each frame is drawn on its own 32 x 32 scratch canvas, so the outline pass sees only this item
// before it is copied onto the sheet.
void DrawItem(cCanvas& sheet, int x, int y, int n, int frame) {
  cCanvas t(32, 32, 0);
  DrawItemShape(t, ItemDesign(n), frame);
  int ramp = 0, level = 0;
  // When RampOf accepts level 2 of the design colour, the edge is level 2 of the ramp it reports;
  // otherwise the edge falls back to kInk.
  const std::uint8_t edge = RampOf(C(ItemDesign(n).m_nRamp, 2), ramp, level) ? C(ramp, 2) : kInk;
  t.Outline(0, 0, 32, 32, edge);
  sheet.Copy(x, y, t, 0, 0, 32, 32);
}

}  // namespace

// Item n goes to column n / 15 and row n % 15 in 64 x 32 cells, with frame 0 on the left and frame
// 1 on the right. For n = 17, frame 0 lands at (64, 64) and frame 1 at (96, 64). The height of 480
// is 15 rows of 32, and slot 0 is left empty.
cCanvas DrawItemSheet() {
  cCanvas c(64 * kItemColumns, 480, 0);
  for (int n = 1; n < 15 * kItemColumns; ++n)
    for (int frame = 0; frame < 2; ++frame) DrawItem(c, 64 * (n / 15) + 32 * frame, 32 * (n % 15), n, frame);
  return c;
}

// Halves a 32 x 32 picture: each 2 x 2 square becomes its most common drawn colour
// (the darker on a tie, which keeps outlines), or see-through when mostly empty.
void Halve(cCanvas& dest, int dx, int dy, const cCanvas& source, int sx, int sy, int size) {
  for (int j = 0; j < size / 2; ++j)
    for (int i = 0; i < size / 2; ++i) {
      std::array<std::uint8_t, 4> p = {source.Get(sx + 2 * i, sy + 2 * j), source.Get(sx + 2 * i + 1, sy + 2 * j),
                                       source.Get(sx + 2 * i, sy + 2 * j + 1), source.Get(sx + 2 * i + 1, sy + 2 * j + 1)};
      std::map<std::uint8_t, int> count;
      // Pixels with value 0 are not counted, so see-through can never win a square.
      for (std::uint8_t v : p)
        if (v != 0) ++count[v];
      int drawn = 0;
      for (const auto& [v, k] : count) drawn += k;
      // A square with fewer than two drawn pixels writes nothing, so the destination keeps
      // whatever it holds; on the 0-filled mini sheet that means see-through.
      if (drawn < 2) continue;
      std::uint8_t best = 0;
      int bestCount = 0;
      // The map runs in ascending colour number and only a strictly higher count replaces best, so
      // on a tie the lowest number wins; for example {12, 12, 3, 3} gives 3.
      for (const auto& [v, k] : count)
        if (k > bestCount) best = v, bestCount = k;
      dest.Put(dx + i, dy + j, best);
    }
}

// This expects the layout made by DrawItemSheet. Each 32 x 32 frame shrinks to 16 x 16 at half the
// coordinates, so the frame 1 of n = 17, read at (96, 64), lands at (48, 32).
cCanvas DrawItemMiniSheet(const cCanvas& items) {
  // Small items: 16 x 16 at (32 * (n / 15), 16 * (n % 15)); the right half of each
  // column holds the second frame.
  cCanvas c(32 * kItemColumns, 240, 0);
  for (int n = 1; n < 15 * kItemColumns; ++n)
    for (int frame = 0; frame < 2; ++frame)
      Halve(c, 32 * (n / 15) + 16 * frame, 16 * (n % 15), items, 64 * (n / 15) + 32 * frame, 32 * (n % 15), 32);
  return c;
}

}  // namespace mn::factory
