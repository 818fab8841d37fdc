// Editor rules that shape flow data, the condition and key-condition descriptors, and
// the ratio check of the movement editors.
#include "flow/flow_editing.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "flow/command_catalogue.h"
#include "flow/command_editing.h"
#include "flow/command_types.h"
#include "flow/condition_fields.h"
#include "flow/editor_texts.h"
#include "flow/expr_evaluator.h"
#include "record/field_ref.h"
#include "text/cp932.h"

namespace mn::flow {
namespace {

TEST(FlowEditing, EmptyListsAndHandedOverIds) {
  cFlowList flows;
  // An empty list gets one flow with key ease 3. The second call leaves the single flow alone, so
  // a flow is added only when the list is empty.
  PrepareFlowsForEditing(flows);
  ASSERT_EQ(flows.size(), 1u);
  EXPECT_EQ(flows[0].m_nKeyEase, 3);
  PrepareFlowsForEditing(flows);
  EXPECT_EQ(flows.size(), 1u);

  cFlowCommand change = NewCommand(kItemSet, kItemFlowChange);
  change.m_anParams = {1, 3};  // "変更" of the flows with ID "C"
  // Only the item flow change locks an ID, and only with parameter 0 set to 1, where the ID is
  // parameter 1. A flow operation with the same parameters locks nothing.
  EXPECT_EQ(LockedFlowId(change), 3);
  change.m_anParams[0] = 0;  // "追加": the IDs are the user's
  EXPECT_EQ(LockedFlowId(change), -1);
  cFlowCommand op = NewCommand(kFlowSet, kCmdFlowOp);
  op.m_anParams = {1, 3, 0};
  EXPECT_EQ(LockedFlowId(op), -1);

  flows.resize(3);
  flows[1].m_nID = 7;
  // Every flow's ID is overwritten, the 7 and the resized defaults alike.
  SetFlowIds(flows, 3);
  for (const cFlow& flow : flows) EXPECT_EQ(flow.m_nID, 3);
}

TEST(FlowEditing, DistanceConditionsBelongToCharacters) {
  // The clip differs from plain only by its kind-7 condition, so only the clip can be refused.
  const std::vector<cCondition> clip = {cCondition::New(1), cCondition::New(7), cCondition::New(4)};
  const std::vector<cCondition> plain = {cCondition::New(1), cCondition::New(4)};
  const struct {
    const char* m_szWhere;
    cEditScope m_scope;
    bool m_bOffered, m_bRefused, m_bHero, m_bInFlow;
  } cases[] = {
      {"a character's flows", CharaFlowScope(false), true, false, false, true},
      {"a character's appearance", AppearanceScope(1, false), true, false, false, false},
      {"a block's appearance", AppearanceScope(0, false), false, true, true, false},
      {"an item's appearance", AppearanceScope(2, true), false, true, true, false},
      {"an item's effects", ItemEffectScope(false), false, true, true, false},
      {"flows an item hands over", HandedFlowScope(ItemEffectScope(true)), false, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_szWhere);
    EXPECT_EQ(ConditionKindOffered(kCondDistance, c.m_scope), c.m_bOffered);
    EXPECT_TRUE(ConditionKindOffered(kCondStatus, c.m_scope));
    EXPECT_EQ(PasteRefused(clip, c.m_scope), c.m_bRefused);
    EXPECT_FALSE(PasteRefused(plain, c.m_scope));
    EXPECT_EQ(c.m_scope.m_bSubjectIsHero, c.m_bHero);
    EXPECT_EQ(c.m_scope.m_bInFlow, c.m_bInFlow);
  }
  // Kinds 0 and 8 lie outside 1..7 and are never offered.
  EXPECT_FALSE(ConditionKindOffered(0, CharaFlowScope(false)));
  EXPECT_FALSE(ConditionKindOffered(8, CharaFlowScope(false)));
  // A common palette entry's lists, and the flows its items hand over, stay in the
  // common palette.
  EXPECT_TRUE(CharaFlowScope(true).m_bCommonPaletteOnly);
  EXPECT_TRUE(HandedFlowScope(ItemEffectScope(true)).m_bCommonPaletteOnly);
  EXPECT_FALSE(AppearanceScope(0, false).m_bCommonPaletteOnly);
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
  // The ratio check belongs to the line command, not the circle, and never to the item set.
  EXPECT_TRUE(ChecksRatio(kFlowSet, kCmdLine));
  EXPECT_FALSE(ChecksRatio(kFlowSet, kCmdCircle));
  EXPECT_FALSE(ChecksRatio(kItemSet, 2));
}

TEST(FlowEditing, ConditionDescriptorsAreConsistent) {
  auto check = [](std::span<const cFieldDesc> fields, record::cFieldRecord&& rec) {
    std::set<std::string> keys;
    for (const cFieldDesc& f : fields)
      if (f.Binds()) keys.insert(f.m_szKey);
    for (const cFieldDesc& f : fields) {
      if (!f.Binds()) continue;
      // Each binding field must also find its member in a default record of the matching type.
      EXPECT_TRUE(record::FindField(rec, f)) << f.m_szKey;
      if (f.m_eKind == eFieldKind::Options) {
        EXPECT_EQ(f.m_nMax - f.m_nMin + 1, static_cast<int>(f.m_options.size())) << f.m_szKey;
      }
      // The character-variable kind key must name a field of the same list, like the enable
      // controller and the scope key.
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
  // Kind 8 has no fields, which bounds the loop at 7.
  EXPECT_TRUE(ConditionFields(8).empty());
  check(KeyConditionFields(), cKeyCondition());
}

TEST(FlowEditing, CodeHelpExamplesPass) {
  std::istringstream lines(kCodeHelpExamplesText);
  int examples = 0;
  for (std::string line; std::getline(lines, line); ++examples) {
    // The code is the part between "(例n) " and the "…".
    std::string code = line.substr(line.find(')') + 2);
    code = code.substr(0, code.find("…"));
    cExprEvaluator checker;
    EXPECT_TRUE(checker.CheckCode(text::Cp932(code))) << code;
  }
  // Exactly three example lines, each of which must pass the checker.
  EXPECT_EQ(examples, 3);
}

}  // namespace
}  // namespace mn::flow

namespace mn::flow {
namespace {

TEST(CommandEditing, FormationsMoveTypesAndRanges) {
  cEdShot shot;
  // Changing the formation resets its parameters and the aim flag to that formation's defaults.
  // Formation 3 turns aiming on and formation 4 turns it off.
  ChangeFormation(shot, 2);  // "拡散"
  EXPECT_EQ(shot.m_anFormParam[0], 30);
  ChangeFormation(shot, 3);  // "落雷"
  EXPECT_EQ(shot.m_anFormParam[0], 0);
  EXPECT_EQ(shot.m_anFormParam[1], 1);
  EXPECT_EQ(shot.m_anFormParam[2], 0);
  EXPECT_EQ(shot.m_bAimTarget, 1);
  ChangeFormation(shot, 4);  // "爆発"
  EXPECT_EQ(shot.m_bAimTarget, 0);
  // Parameter 0 of formation 4 is disabled, as is any parameter of the unknown formation 9.
  EXPECT_FALSE(FormationParamRange(4, 0).m_bEnabled);
  EXPECT_EQ(FormationParamRange(3, 1).m_nMax, 50);
  EXPECT_FALSE(FormationParamRange(9, 0).m_bEnabled);

  // Changing the move type likewise resets the move parameters to that type's defaults.
  ChangeMoveType(shot, 8);  // "ウェーブ"
  EXPECT_EQ(shot.m_anMoveParam[0], 4);
  EXPECT_EQ(shot.m_anMoveParam[1], 4);
  EXPECT_EQ(MoveTypeParamRange(8, 2).m_nMax, 359);
  ChangeMoveType(shot, 4);
  EXPECT_EQ(shot.m_anMoveParam[1], 999);

  // With arguments 4 and 5 the range is 1..4, while first argument 1 allows up to 119.
  const cValueRange exclusive = GraphicNumberRange(4, 5);
  EXPECT_EQ(exclusive.m_nMin, 1);
  EXPECT_EQ(exclusive.m_nMax, 4);
  EXPECT_EQ(GraphicNumberRange(1, 5).m_nMax, 119);
  // An offset of 0 disables the offset field; 4 allows up to 239.
  EXPECT_FALSE(GraphicOffsetRange(0).m_bEnabled);
  EXPECT_EQ(GraphicOffsetRange(4).m_nMax, 239);

  // The operand range depends on both the subject and the status row.
  EXPECT_EQ(StatusOperandRange(0, 7).m_nMin, -121);  // "マーク番号"
  EXPECT_EQ(StatusOperandRange(1, 5).m_nMax, 99);    // "キャラID"
  EXPECT_EQ(StatusOperandRange(2, 1).m_nMin, -480);  // "横スクロール速度"
}

}  // namespace
}  // namespace mn::flow
