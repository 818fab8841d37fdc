/*
 * Maps characters to 3 x 5 glyph bitmaps kept in static tables, one byte per row from top to
 * bottom, with bit 2 as the left column. Digits and letters index their tables by their offset
 * from '0' or 'A', and a few marks have arrays of their own. The returned pointers point into
 * static storage, so they stay valid for the whole run.
 */
#include "art/pixel_font.h"

namespace mn::factory {

const std::uint8_t* Glyph(char c) {
  static const std::uint8_t kDigits[10][5] = {
      {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7}, {5, 5, 7, 1, 1},
      {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
  };
  static const std::uint8_t kLetters[26][5] = {
      {2, 5, 7, 5, 5}, {6, 5, 6, 5, 6}, {3, 4, 4, 4, 3}, {6, 5, 5, 5, 6}, {7, 4, 6, 4, 7},
      {7, 4, 6, 4, 4}, {3, 4, 5, 5, 3}, {5, 5, 7, 5, 5}, {7, 2, 2, 2, 7}, {1, 1, 1, 5, 2},
      {5, 5, 6, 5, 5}, {4, 4, 4, 4, 7}, {5, 7, 7, 5, 5}, {6, 5, 5, 5, 5}, {2, 5, 5, 5, 2},
      {6, 5, 6, 4, 4}, {2, 5, 5, 6, 3}, {6, 5, 6, 5, 5}, {3, 4, 2, 1, 6}, {7, 2, 2, 2, 2},
      {5, 5, 5, 5, 7}, {5, 5, 5, 5, 2}, {5, 5, 7, 7, 5}, {5, 5, 2, 5, 5}, {5, 5, 2, 2, 2},
      {7, 1, 2, 4, 7},
  };
  static const std::uint8_t kBang[5] = {2, 2, 2, 0, 2};
  static const std::uint8_t kQuestion[5] = {6, 1, 2, 0, 2};
  static const std::uint8_t kPlus[5] = {0, 2, 7, 2, 0};
  static const std::uint8_t kMinus[5] = {0, 0, 7, 0, 0};
  static const std::uint8_t kSpace[5] = {0, 0, 0, 0, 0};
  if (c >= '0' && c <= '9') return kDigits[c - '0'];
  if (c >= 'A' && c <= 'Z') return kLetters[c - 'A'];
  // Lower case has no glyphs of its own and reuses the upper-case shapes.
  if (c >= 'a' && c <= 'z') return kLetters[c - 'a'];
  switch (c) {
    case '!': return kBang;
    case '?': return kQuestion;
    case '+': return kPlus;
    case '-': return kMinus;
    case ' ': return kSpace;
    // Any other character gives nullptr, so callers must check before they read the five rows.
    default: return nullptr;
  }
}

}  // namespace mn::factory
