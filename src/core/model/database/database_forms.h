#pragma once
// The editing forms of the database records (labels, ranges, file choosers), read by
// the database window's form builder.
#include <span>
#include <string>

#include "record/field_desc.h"
#include "model/database/sword_type.h"

namespace mn::model {

using record::cFieldDesc;
using record::cFileChooserDesc;

inline constexpr int kNameMaxBytes = 12;
inline constexpr int kPathMaxBytes = 260;
// "データ数": rows a user may set, not counting a reserved row 0.
inline constexpr int kMaxTableRows = 999;
inline constexpr int kMaxSwordTypeRows = 99;
inline constexpr int kMaxFrames = 99;       // frames of an animation or an effect
inline constexpr int kMaxSwordPositions = 99;

std::span<const cFieldDesc> AnimeFrameForm();
std::span<const cFieldDesc> AnimeForm();      // the sample fields and the name
std::span<const cFieldDesc> AnimeSetForm();
std::span<const cFieldDesc> CharaExcBmpForm();
std::span<const cFieldDesc> SwordPosForm();
std::span<const cFieldDesc> SwordTypeForm();
std::span<const cFieldDesc> EffectForm();
std::span<const cFieldDesc> EffectFrameForm();
std::span<const cFieldDesc> TypedEffectForm();  // the name, the type and its five
                                                // parameters (labels and ranges by type)
std::span<const cFieldDesc> PictureForm();
std::span<const cFieldDesc> SoundForm();
std::span<const cFieldDesc> BgmForm();
// How "参照" chooses a sound effect file (the system sounds choose theirs the same way).
const record::cFileChooserDesc& SoundFileChooser();

// What the preview's sample controls allow for a sample kind: the number 1..119 (1..rows
// - 1 of the exclusive-bitmap table, none while it has no row after row 0), the start
// cell 0..19 for characters and 0..239 for exclusive bitmaps (not edited for the other
// kinds), and the picture list "一覧" for every kind but exclusive bitmaps.
struct cSampleRange {
  int m_nNoMin, m_nNoMax;
  bool m_bNoEnabled;
  int m_nStartMin, m_nStartMax;
  bool m_bStartEnabled;
  bool m_bListButton;
};
cSampleRange SampleRange(int sampleKind, int charaExcBmpRows);

// The texts the editors' lists show for one row (UTF-8): frames as "cell-time" ("実行
// cell-time" when the frame runs the commands), sword positions as "direction(x,y) 横w
// 縦h 時間t".
std::string FrameListText(int cell, int time, bool runCommands = false);
std::string SwordPosListText(const cSwordPos& pos);
const char* SwordDirectionName(int direction);  // "" outside 0..3

}  // namespace mn::model
