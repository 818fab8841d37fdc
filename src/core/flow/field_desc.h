#pragma once
// The controls of the condition, key-condition and command editors, in the one field
// descriptor form of every record (record/field_desc.h). A command's members are named
// as the command, its movement record ("move") or its shot record ("shot") registers
// them; parameter n is "P<n>". Keys are unique within one command (no command owns both
// a movement and a shot record), so rules name controllers by key alone.
#include <cstdint>

#include "flow/option_table.h"
#include "record/field_desc.h"

namespace mn::flow {

using record::Bit;
using record::cEnableRule;
using record::cFieldDesc;
using record::cForceRule;
using record::eDatabaseTable;
using record::eFieldKind;

inline constexpr const char* kMoveRecord = "move";
inline constexpr const char* kShotRecord = "shot";

// Rules the simple masks cannot say (cFieldDesc::m_nSpecial); the command rules answer
// them.
enum class eSpecialRule : std::int8_t {
  None,
  StatusPercent,      // "％で指定": off for HP/SP of a character, else the row's flag
  StatusPercentMode,  // P15/P16: on only for HP/SP of a character
  StatusInvincible,   // P17: left side is a character status
  FormationAim,       // "ターゲットを狙って角度を設定": locked by some formations
  GraphicOffset,      // "ズレ" of "グラフィックの変更": range and use follow the kind
  StatusOperand,      // constant and random bounds of "ステータスの操作": the range of the
                      // left status row
};

// Option tables of subjects (kSubjectsChara) stand for the subject table whose row 0
// reads "主人公" while a block or item entry's own lists are edited. The palette tables
// kSummonPalettes and kItemPalettes offer no "ステージパレット" while an entry of the
// common palette is edited.

// A Label field with one of these keys shows a text the rules compose from the values.
inline constexpr const char* kRatioLineKey = "#ratio";        // distance (dot) / speed
inline constexpr const char* kTriggerNoteKey = "#triggerNote";  // the flow trigger's note

}  // namespace mn::flow
