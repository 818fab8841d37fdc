// Marks drawn over placed entries in the editor: numbered tags 1..99 in the top-left
// corner (the colour changes with every ten), then symbols for 100..119.
#include <string>

#include "art/factory_palette.h"
#include "art/sheets.h"
#include "steps/sheet_layout.h"

namespace mn::factory {
namespace {

// The colour ramp changes every ten numbers: m = 37 takes kRamps[3], which is kGreen. The % 10
// keeps the index inside the ten entries.
void NumberTag(cCanvas& c, int x, int y, int m) {
  static const int kRamps[] = {kRed, kOrange, kGold, kGreen, kTeal, kBlue, kPurple, kPink, kBrown, kGrey};
  const int ramp = kRamps[(m / 10) % 10];
  const std::string text = std::to_string(m);
  // The width is the text width at scale 2 plus 4 pixels of padding; the dark frame adds one more
  // pixel on each side, and the height stays 14.
  const int w = cCanvas::TextWidth(text, 2) + 4;
  c.FillRect(x, y, w + 2, 14, C(ramp, 3));
  c.FillRect(x + 1, y + 1, w, 12, C(ramp, 8));
  c.FillRect(x + 1, y + 1, w, 1, C(ramp, 11));
  // A dark copy one pixel down and right, then the white text, gives the number a drop shadow.
  c.Text(x + 3, y + 3, text, C(ramp, 2), 2);
  c.Text(x + 2, y + 2, text, kWhiteNo, 2);
}

}  // namespace

void DrawSign(cCanvas& c, int x, int y, int k) {
  static const char* const kLetters[] = {"!", "?", "S", "G", "B", "X", "A", "Z"};
  if (k < 8) {
    // The badges go in colour pairs: 0 and 1 are red, 2 and 3 green, 4 and 5 purple, and 6 and 7
    // blue.
    const int ramp = k < 2 ? kRed : k < 4 ? kGreen : k < 6 ? kPurple : kBlue;
    c.Disc(x + 8, y + 8, 8, 8, C(ramp, 3));
    c.Disc(x + 8, y + 8, 7, 7, C(ramp, 8));
    c.Text(x + 5, y + 3, kLetters[k], kWhiteNo, 2);
    return;
  }
  // Arrows: up, right, down, left; then a star, a heart, a key, a flag, a lock, a bell,
  // a note and a skull-like danger sign.
  switch (k) {
    case 8: c.Triangle(x + 8, y + 1, x + 1, y + 9, x + 15, y + 9, C(kGold, 11)); c.FillRect(x + 5, y + 9, 6, 6, C(kGold, 11)); break;
    case 9: c.Triangle(x + 15, y + 8, x + 7, y + 1, x + 7, y + 15, C(kGold, 11)); c.FillRect(x + 1, y + 5, 6, 6, C(kGold, 11)); break;
    case 10: c.Triangle(x + 8, y + 15, x + 1, y + 7, x + 15, y + 7, C(kGold, 11)); c.FillRect(x + 5, y + 1, 6, 6, C(kGold, 11)); break;
    case 11: c.Triangle(x + 1, y + 8, x + 9, y + 1, x + 9, y + 15, C(kGold, 11)); c.FillRect(x + 9, y + 5, 6, 6, C(kGold, 11)); break;
    case 12: c.Triangle(x + 8, y + 1, x + 3, y + 15, x + 13, y + 6, C(kGold, 12)); c.Triangle(x + 1, y + 6, x + 15, y + 6, x + 13, y + 15, C(kGold, 12)); break;
    case 13: c.Disc(x + 5, y + 6, 4, 4, C(kRed, 9)); c.Disc(x + 11, y + 6, 4, 4, C(kRed, 9)); c.Triangle(x + 1, y + 7, x + 15, y + 7, x + 8, y + 15, C(kRed, 9)); break;
    case 14: c.Circle(x + 5, y + 5, 4, 4, C(kGold, 11)); c.FillRect(x + 8, y + 4, 7, 2, C(kGold, 11)); c.FillRect(x + 12, y + 6, 2, 3, C(kGold, 11)); break;
    case 15: c.FillRect(x + 3, y + 1, 2, 14, C(kBrown, 8)); c.Triangle(x + 5, y + 1, x + 15, y + 5, x + 5, y + 9, C(kRed, 9)); break;
    case 16: c.Circle(x + 8, y + 6, 4, 4, C(kGrey, 12)); c.Bevel(x + 3, y + 7, 11, 8, C(kGold, 13), C(kGold, 10), C(kGold, 6)); break;
    case 17: c.Disc(x + 8, y + 7, 6, 6, C(kGold, 10)); c.FillRect(x + 2, y + 7, 13, 6, C(kGold, 10)); c.Disc(x + 8, y + 14, 2, 2, C(kGold, 6)); break;
    case 18: c.Disc(x + 5, y + 12, 3.5, 2.5, C(kPurple, 10)); c.FillRect(x + 8, y + 2, 2, 10, C(kPurple, 10)); c.FillRect(x + 8, y + 2, 6, 2, C(kPurple, 10)); break;
    // Sign 19 and any larger k draw the danger face.
    default: c.Disc(x + 8, y + 7, 6, 6, C(kGrey, 14)); c.FillRect(x + 5, y + 11, 7, 4, C(kGrey, 14));
      c.FillRect(x + 5, y + 6, 2, 2, kInk); c.FillRect(x + 10, y + 6, 2, 2, kInk); c.Put(x + 8, y + 9, kInk); break;
  }
}

// Mark m takes the 32 x 32 cell at column m / 15 and row m % 15. Marks 1 to 99 are number tags and
// 100 on are signs with k = m - 100; slot 0 stays empty.
cCanvas DrawMarkSheet() {
  cCanvas c(32 * kMarkColumns, 480, 0);
  for (int m = 1; m < 15 * kMarkColumns; ++m) {
    const int x = 32 * (m / 15), y = 32 * (m % 15);
    cCanvas t(32, 32, 0);
    if (m < 100) NumberTag(t, 0, 0, m);
    else {
      DrawSign(t, 0, 0, m - 100);
      // The outline is limited to the top-left 17 x 17 corner, which holds the 16 x 16 sign and
      // one pixel more.
      t.Outline(0, 0, 17, 17, kInk);
    }
    c.Copy(x, y, t, 0, 0, 32, 32);
  }
  return c;
}

}  // namespace mn::factory
