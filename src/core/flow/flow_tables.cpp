/*
 * Holds the UTF-8 texts of the flow and key-condition selectors as arrays with static storage and
 * exposes each one as an option table, along with the notes of two triggers. The list texts
 * convert rows through a cache keyed by each text's address, and these lasting arrays keep those
 * addresses valid.
 */
#include "flow/flow_tables.h"

namespace mn::flow {
namespace {

const char* const kTriggers[] = {
    "常時",
    "ダメージを受けた時",
    "衝撃を受けた時",
    "死亡した時",
    "キャラに当たった時",
    "ブロックキャラに当たった時",
    "ブロックキャラに乗っている時",
    "ショットに当たった時",
    "アイテムに当たった時",
    "ブロックに当たった時",
    "自分の左右にブロックが当たった時",
    "自分の左にブロックが当たった時",
    "自分の右にブロックが当たった時",
    "自分の上下にブロックが当たった時",
    "自分の上にブロックが当たった時",
    "自分の下にブロックが当たった時",
    "主人公に乗られている時",
    "キャラに乗られている時",
    "ステージ開始前",
    "なし（フローの操作コマンドで実行）",
};

// Row 0 is "-", so stored values 1..26 pick A..Z; both letter tables have 27 rows.
const char* const kIds[] = {"-", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                            "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
const char* const kGroups[] = {"-", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                               "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};

const char* const kJudge[] = {"全ての条件が真なら成立", "1つ以上の条件が真なら成立"};
const char* const kKeyJudge[] = {"全てのキーが真なら成立", "1つ以上のキーが真なら成立",
                                 "1つだけキーが真なら成立"};
const char* const kMarks[] = {"+", "･", "/"};
const char* const kStates[] = {"--", "押", "離"};
// Same order as kLabels, one entry per key, so row i names key i in both tables.
const char* const kShort[] = {"方n", "←", "→", "↑", "↓", "←↑", "←↓", "→↑", "→↓", "方向",
                              "アn", "Z",  "X",  "C",  "V",  "A",  "S",  "D",  "F"};
const char* const kLabels[] = {"方向キーニュートラル", "←", "→", "↑", "↓", "←↑", "←↓", "→↑", "→↓",
                               "方向キーのいずれか", "アクションキーニュートラル", "Z", "X", "C", "V",
                               "A", "S", "D", "F"};

}  // namespace

const cOptionTable kFlowTriggers = kTriggers;
const cOptionTable kIdLetters = kIds;
const cOptionTable kGroupLetters = kGroups;
const cOptionTable kFlowJudgeTypes = kJudge;
const cOptionTable kKeyJudgeTypes = kKeyJudge;
const cOptionTable kKeyJudgeMarks = kMarks;
const cOptionTable kKeyStates = kStates;
const cOptionTable kKeyShortNames = kShort;
const cOptionTable kKeyLabels = kLabels;

// The numbers are rows of kTriggers: 3 is "死亡した時" and 18 is "ステージ開始前". Every other value,
// out-of-range ones included, gets the empty note.
const char* TriggerNote(int trigger) {
  if (trigger == 3) return "※実行時間0の並列実行コマンド（P-0）のみ実行可";
  if (trigger == 18) return "※移動・アクション系以外の並列実行コマンド（P-）のみ実行可";
  return "";
}

}  // namespace mn::flow
