#pragma once
// The labels of the system settings' lists (UTF-8). Where a list's built-in default
// texts equal its labels, the defaults are made from these.
#include <span>

namespace mn::model {

inline constexpr int kStockCount = 25;
inline constexpr int kStatusItemCount = 5;
inline constexpr int kModeCount = 4;  // story, challenge, free, stage test play
inline constexpr int kTermCount = 28;
inline constexpr int kSystemSeCount = 17;
inline constexpr int kMusicCount = 4;  // title, story, challenge, option
inline constexpr int kTitleMenuCount = 7;
inline constexpr int kMapMenuCount = 4;
inline constexpr int kOptionMenuCount = 6;
inline constexpr int kIniEntryCount = 6;

std::span<const char* const> StockLabels();
std::span<const char* const> StatusItemLabels();
std::span<const char* const> ModeLabels();
std::span<const char* const> DefaultTerms();
std::span<const char* const> SystemSeLabels();
std::span<const char* const> MusicLabels();
std::span<const char* const> TitleMenuLabels();
std::span<const char* const> MapMenuLabels();
std::span<const char* const> OptionMenuLabels();
std::span<const char* const> IniEntryLabels();
std::span<const char* const> RankingColumnLabels();

}  // namespace mn::model
