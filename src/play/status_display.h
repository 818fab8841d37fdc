#pragma once
// The status window of a stage in play: a dark strip along the top of the screen with
// what the system data's status page shows, in its order: the score of this stage
// ("ワールドスコア"), the score, the hero's HP and SP as gauges (with their numbers when
// "数値を表示"), the lives, and the time left when the stage has a time limit. Each
// item shown has its label ("文字") when "シンボルを表示" is on, and a score or the
// lives at most "最大桁数" digits (zero-padded, held at the largest such number).
// The strip and gauges are drawn here; the texts are listed for the front end.
#include <string>
#include <vector>

#include "media/surface.h"
#include "media/view_text.h"
#include "model/system/system_data.h"
#include "play/world.h"

namespace mn::play {

inline constexpr int kStatusHeight = 24;   // the strip, dots
inline constexpr int kStatusGaugeWidth = 64;
inline constexpr int kTextCellWidth = 8;   // dots of a single-byte character; double-byte: 16
inline constexpr int kTextCellHeight = 16;

// The status items of the system data, in order.
enum eStatusItem : int { kItemWorldScore = 0, kItemScore, kItemHP, kItemSP, kItemLives, kStatusItemCount };

// A number as the status shows it: zero-padded to digits, at most 10^digits - 1
// (digits 0: as it is).
std::string StatusNumber(long long value, int digits);

// Draws the status window over view and appends its texts (UTF-8) to texts. Nothing
// when the stage hides it ("ステータスウインドウを表示する" off).
void DrawStatus(media::cSurface& view, const cWorld& world, const model::cSystemData& system,
                std::vector<media::cViewText>& texts);

// The font the system data choose for every text of the game (cell 8 x 16 dots).
media::cFontSpec GameFont(const model::cSystemData& system);

}  // namespace mn::play
