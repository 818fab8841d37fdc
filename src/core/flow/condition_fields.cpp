#include "flow/condition_fields.h"

#include "flow/condition_tables.h"
#include "flow/field_builders.h"
#include "flow/flow_tables.h"

namespace mn::flow {

using namespace fields;

namespace {

cFieldDesc Value() { return Rec("m_nValue", "", K::Number, -999999, 999999); }
cFieldDesc Compare() { return Opt(Rec("m_nCompare", "", K::Options), kComparisons); }
cFieldDesc Var(int scope) { return Scoped(Rec("m_nVar", "", K::Variable), nullptr, scope); }

}  // namespace

std::span<const cFieldDesc> ConditionFields(int kind) {
  static const cFieldDesc common[] = {Var(0), Value(), Compare()};
  static const cFieldDesc stage[] = {Var(1), Value(), Compare()};
  static const cFieldDesc chara[] = {Var(2), Value(), Compare()};
  static const cFieldDesc status[] = {
      Opt(Rec("m_nLeftKind", "", K::Options), kLeftKinds),
      When(Opt(Rec("m_nSubject", "", K::Options), kSubjectsChara), "m_nLeftKind", Bit(0)),
      When(Scoped(Rec("m_nStatus", "", K::StatusRow), "m_nSubject"), "m_nLeftKind", Bit(0)),
      When(Opt(Rec("m_nLeftScope", "", K::Options), kVarScopes), "m_nLeftKind", Bit(1)),
      CharaVarsWhen(Scoped(Rec("m_nVar", "", K::Variable), "m_nLeftScope"), "m_nLeftKind", 0, "m_nStatus"),
      Compare(),
      Opt(Rec("m_nRightKind", "", K::Options), kRightKinds),
      When(Value(), "m_nRightKind", Bit(0)),
      When(Rec("m_nRandMin", "", K::Number, -999999, 999999), "m_nRightKind", Bit(1)),
      When(Rec("m_nRandMax", "", K::Number, -999999, 999999), "m_nRightKind", Bit(1)),
      When(Opt(Rec("m_nRightSubject", "", K::Options), kSubjectsChara), "m_nRightKind", Bit(2)),
      When(Scoped(Rec("m_nRightStatus", "", K::StatusRow), "m_nRightSubject"), "m_nRightKind", Bit(2)),
      When(Opt(Rec("m_nRightScope", "", K::Options), kVarScopes), "m_nRightKind", Bit(3)),
      When(CharaVarsWhen(Scoped(Rec("m_nRightVar", "", K::Variable), "m_nRightScope"), "m_nRightKind", 2,
                         "m_nRightStatus"),
           "m_nRightKind", Bit(2) | Bit(3)),
      Rec("m_bPercent", "％で指定", K::Check),
  };
  // Row 0 ("消滅") of the character settings is not offered in conditions.
  static const cFieldDesc setting[] = {
      Opt(Rec("m_nSubject", "", K::Options), kSubjectsChara),
      Scoped(Rec("m_nStatus", "", K::SettingRow, 1, 6), "m_nSubject"),
      Scoped(Rec("m_nVar", "", K::SettingValue), "m_nStatus"),
      Compare(),
  };
  static const cFieldDesc state[] = {
      Opt(Rec("m_nSubject", "", K::Options), kSubjectsChara.first(2)),
      Opt(Rec("m_nStatus", "", K::Options), kCharaStates),
      Opt(Rec("m_nCompare", "", K::Options), kStateWords),
  };
  static const cFieldDesc distance[] = {
      Opt(Rec("m_nDirection", "", K::Options), kDistanceDirections),
      Rec("m_nValue", "", K::Number, 0, 40),
      Opt(Rec("m_nCompare", "", K::Options), kInsideOutside),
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

std::span<const cFieldDesc> KeyConditionFields() {
  static const cFieldDesc f[] = {
      Rec("m_bFrontBack", "「→」を「前」、「←」を「後ろ」に置き換える", K::Check),
      When(Rec("m_nPressMin", "「押」の入力時間(1/60s)", K::Number, 1, 999), "m_bPressEndless", Bit(0)),
      // Its minimum follows the lower bound's current value.
      When(Scoped(Rec("m_nPressMax", "", K::Number, 1, 999), "m_nPressMin"), "m_bPressEndless", Bit(0)),
      Rec("m_bPressEndless", "1～∞", K::Check),
      Opt(Rec("m_nKeyJudgeType", "判定タイプ", K::Options), kKeyJudgeTypes),
  };
  return f;
}

}  // namespace mn::flow
