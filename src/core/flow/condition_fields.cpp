/*
 * Builds the control lists for the seven condition-kind editors and the key-condition editor out
 * of the builder helpers (Rec, Opt, When, Scoped, Group, Column, Beside). Each list is a
 * function-local static array. It is built on the first call and returned as a span over storage
 * that lasts for the whole program. Visibility rules come from When, which links a control to
 * another member of the same record and a bit mask, such as m_nLeftKind with Bit(0). Option texts
 * come from the condition tables, and key labels come from the editor texts.
 */
#include "flow/condition_fields.h"

#include "flow/condition_tables.h"
#include "flow/editor_texts.h"
#include "flow/field_builders.h"
#include "flow/flow_tables.h"

namespace mn::flow {

using namespace fields;

namespace {

// The ±999999 range matches kBig in the status tables, and the label can be changed, as in "定数"
// for the status editor's constant.
cFieldDesc Value(const char* label = "値") { return Rec("m_nValue", label, K::Number, -999999, 999999); }
cFieldDesc Compare() { return Opt(Rec("m_nCompare", "比較", K::Options), kComparisons); }
// The scope is fixed per editor: 0 for common, 1 for stage and 2 for character variables, with no
// scope member to follow.
cFieldDesc Var(int scope, const char* label) { return Scoped(Rec("m_nVar", label, K::Variable), nullptr, scope); }

// Member names are spelled out with their index because descriptors keep only a const char*. The
// static_assert keeps this list the same length as kKeyCount.
const char* const kKeyKeys[] = {"m_anKeys[0]",  "m_anKeys[1]",  "m_anKeys[2]",  "m_anKeys[3]",  "m_anKeys[4]",
                                "m_anKeys[5]",  "m_anKeys[6]",  "m_anKeys[7]",  "m_anKeys[8]",  "m_anKeys[9]",
                                "m_anKeys[10]", "m_anKeys[11]", "m_anKeys[12]", "m_anKeys[13]", "m_anKeys[14]",
                                "m_anKeys[15]", "m_anKeys[16]", "m_anKeys[17]", "m_anKeys[18]"};
static_assert(std::size(kKeyKeys) == kKeyCount);

// i must be 0..kKeyCount-1. No bounds check is made, and the list above and kKeyLabels are both
// indexed by i.
cFieldDesc Key(int i) { return Opt(Rec(kKeyKeys[i], kKeyLabels[static_cast<std::size_t>(i)], K::Options), kKeyStates); }

}  // namespace

// The case numbers match eConditionKind 1..7. Any other kind, 0 included, gets an empty span.
std::span<const cFieldDesc> ConditionFields(int kind) {
  static const cFieldDesc common[] = {Var(0, "コモン変数"), Value(), Compare()};
  static const cFieldDesc stage[] = {Var(1, "ステージ変数"), Value(), Compare()};
  static const cFieldDesc chara[] = {Var(2, "キャラ変数"), Value(), Compare()};
  // The left-side column shows the status controls under left kind 0 and the variable scope under
  // left kind 1. The right side switches among a constant, a random range, a status and a variable
  // using bits 0..3 of m_nRightKind. The right-hand variable control is listed under both the
  // status and the variable bits.
  static const cFieldDesc status[] = {
      Group("左辺"),
      Opt(Rec("m_nLeftKind", "種類", K::Options), kLeftKinds),
      When(Opt(Rec("m_nSubject", "対象", K::Options), kSubjectsChara), "m_nLeftKind", Bit(0)),
      When(Scoped(Rec("m_nStatus", "ステータス", K::StatusRow), "m_nSubject"), "m_nLeftKind", Bit(0)),
      When(Opt(Rec("m_nLeftScope", "変数の種類", K::Options), kVarScopes), "m_nLeftKind", Bit(1)),
      CharaVarsWhen(Scoped(Rec("m_nVar", "変数", K::Variable), "m_nLeftScope"), "m_nLeftKind", 0, "m_nStatus"),
      Column(),
      Group("右辺"),
      Opt(Rec("m_nRightKind", "種類", K::Options), kRightKinds),
      When(Value("定数"), "m_nRightKind", Bit(0)),
      When(Rec("m_nRandMin", "乱数", K::Number, -999999, 999999), "m_nRightKind", Bit(1)),
      Beside(When(Rec("m_nRandMax", "～", K::Number, -999999, 999999), "m_nRightKind", Bit(1))),
      When(Opt(Rec("m_nRightSubject", "対象", K::Options), kSubjectsChara), "m_nRightKind", Bit(2)),
      When(Scoped(Rec("m_nRightStatus", "ステータス", K::StatusRow), "m_nRightSubject"), "m_nRightKind", Bit(2)),
      When(Opt(Rec("m_nRightScope", "変数の種類", K::Options), kVarScopes), "m_nRightKind", Bit(3)),
      When(CharaVarsWhen(Scoped(Rec("m_nRightVar", "変数", K::Variable), "m_nRightScope"), "m_nRightKind", 2,
                         "m_nRightStatus"),
           "m_nRightKind", Bit(2) | Bit(3)),
      Rec("m_bPercent", "％で指定", K::Check),
      Group(""),
      Compare(),
  };
  // Row 0 ("消滅") of the character settings is not offered in conditions: the rows of
  // a character subject start at 1.
  static const cFieldDesc setting[] = {
      Opt(Rec("m_nSubject", "対象", K::Options), kSubjectsChara),
      Scoped(Rec("m_nStatus", "設定", K::SettingRow, 1, 6), "m_nSubject"),
      Scoped(Rec("m_nVar", "値", K::SettingValue), "m_nStatus"),
      Compare(),
  };
  // Only the first two subjects are offered, so a state condition can't target the system.
  // m_nCompare holds the "なら"/"でないなら" choice here rather than a comparison.
  static const cFieldDesc state[] = {
      Opt(Rec("m_nSubject", "対象", K::Options), kSubjectsChara.first(2)),
      Opt(Rec("m_nStatus", "状態", K::Options), kCharaStates),
      Opt(Rec("m_nCompare", "判定", K::Options), kStateWords),
  };
  // The distance runs 0..40, and New starts it at 10. m_nCompare is reused for inside or outside.
  static const cFieldDesc distance[] = {
      Opt(Rec("m_nDirection", "方向", K::Options), kDistanceDirections),
      Rec("m_nValue", "距離(hbl)", K::Number, 0, 40),
      Opt(Rec("m_nCompare", "範囲", K::Options), kInsideOutside),
  };
  switch (kind) {
    case 1: return common;
    case 2: return stage;
    case 3: return chara;
    case 4: return status;
    case 5: return setting;
    case 6: return state;
    case 7: return distance;
    default: return {};
  }
}

// These controls name members that cCondition lacks (m_nPressMin, m_anKeys and others), so this
// editor edits a different record type. Keys 0..9 are the direction keys and 10..18 the action
// keys, 19 in all, which matches kKeyKeys.
std::span<const cFieldDesc> KeyConditionFields() {
  static const cFieldDesc f[] = {
      Group("「押」の入力時間(1/60s)"),
      When(Rec("m_nPressMin", "時間", K::Number, 1, 999), "m_bPressEndless", Bit(0)),
      // Its minimum follows the lower bound's current value.
      Beside(When(Scoped(Rec("m_nPressMax", "～", K::Number, 1, 999), "m_nPressMin"), "m_bPressEndless", Bit(0))),
      Rec("m_bPressEndless", "1～∞", K::Check),
      Note(kReleaseKeyNote),
      Rec("m_bFrontBack", "「→」を「前」、「←」を「後ろ」に置き換える", K::Check),
      Opt(Rec("m_nKeyJudgeType", "判定タイプ", K::Options), kKeyJudgeTypes),
      Column(),
      Group("方向キー"),
      Key(0), Key(1), Key(2), Key(3), Key(4), Key(5), Key(6), Key(7), Key(8), Key(9),
      Column(),
      Group("アクションキー"),
      Key(10), Key(11), Key(12), Key(13), Key(14), Key(15), Key(16), Key(17), Key(18),
  };
  // The span covers the whole static array, group and column markers included.
  return f;
}

}  // namespace mn::flow
