#pragma once
// The font faces the game can use, in the order of the font choice; the system data
// stores the position.
#include <span>

namespace mn::model {

inline constexpr int kFontNameCount = 122;
inline constexpr int kDefaultFont = 60;  // "ＭＳ Ｐゴシック"

std::span<const char* const> FontNames();  // UTF-8
// The face at index, or "" outside the table.
const char* FontName(int index);

}  // namespace mn::model
