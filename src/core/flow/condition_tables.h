#pragma once
// Vocabulary of basic conditions (texts UTF-8), shared with the status commands and the
// code checker.
#include <cstdint>
#include <span>

#include "flow/option_table.h"

namespace mn::flow {

extern const cOptionTable kConditionKinds;    // row 0 empty, kinds 1..7
extern const cOptionTable kComparisons;       // "である" .. "より下"
extern const cOptionTable kStateWords;        // "なら", "でないなら"
extern const cOptionTable kCharaStates;       // kind 6 states
extern const cOptionTable kDistanceDirections;
extern const cOptionTable kInsideOutside;
extern const cOptionTable kLeftKinds;         // "ステータス", "変数"
extern const cOptionTable kRightKinds;        // "定数", "乱数", "ステータス", "変数"
extern const cOptionTable kVarScopes;         // "コモン変数", "ステージ変数"
extern const cOptionTable kCharaVarNames;     // "1 キャラ変数-1" .. "8 キャラ変数-8"

// Subject texts: 0 "自分" (or "主人公" for block and item entries), 1 "ターゲット",
// 2 "システム". nullptr outside 0..2.
const char* SubjectText(int subject, bool subjectIsHero);
extern const cOptionTable kSubjectsChara;     // "自分", "ターゲット", "システム"
extern const cOptionTable kSubjectsHero;      // "主人公", "ターゲット", "システム"

// A status row: its text, the member name of the code language, the value range, the
// range of a constant or random operand of the status operation, two stored flags
// without editor meaning, and whether "％で指定" is offered.
struct cStatusDesc {
  const char* m_szText;
  const char* m_szCodeName;
  std::int32_t m_nValueMin, m_nValueMax;
  std::int32_t m_nOperandMin, m_nOperandMax;
  std::int32_t m_bFlagA, m_bFlagB, m_bPercentOk;
};
extern const std::span<const cStatusDesc> kCharaStatus;   // 15 rows
extern const std::span<const cStatusDesc> kSystemStatus;  // 5 rows
// The table a subject uses: system rows for subject 2, character rows otherwise.
std::span<const cStatusDesc> StatusTable(int subject);
// The row's text, or nullptr outside the table.
const char* StatusText(int subject, int row);

// A setting row: name, lowest and highest stored value, default value, option texts.
// The stored value is lowest + option position.
struct cSettingDesc {
  const char* m_szName;
  std::int32_t m_nLowest, m_nHighest, m_nDefault;
  cOptionTable m_options;
};
extern const std::span<const cSettingDesc> kCharaSettings;   // 7 rows, "消滅" first
extern const std::span<const cSettingDesc> kSystemSettings;  // 2 rows
std::span<const cSettingDesc> SettingTable(int subject);
inline constexpr int kGiantSettingRow = 5;  // "巨大化": options count from value 1

}  // namespace mn::flow
