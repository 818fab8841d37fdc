/*
 * Builds the flow editor's field tables as function-local statics, so each call returns a span
 * over the same array, built on first use. The enable rule on the group field and the force rule
 * of FlowForces both depend on trigger row 0.
 */
#include "flow/flow_fields.h"

#include "flow/field_builders.h"
#include "flow/flow_tables.h"

namespace mn::flow {

using namespace fields;

std::span<const cFieldDesc> FlowHeadFields() {
  static const cFieldDesc f[] = {
      Opt(Rec("m_nID", "ID", K::Options), kIdLetters),
      Beside(Opt(Rec("m_nTrigger", "タイミング", K::Options), kFlowTriggers)),
      Beside(When(Opt(Rec("m_nGroup", "グループ", K::Options), kGroupLetters), "m_nTrigger", Bit(0))),
      Rec("m_bTestPlayOnly", "テストプレイ専用", K::Check),
  };
  return f;
}

std::span<const cFieldDesc> FlowConditionJudgeFields() {
  static const cFieldDesc f[] = {
      Opt(Rec("m_nJudgeType", "判定タイプ", K::Options), kFlowJudgeTypes),
      Rec("m_bLatch", "一度成立すると、以後無条件で成立", K::Check),
  };
  return f;
}

std::span<const cFieldDesc> FlowKeyJudgeFields() {
  static const cFieldDesc f[] = {
      Rec("m_nKeyEase", "条件が複数時の入力のしやすさ", K::Number, 0, 10),
      Rec("m_bRepeatOnHold", "押しっ放しによる連続実行を許可\n※最後のキーが「1～∞」の時のみ有効", K::Check),
  };
  return f;
}

std::span<const cFieldDesc> FlowNoteFields() {
  static const cFieldDesc f[] = {KeyedLabel(kTriggerNoteKey)};
  return f;
}

std::span<const cForceRule> FlowForces() {
  // The mask is the complement of the group field's enable mask, so between them the two rules
  // cover every trigger.
  constexpr std::uint32_t kNotAlways = ~Bit(0);
  static const cForceRule f[] = {{"m_nTrigger", kNotAlways, "m_nGroup", 0, false}};
  return f;
}

}  // namespace mn::flow
