#pragma once
// The factory's pictures, each drawn procedurally on a canvas of colour numbers.
#include "art/canvas.h"

namespace mn::factory {

cCanvas DrawPaletteImage();
cCanvas DrawBlockSheet();
cCanvas DrawCharaSheet(int sheet);   // 0..7
cCanvas DrawItemSheet();
cCanvas DrawItemMiniSheet(const cCanvas& items);
cCanvas DrawShotSheet();
cCanvas DrawMarkSheet();
cCanvas DrawWorldChipSheet();
cCanvas DrawWorldEventSheet();
cCanvas DrawSymbolSheet();
cCanvas DrawAccessorySheet();
cCanvas DrawStageBack();
cCanvas DrawWorldBack();

// Tool bar strips, 16 x 15 per button, index 0 see-through.
enum eToolBar : int { kToolBarPen, kToolBarPltEdit, kToolBarPalette, kToolBarTestPlay, kToolBarWorldPalette };
cCanvas DrawToolBar(int which);

// The application icon, 64 x 64, and its own pictures for the 32 and 16 pixel sizes;
// index 0 see-through.
cCanvas DrawAppIcon();
cCanvas DrawMediumAppIcon();
cCanvas DrawSmallAppIcon();

// A 16 x 16 sign: 0..7 lettered badges (! ? S G B X A Z), 8..11 arrows up, right, down,
// left, then star, heart, key, flag, lock, bell, note and danger.
void DrawSign(cCanvas& c, int x, int y, int k);
inline constexpr int kSignCount = 20;

// A deterministic scatter for speckles and texture: 0 .. 255.
int Noise(int x, int y, int seed);

}  // namespace mn::factory
