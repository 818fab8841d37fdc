// The application icon: the sample game's hero jumping under an item block over a
// strip of its grassland, on a rounded square of sky. Smaller menus get pictures of
// their own, since pixel art does not shrink: at 32 pixels the hero's bust under the
// block, at 16 the hero's capped face from the tool bar.
#include <algorithm>

#include "art/factory_palette.h"
#include "art/sheets.h"
#include "steps/sheet_layout.h"

namespace mn::factory {
namespace {

// Light sky bands over the square one pixel inside the canvas.
void Sky(cCanvas& c) {
  const int size = c.Width();
  static const int kBands[] = {10, 11, 12, 13};
  for (int y = 1; y < size - 1; ++y) c.FillRect(1, y, size - 2, 1, C(kBlue, kBands[(y - 1) * 4 / (size - 2)]));
}

// Cuts the square's corners round (a staircase of corner pixels each way), then rings
// what is left with ink.
void RoundAndRing(cCanvas& c, int corner) {
  const int size = c.Width();
  for (int k = 0; k < corner; ++k)
    for (int x = 1; x < 1 + corner - k; ++x) {
      c.Put(x, 1 + k, 0);
      c.Put(size - 1 - x, 1 + k, 0);
      c.Put(x, size - 2 - k, 0);
      c.Put(size - 1 - x, size - 2 - k, 0);
    }
  for (const int y : {0, size - 1}) c.FillRect(0, y, size, 1, 0);
  c.FillRect(0, 0, 1, size, 0);
  c.FillRect(size - 1, 0, 1, size, 0);
  c.Outline(0, 0, size, size, kInkNavy);
}

// The grass-on-soil block laid along the bottom from row top down.
void Ground(cCanvas& c, const cCanvas& blocks, int top) {
  for (int x = 0; x < c.Width(); x += 32)
    c.Copy(x, top, blocks, 0, 32 * kBlockGround, std::min(32, c.Width() - x), c.Height() - top);
}

// The hero in a pose, turned to face right, with its drawn box's bottom centre at
// (cx, bottom).
void Hero(cCanvas& c, int cell, int cx, int bottom) {
  cCanvas sheet = DrawCharaSheet(0);
  const int cellX = 32 * cell, cellY = 32 * kGraphicHero;
  sheet.MirrorX(cellX, cellY, 32, 32);
  int left = cellX + 32, right = cellX - 1, top = cellY + 32, low = cellY - 1;
  for (int y = cellY; y < cellY + 32; ++y)
    for (int x = cellX; x < cellX + 32; ++x)
      if (sheet.Get(x, y)) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        low = std::max(low, y);
      }
  const int w = right - left + 1, h = low - top + 1;
  c.Copy(cx - w / 2, bottom - h, sheet, left, top, w, h, true);
}

}  // namespace

cCanvas DrawAppIcon() {
  cCanvas c(64, 64, 0);
  Sky(c);
  const cCanvas blocks = DrawBlockSheet();
  Ground(c, blocks, 50);
  c.Copy(32, 6, blocks, 0, 32 * kBlockQuestion, 32, 32, true);
  Hero(c, kCellJump, 20, 45);
  RoundAndRing(c, 6);
  return c;
}

cCanvas DrawMediumAppIcon() {
  cCanvas c(32, 32, 0);
  Sky(c);
  Hero(c, kCellStand, 16, 40);
  RoundAndRing(c, 3);
  return c;
}

cCanvas DrawSmallAppIcon() {
  cCanvas c(16, 16, 0);
  Sky(c);
  c.FillRect(1, 13, 14, 2, C(kGreen, 9));
  const cCanvas bar = DrawToolBar(kToolBarPalette);
  c.Copy(0, 0, bar, kToolButtonWidth, 0, kToolButtonWidth, kToolButtonHeight, true);
  RoundAndRing(c, 2);
  return c;
}

}  // namespace mn::factory
