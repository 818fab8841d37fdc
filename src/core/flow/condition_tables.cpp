/*
 * Holds the fixed texts and row descriptors behind the condition editors, the status commands and
 * the code checker. The arrays are private to this file and are published only through the
 * exported option tables and spans, which take their sizes from the arrays. The lookup helpers
 * pick the system tables for subject 2 and the character tables for every other subject. Status
 * and setting rows are addressed by their position, so the order of rows is part of the stored
 * data.
 */
#include "flow/condition_tables.h"

namespace mn::flow {
namespace {

// Row 0 is empty, so a kind number 1..7 indexes its own text.
const char* const kKinds[] = {"",           "コモン変数条件", "ステージ変数条件", "キャラ変数条件",
                              "ステータス条件", "ステータス条件2", "ステータス条件3", "距離条件"};
// Indexed directly by m_nCompare, 0..5.
const char* const kCompare[] = {"である", "でない", "以上", "以下", "より上", "より下"};
const char* const kState[] = {"なら", "でないなら"};
const char* const kCharaState[] = {"左向き", "右向き", "ブロックに乗っている(ブロックキャラも含む)",
                                   "画面内にいる"};
// Seven directions, indexed by m_nDirection.
const char* const kDistance[] = {"横", "前", "後", "縦", "前Y", "後Y", "円"};
const char* const kInOut[] = {"以内", "外"};
const char* const kLeft[] = {"ステータス", "変数"};
const char* const kRight[] = {"定数", "乱数", "ステータス", "変数"};
const char* const kScopes[] = {"コモン変数", "ステージ変数"};
// Eight character variables, with texts numbered from 1.
const char* const kCharaVars[] = {"1 キャラ変数-1", "2 キャラ変数-2", "3 キャラ変数-3",
                                  "4 キャラ変数-4", "5 キャラ変数-5", "6 キャラ変数-6",
                                  "7 キャラ変数-7", "8 キャラ変数-8"};
const char* const kSubjChara[] = {"自分", "ターゲット", "システム"};
const char* const kSubjHero[] = {"主人公", "ターゲット", "システム"};

// This is the same bound as the editors' ±999999 number fields.
constexpr std::int32_t kBig = 999999;
// The columns are text, code name, value min/max, operand min/max, flag A, flag B and
// percent-offered. For example, HP allows values 0..999999 and operands ±999999, and offers
// "％で指定". Character ID, Z and mark offer no percent. Upgrade's status shifts depend on this row
// order.
const cStatusDesc kChara[] = {
    {"キャラ変数", "v", -kBig, kBig, -kBig, kBig, 0, 0, 1},
    {"HP", "hp", 0, kBig, -kBig, kBig, 0, 1, 1},
    {"SP", "sp", 0, kBig, -kBig, kBig, 0, 1, 1},
    {"最大HP", "mhp", 0, kBig, -kBig, kBig, 0, 0, 1},
    {"最大SP", "msp", 0, kBig, -kBig, kBig, 0, 0, 1},
    {"キャラID", "cid", 0, 99, -99, 99, 0, 0, 0},
    {"Z座標", "z", 0, 8, -8, 8, 0, 0, 0},
    // The mark operand reaches down to -121, two below the value range.
    {"マーク番号", "mark", 0, 119, -121, 119, 0, 0, 0},
    {"視界範囲(hbl)", "sight", 0, 40, -40, 40, 0, 0, 1},
    {"体当たりの威力", "power", -kBig, kBig, -kBig, kBig, 0, 0, 1},
    {"体当たりの衝撃", "imp", -20, 20, -20, 20, 0, 0, 1},
    {"防御力", "def", 0, kBig, -kBig, kBig, 0, 0, 1},
    {"衝撃耐性", "impd", 0, 20, -20, 20, 0, 0, 1},
    {"止まりやすさ", "stop", 0, 200, -200, 200, 0, 0, 1},
    {"獲得スコア", "getsc", -kBig, kBig, -kBig, kBig, 0, 0, 1},
};
// Used whenever the subject is 2.
const cStatusDesc kSystem[] = {
    {"時間", "time", 0, 999, -999, 999, 0, 0, 1},
    {"横スクロール速度", "scrlx", -480, 480, -480, 480, 0, 0, 1},
    {"縦スクロール速度", "scrly", -480, 480, -480, 480, 0, 0, 1},
    {"スコア", "score", 0, kBig, -kBig, kBig, 0, 0, 1},
    {"残り人数", "life", 0, 99, -99, 99, 0, 0, 1},
};

const char* const kOn[] = {"ON"};
const char* const kOffOn[] = {"OFF", "ON"};
const char* const kFly[] = {"OFF", "ON (ブロックをすり抜ける)", "ON (ブロックに当たる)",
                            "ON (ブロックに当たると即死)"};
const char* const kInvincible[] = {"OFF", "ON (ショットが当たる)", "ON (ショットがすり抜ける)"};
const char* const kGiant[] = {"しない", "×4", "×9", "×16", "×25", "×36", "×49", "×64", "×81", "×100"};
const char* const kScroll[] = {"主人公の位置に合わせてスクロール", "オートスクロール"};

// The stored value is lowest plus the option position. For example, "巨大化" with option "×4" at
// position 1 stores 1 + 1 = 2, and its default 1 is "しない". "消滅" has lowest = highest = 0 and one
// option. The condition editor starts at row 1.
const cSettingDesc kCharaSet[] = {
    {"消滅", 0, 0, 0, kOn},
    {"透明", 0, 1, 0, kOffOn},
    {"向き固定", 0, 1, 0, kOffOn},
    {"飛行", 0, 3, 0, kFly},
    {"無敵", 0, 2, 0, kInvincible},
    {"巨大化", 1, 10, 1, kGiant},
    {"オートスクロールとシンクロ", 0, 1, 0, kOffOn},
};
// Both rows share the same two scroll options.
const cSettingDesc kSystemSet[] = {
    {"横スクロール", 0, 1, 0, kScroll},
    {"縦スクロール", 0, 1, 0, kScroll},
};

}  // namespace

// The tables are defined after the arrays they wrap, so each one covers exactly its array's rows.
const cOptionTable kConditionKinds = kKinds;
const cOptionTable kComparisons = kCompare;
const cOptionTable kStateWords = kState;
const cOptionTable kCharaStates = kCharaState;
const cOptionTable kDistanceDirections = kDistance;
const cOptionTable kInsideOutside = kInOut;
const cOptionTable kLeftKinds = kLeft;
const cOptionTable kRightKinds = kRight;
const cOptionTable kVarScopes = kScopes;
const cOptionTable kCharaVarNames = kCharaVars;
const cOptionTable kSubjectsChara = kSubjChara;
const cOptionTable kSubjectsHero = kSubjHero;
const std::span<const cStatusDesc> kCharaStatus = kChara;
const std::span<const cStatusDesc> kSystemStatus = kSystem;
const std::span<const cSettingDesc> kCharaSettings = kCharaSet;
const std::span<const cSettingDesc> kSystemSettings = kSystemSet;

// Only the table changes with subjectIsHero; the index and its range rules are the same.
const char* SubjectText(int subject, bool subjectIsHero) {
  return TableText(subjectIsHero ? kSubjectsHero : kSubjectsChara, subject);
}

// Any subject other than 2, negatives included, gets the character rows.
std::span<const cStatusDesc> StatusTable(int subject) {
  return subject == 2 ? kSystemStatus : kCharaStatus;
}

// Out-of-range rows give nullptr. For example, subject 2 with row 5 fails because the system table
// has rows 0..4.
const char* StatusText(int subject, int row) {
  const auto table = StatusTable(subject);
  if (row < 0 || static_cast<std::size_t>(row) >= table.size()) return nullptr;
  return table[static_cast<std::size_t>(row)].m_szText;
}

// Same subject rule as StatusTable: 2 gives the system settings, anything else the character
// settings.
std::span<const cSettingDesc> SettingTable(int subject) {
  return subject == 2 ? kSystemSettings : kCharaSettings;
}

}  // namespace mn::flow
