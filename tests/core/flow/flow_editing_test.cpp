// Editor rules that shape flow data, the condition and key-condition descriptors, and
// the ratio check of the movement editors.
#include "flow/flow_editing.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "flow/command_catalogue.h"
#include "flow/command_editing.h"
#include "flow/command_types.h"
#include "flow/condition_fields.h"
#include "flow/editor_texts.h"
#include "flow/expr_evaluator.h"
#include "text/cp932.h"

namespace mn::flow {
namespace {

TEST(FlowEditing, TriggersGroupsAndEmptyLists) {
  cFlowList flows;
  PrepareFlowsForEditing(flows);
  ASSERT_EQ(flows.size(), 1u);
  EXPECT_EQ(flows[0].m_nKeyEase, 3);
  PrepareFlowsForEditing(flows);
  EXPECT_EQ(flows.size(), 1u);

  cFlow flow;
  flow.m_nGroup = 3;  // "c"
  SetTrigger(flow, 0);
  EXPECT_EQ(flow.m_nGroup, 3);
  SetTrigger(flow, 7);
  EXPECT_EQ(flow.m_nTrigger, 7);
  EXPECT_EQ(flow.m_nGroup, 0);
  flow.m_nGroup = 3;
  SetTrigger(flow, 5, /*inherited=*/true);
  EXPECT_EQ(flow.m_nGroup, 3);

  cKeyCondition key;
  key.m_nPressMin = 50;
  key.m_nPressMax = 10;
  ClampPressBounds(key);
  EXPECT_EQ(key.m_nPressMax, 50);
  key.m_nPressMin = 0;
  key.m_nPressMax = 2000;
  ClampPressBounds(key);
  EXPECT_EQ(key.m_nPressMin, 1);
  EXPECT_EQ(key.m_nPressMax, 999);

  record::cCheckedVector<cCondition> pasted = {cCondition::New(1), cCondition::New(7), cCondition::New(4)};
  EXPECT_TRUE(HoldsDistanceCondition(pasted));
  pasted.erase(pasted.begin() + 1);
  EXPECT_FALSE(HoldsDistanceCondition(pasted));
}

TEST(FlowEditing, RatioCheckOfMovementEditors) {
  struct Case {
    std::int8_t setType;
    std::int16_t speed, distance;
    std::int8_t unit;
    bool accepted;
  } cases[] = {
      {2, 10, 1, 0, true},    // 16 / 10 = 1.6
      {2, 200, 1, 1, false},  // 1 / 200 = 0.005
      {2, -10, 1, 0, true},   // -1.6
      {2, 0, 5, 0, false},    // a speed of 0 gives 0
      {2, 10, 1, 1, true},    // exactly 0.1
      {1, 0, 1, 0, true},     // time and distance: no check
  };
  for (const Case& c : cases) {
    cEdMove move;
    move.m_nSetType = c.setType;
    move.m_nSpeed = c.speed;
    move.m_nDistance = c.distance;
    move.m_nUnit = c.unit;
    EXPECT_EQ(move.RatioAccepted(), c.accepted) << c.speed << " " << c.distance;
  }
  EXPECT_TRUE(ChecksRatio(kFlowSet, kCmdLine));
  EXPECT_FALSE(ChecksRatio(kFlowSet, kCmdCircle));
  EXPECT_FALSE(ChecksRatio(kItemSet, 2));
}

TEST(FlowEditing, ConditionDescriptorsAreConsistent) {
  auto check = [](std::span<const cFieldDesc> fields, const record::cFieldRecord& rec) {
    std::set<std::string> registered;
    const record::cFieldRegistrar fieldsOfRecord = rec.Fields(513);
    for (const auto& f : fieldsOfRecord.Numeric()) registered.insert(f.m_szName);
    std::set<std::string> keys;
    for (const cFieldDesc& f : fields) keys.insert(f.m_szKey);
    for (const cFieldDesc& f : fields) {
      EXPECT_EQ(registered.count(f.m_szKey), 1u) << f.m_szKey;
      if (f.m_eKind == eFieldKind::Options) {
        EXPECT_EQ(f.m_nMax - f.m_nMin + 1, static_cast<int>(f.m_options.size())) << f.m_szKey;
      }
      for (const char* key : {f.m_enable.m_szController, f.m_szScopeKey, f.m_szCharaVarKindKey}) {
        if (key) {
          EXPECT_EQ(keys.count(key), 1u) << f.m_szKey << " -> " << key;
        }
      }
    }
  };
  for (int kind = 1; kind <= 7; ++kind) {
    EXPECT_FALSE(ConditionFields(kind).empty()) << kind;
    check(ConditionFields(kind), cCondition());
  }
  EXPECT_TRUE(ConditionFields(8).empty());
  check(KeyConditionFields(), cKeyCondition());
}

TEST(FlowEditing, CodeHelpExamplesPass) {
  for (const char* line : kCodeHelpExamples) {
    // The code is the part between "(例n) " and the "…".
    std::string code = std::string(line).substr(std::string(line).find(')') + 2);
    code = code.substr(0, code.find("…"));
    cExprEvaluator checker;
    EXPECT_TRUE(checker.CheckCode(text::Cp932(code))) << code;
  }
}

}  // namespace
}  // namespace mn::flow

namespace mn::flow {
namespace {

TEST(CommandEditing, FormationsMoveTypesAndRanges) {
  cEdShot shot;
  ChangeFormation(shot, 2);  // "拡散"
  EXPECT_EQ(shot.m_anFormParam[0], 30);
  ChangeFormation(shot, 3);  // "落雷"
  EXPECT_EQ(shot.m_anFormParam[0], 0);
  EXPECT_EQ(shot.m_anFormParam[1], 1);
  EXPECT_EQ(shot.m_anFormParam[2], 0);
  EXPECT_EQ(shot.m_bAimTarget, 1);
  ChangeFormation(shot, 4);  // "爆発"
  EXPECT_EQ(shot.m_bAimTarget, 0);
  EXPECT_FALSE(FormationParamRange(4, 0).m_bEnabled);
  EXPECT_EQ(FormationParamRange(3, 1).m_nMax, 50);
  EXPECT_FALSE(FormationParamRange(9, 0).m_bEnabled);

  ChangeMoveType(shot, 8);  // "ウェーブ"
  EXPECT_EQ(shot.m_anMoveParam[0], 4);
  EXPECT_EQ(shot.m_anMoveParam[1], 4);
  EXPECT_EQ(MoveTypeParamRange(8, 2).m_nMax, 359);
  ChangeMoveType(shot, 4);
  EXPECT_EQ(shot.m_anMoveParam[1], 999);

  const cValueRange exclusive = GraphicNumberRange(4, 5);
  EXPECT_EQ(exclusive.m_nMin, 1);
  EXPECT_EQ(exclusive.m_nMax, 4);
  EXPECT_EQ(GraphicNumberRange(1, 5).m_nMax, 119);
  EXPECT_FALSE(GraphicOffsetRange(0).m_bEnabled);
  EXPECT_EQ(GraphicOffsetRange(4).m_nMax, 239);

  EXPECT_EQ(StatusOperandRange(0, 7).m_nMin, -121);  // "マーク番号"
  EXPECT_EQ(StatusOperandRange(1, 5).m_nMax, 99);    // "キャラID"
  EXPECT_EQ(StatusOperandRange(2, 1).m_nMin, -480);  // "横スクロール速度"
}

}  // namespace
}  // namespace mn::flow
