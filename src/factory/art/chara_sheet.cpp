// Character sheets: fifteen characters per sheet, twenty cells each. The first six
// graphics are the sample project's cast; the rest are variations for users to pick.
#include "art/chara_parts.h"
#include "art/factory_palette.h"
#include "art/sheets.h"
#include "steps/sheet_layout.h"

namespace mn::factory {
namespace {

// The values index DesignOf's cycle table and are switched on by DrawPose.
enum eKind { kHumanoid, kSlime, kCritter, kBird, kRobot, kGhost, kBoss, kFish, kPlant };

struct cCharaDesign {
  eKind m_eKind;
  cCharaScheme m_Scheme;
};

// Graphic numbers matching the named constants get fixed designs; every other n is derived from i
// = n - 7. For n = 20, i = 13 gives kind kCycle[3] (bird), main kHues[40 % 10] = kBlue, second
// kHues[4] = kTeal, accent kHues[93 % 10] = kOrange, hair kGold, hat 1 and weapon 1.
cCharaDesign DesignOf(int n) {
  switch (n) {
    case kGraphicHero: return {kHumanoid, {kBrown, kOrange, kRed, kBlue, kRed, 1, 1}};
    case kGraphicWalker: return {kCritter, {kBrown, kBrown, kOrange, kGold, kRed, 0, 0}};
    case kGraphicHopper: return {kSlime, {kGreen, kGreen, kGreen, kLime, kGold, 0, 0}};
    case kGraphicFlyer: return {kBird, {kPurple, kPurple, kPurple, kPink, kGold, 0, 0}};
    case kGraphicShooter: return {kRobot, {kGrey, kGrey, kBlue, kGrey, kRed, 0, 0}};
    case kGraphicBoss: return {kBoss, {kRed, kRed, kRed, kGold, kGrey, 0, 0}};
    default: break;
  }
  static const eKind kCycle[] = {kHumanoid, kSlime, kCritter, kBird, kRobot, kGhost, kHumanoid, kBoss, kFish, kPlant};
  static const int kHues[] = {kBlue, kGreen, kPurple, kOrange, kTeal, kPink, kRed, kGold, kLime, kBrown};
  const int i = n - 7;
  const eKind kind = kCycle[i % 10];
  // Main steps three hues per design and shifts one more per block of ten, so the ten kinds recur
  // with new colours.
  const int main = kHues[(i / 10 + i * 3) % 10];
  const int second = kHues[(i / 10 + i * 3 + 4) % 10];
  const int accent = kHues[(i * 7 + 2) % 10];
  static const int kHair[] = {kBrown, kGold, kGrey, kRed, kPurple, kOrange};
  // Skin is always brown. The hat changes once every ten designs, and the weapon every three.
  cCharaScheme s{kBrown, kHair[i % 6], main, second, accent, (i / 10) % 6, (i / 3) % 3};
  // Ghosts ignore the hue table and alternate teal and grey from one block of ten designs to the
  // next.
  if (kind == kGhost) s.m_nMain = (i / 10) % 2 ? kGrey : kTeal;
  return {kind, s};
}

void DrawPose(cCanvas& c, int x, int y, const cCharaDesign& d, int cell) {
  switch (d.m_eKind) {
    case kHumanoid: DrawHumanoid(c, x, y, d.m_Scheme, cell); break;
    case kSlime: DrawSlime(c, x, y, d.m_Scheme, cell); break;
    case kCritter: DrawCritter(c, x, y, d.m_Scheme, cell); break;
    case kBird: DrawBird(c, x, y, d.m_Scheme, cell); break;
    case kRobot: DrawRobot(c, x, y, d.m_Scheme, cell); break;
    case kGhost: DrawGhost(c, x, y, d.m_Scheme, cell); break;
    case kBoss: DrawBoss(c, x, y, d.m_Scheme, cell); break;
    case kFish: DrawFish(c, x, y, d.m_Scheme, cell); break;
    case kPlant: DrawPlant(c, x, y, d.m_Scheme, cell); break;
  }
}

// The pose is drawn on a 32x32 scratch canvas, so the recolouring, mirroring and framing of effect
// cells touch only that cell before it is copied in.
void DrawCell(cCanvas& c, int x, int y, const cCharaDesign& d, int cell) {
  cCanvas t(32, 32, 0);
  switch (cell) {
    case kCellHurt:  // knocked back and flushed red
      // An offset of 2 px to the right moves the left-facing figure backwards.
      DrawPose(t, 2, 0, d, kCellStand);
      t.Recolour(0, 0, 32, 32, kRed, 1);
      break;
    case kCellDefeated:  // upside down and grey
      DrawPose(t, 0, 0, d, kCellStand);
      t.MirrorY(0, 0, 32, 32);
      t.Recolour(0, 0, 32, 32, kGrey, -1);
      break;
    case kCellInvincible1:
      DrawPose(t, 0, 0, d, kCellWalk1);
      t.Recolour(0, 0, 32, 32, -1, 4);
      break;
    case kCellInvincible2:
      DrawPose(t, 0, 0, d, kCellWalk3);
      t.Recolour(0, 0, 32, 32, kGold, 2);
      break;
    case kCellAsBlock:  // turned to stone inside a frame, so it reads as a block
      DrawPose(t, 0, 0, d, kCellStand);
      t.Recolour(0, 0, 32, 32, kGrey, 0);
      t.Rect(0, 0, 32, 32, Steel(9));
      t.Rect(1, 1, 30, 30, Steel(4));
      t.FillRect(31, 1, 1, 31, Steel(2));
      t.FillRect(1, 31, 31, 1, Steel(2));
      break;
    default:
      DrawPose(t, 0, 0, d, cell);
      break;
  }
  c.Copy(x, y, t, 0, 0, 32, 32);
}

}  // namespace

// Fifteen rows of 32 px make the 480-px height. Sheet s covers graphics 15s..15s+14, and graphic
// 0's row is left at the fill value 0.
cCanvas DrawCharaSheet(int sheet) {
  cCanvas c(32 * kCharaCellsPerRow, 480, 0);
  for (int row = 0; row < 15; ++row) {
    const int n = 15 * sheet + row;
    if (n == 0) continue;  // graphic 0 is "none"
    const cCharaDesign d = DesignOf(n);
    for (int cell = 0; cell < kCharaCellsPerRow; ++cell) DrawCell(c, 32 * cell, 32 * row, d, cell);
  }
  return c;
}

}  // namespace mn::factory
