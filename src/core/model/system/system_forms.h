#pragma once
// The property sheet "システムの設定" as data: six pages "1" to "6" over every member
// of the system data. Rows of its lists are reached as sub-records ("m_listStatus[2]")
// and list elements ("m_abStock[16]"), as cSystemData answers them.
#include <span>
#include <string>

#include "record/field_desc.h"

namespace mn::model {

std::span<const record::cFormPage> SystemPages();

// The keys of the "再生" buttons beside sound effect i and music i, and the font
// choice the preview follows.
std::string SePlayButton(int index);
std::string BgmPlayButton(int index);
inline constexpr const char* kSystemFontKey = "m_nFont";
// The text the font preview draws.
inline constexpr const char* kFontPreviewText = "abc ABC あいう 剣弾魔龍";

// Limits of the texts the game program leaves open: terms, status labels, System.ini
// identifiers and default texts (a stored stage path), in CP932 bytes.
inline constexpr int kTermMaxBytes = 64;
inline constexpr int kStatusLabelMaxBytes = 16;
inline constexpr int kIniIdentMaxBytes = 32;
inline constexpr int kIniTextMaxBytes = 259;

}  // namespace mn::model
