// Tool bar strips: one 16 x 15 icon per button, in the order of the buttons.
#include "art/factory_palette.h"
#include "art/sheets.h"

namespace mn::factory {
namespace {

// Icons are drawn from the button's top-left (x, y): the eraser sits at the upper right and the
// sharpened tip at the lower left, ending in an ink point.
void Pencil(cCanvas& c, int x, int y) {
  c.ThickLine(x + 4, y + 10, x + 12, y + 2, 3, C(kGold, 11));
  c.Line(x + 5, y + 11, x + 13, y + 3, C(kOrange, 8));
  c.FillRect(x + 12, y + 1, 3, 3, C(kPink, 10));
  c.Triangle(x + 1, y + 13, x + 3, y + 9, x + 5, y + 11, C(kBrown, 12));
  c.Put(x + 1, y + 13, kInk);
}

// A mouse seen from above with its right button lit.
void Mouse(cCanvas& c, int x, int y) {
  c.FillRect(x + 2, y + 2, 8, 11, C(kGrey, 14));
  c.FillRect(x + 3, y + 1, 6, 1, C(kGrey, 14));
  c.FillRect(x + 3, y + 13, 6, 1, C(kGrey, 12));
  // The right half of the top part is red, as the lit button.
  c.FillRect(x + 6, y + 2, 4, 5, C(kRed, 10));
  c.FillRect(x + 6, y + 1, 3, 1, C(kRed, 10));
  c.FillRect(x + 5, y + 1, 1, 6, C(kGrey, 8));
  c.FillRect(x + 2, y + 7, 8, 1, C(kGrey, 8));
  c.FillRect(x + 8, y + 8, 2, 5, C(kGrey, 11));
}

void Play(cCanvas& c, int x, int y, int ramp) {
  c.Triangle(x + 2, y + 1, x + 2, y + 13, x + 13, y + 7, C(ramp, 9));
  c.Triangle(x + 3, y + 3, x + 3, y + 8, x + 8, y + 6, C(ramp, 12));
}

// Button b's icon starts at x = 16 b, and y stays 0 because each strip is a single row. Any which
// beyond the first four strips falls to default and draws the world palette icons.
void Icon(cCanvas& c, int which, int button) {
  const int x = 16 * button, y = 0;
  switch (which) {
    case kToolBarPen:
      // Buttons 4 and up all get the settings sheet.
      switch (button) {
        case 0: Pencil(c, x, y); break;
        case 1:
          c.ThickLine(x + 2, y + 12, x + 13, y + 2, 2, C(kBlue, 8));
          c.Disc(x + 2.5, y + 12.5, 1.8, 1.8, C(kRed, 9));
          c.Disc(x + 13.5, y + 2.5, 1.8, 1.8, C(kRed, 9));
          break;
        case 2:
          c.FillRect(x + 2, y + 3, 12, 9, C(kBlue, 13));
          c.Rect(x + 2, y + 3, 12, 9, C(kBlue, 6));
          c.Rect(x + 3, y + 4, 10, 7, C(kBlue, 9));
          break;
        case 3:  // a tipped bucket pouring paint
          c.Triangle(x + 2, y + 6, x + 9, y + 1, x + 12, y + 8, C(kGrey, 11));
          c.Triangle(x + 2, y + 6, x + 12, y + 8, x + 7, y + 12, C(kGrey, 8));
          c.Line(x + 9, y + 1, x + 12, y + 7, C(kGrey, 15));  // the open mouth
          c.Line(x + 1, y + 5, x + 5, y + 1, C(kGrey, 5));    // the handle
          c.Line(x + 5, y + 1, x + 8, y + 0, C(kGrey, 5));
          c.ThickLine(x + 12, y + 7, x + 14, y + 11, 2, C(kRed, 9));
          c.Disc(x + 13.5, y + 13, 2, 1.5, C(kRed, 9));
          break;
        default:  // a sheet of settings with a pencil
          c.FillRect(x + 1, y + 1, 10, 13, kWhiteNo);
          c.Rect(x + 1, y + 1, 10, 13, C(kGrey, 6));
          for (int k = 0; k < 4; ++k) c.FillRect(x + 3, y + 3 + 3 * k, 6 - (k % 2) * 2, 1, C(kBlue, 7));
          c.ThickLine(x + 8, y + 12, x + 14, y + 6, 2, C(kGold, 11));
          c.Put(x + 7, y + 13, kInk);
          break;
      }
      break;
    case kToolBarPltEdit:
      Mouse(c, x, y);
      // Button 0 adds a pencil to the mouse; every other button adds a small sheet of lines.
      if (button == 0) {
        c.ThickLine(x + 10, y + 13, x + 14, y + 8, 2, C(kGold, 11));
        c.Put(x + 9, y + 14, kInk);
      } else {
        c.FillRect(x + 9, y + 6, 7, 9, kWhiteNo);
        c.Rect(x + 9, y + 6, 7, 9, C(kGrey, 6));
        for (int k = 0; k < 3; ++k) c.FillRect(x + 11, y + 8 + 2 * k, 3, 1, C(kBlue, 7));
      }
      break;
    case kToolBarPalette:
      if (button == 0) {  // a brick block
        c.FillRect(x + 1, y + 2, 14, 12, C(kOrange, 5));
        for (int row = 0; row < 3; ++row)
          for (int k = 0; k < 3; ++k) {
            // Odd rows shift two pixels left, so their first brick would start at x - 1; the max
            // and the width cut clip it to 2 pixels starting at x + 1.
            const int bx = x + 1 + k * 5 - (row % 2) * 2;
            c.FillRect(std::max(x + 1, bx), y + 2 + row * 4, 4 - (bx < x + 1 ? x + 1 - bx : 0), 3, C(kOrange, 9));
          }
      } else if (button == 1) {  // a face with a cap
        c.Disc(x + 8, y + 8, 6, 6, C(kBrown, 12));
        c.Disc(x + 8.5, y + 4, 6.5, 3.5, C(kRed, 8));
        c.FillRect(x + 1, y + 5, 6, 2, C(kRed, 6));
        c.FillRect(x + 5, y + 8, 2, 2, kInk);
        c.FillRect(x + 10, y + 8, 2, 2, kInk);
        c.FillRect(x + 6, y + 11, 5, 1, C(kRed, 5));
      } else {  // a coin
        c.Disc(x + 8, y + 7.5, 6.5, 6.5, C(kGold, 7));
        c.Disc(x + 7.5, y + 7, 5, 5, C(kGold, 11));
        c.FillRect(x + 7, y + 4, 2, 7, C(kGold, 14));
      }
      break;
    case kToolBarTestPlay:
      if (button == 0) {
        Play(c, x, y, kGreen);
      } else {  // the whole game: two plays in a row
        c.Triangle(x + 1, y + 2, x + 1, y + 12, x + 7, y + 7, C(kGreen, 9));
        c.Triangle(x + 8, y + 2, x + 8, y + 12, x + 14, y + 7, C(kOrange, 10));
        c.Put(x + 2, y + 4, C(kGreen, 13));
        c.Put(x + 9, y + 4, C(kOrange, 13));
      }
      break;
    default:
      if (button == 0) {  // map chips: four tiles
        c.FillRect(x + 1, y + 1, 7, 6, C(kGreen, 8));
        c.FillRect(x + 8, y + 1, 7, 6, C(kBlue, 8));
        c.FillRect(x + 1, y + 7, 7, 7, C(kGold, 11));
        c.FillRect(x + 8, y + 7, 7, 7, C(kGreen, 6));
        c.Rect(x + 1, y + 1, 14, 13, C(kGrey, 4));
      } else {  // an event: a flag
        c.FillRect(x + 4, y + 1, 2, 13, C(kGrey, 8));
        c.Triangle(x + 6, y + 1, x + 15, y + 4, x + 6, y + 8, C(kRed, 9));
        c.FillRect(x + 2, y + 13, 6, 2, C(kGrey, 5));
      }
      break;
  }
}

}  // namespace

// kButtons holds the button count for each strip in eToolBar order, so which must be 0 to 4. The
// pen strip, for example, is 5 buttons, which makes 80 x 15.
cCanvas DrawToolBar(int which) {
  static const int kButtons[] = {5, 2, 3, 2, 2};
  cCanvas c(16 * kButtons[which], 15, 0);
  for (int b = 0; b < kButtons[which]; ++b) {
    Icon(c, which, b);
    // The outline is limited to one button's 16 x 15 cell, so each icon gets its own edge without
    // spilling into its neighbours.
    c.Outline(16 * b, 0, 16, 15, kInk);
  }
  return c;
}

}  // namespace mn::factory
