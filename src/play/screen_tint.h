#pragma once
// The screen's colour ("画面の色を変更"): the whole screen tinted with a colour at a
// percentage (0 none, 100 the colour alone), changing evenly from the tint shown when
// the command ran to its own over its time; "元の色に戻す" goes to 0 the same way. With
// "瞬間表示" the tint flashes: shown for the first half of each flash's time, not in the
// second, the number of times asked, and gone afterwards.
#include "media/surface.h"
#include "play/play_objects.h"

namespace mn::play {

// The percentage of the tint shown at frame.
int ShownTintPercent(const cScreenState& screen, long long frame);

// Mixes colour into every pixel of view at percent.
void TintScreen(media::cSurface& view, const media::cColour& colour, int percent);

}  // namespace mn::play
