// The rules of the flow editor's panel, the key-condition editor and the condition and
// command editors that the tables alone cannot say: the group that belongs to "常時",
// composed labels, the subject's label and the palettes by who is edited, the ranges
// and rows that follow a chosen status or subject, the sword's time, read-only forms.
#include <gtest/gtest.h>

#include "flow/command_catalogue.h"
#include "flow/command_types.h"
#include "flow/condition.h"
#include "flow/condition_fields.h"
#include "flow/flow.h"
#include "flow/flow_field_rules.h"
#include "flow/flow_fields.h"
#include "flow/key_condition.h"

namespace mn {
namespace {

using record::cFieldDesc;
using record::cFieldState;
using record::cFormValues;

// A record with its form: the user sets a key to a value, the rules follow as a form's.
template <class R>
struct cForm {
  R m_record;
  flow::cListTextContext m_names;
  std::span<const cFieldDesc> m_fields;
  flow::cFlowFieldRules m_rules;
  cForm(R record, std::span<const cFieldDesc> fields, std::span<const record::cForceRule> forces = {})
      : m_record(std::move(record)), m_fields(fields), m_rules(m_names, forces, 10) {}
  cFormValues Values() { return cFormValues(m_fields, m_record); }
  const cFieldDesc& Field(const char* key) {
    for (const cFieldDesc& f : m_fields)
      if (f.m_szKey && std::string(f.m_szKey) == key) return f;
    ADD_FAILURE() << "no field " << key;
    return m_fields.front();
  }
  void Set(const char* key, std::int64_t value) {
    const record::cFieldRef ref = Values().Ref(key);
    const std::int64_t previous = ref.Int();
    ref.SetInt(value);
    m_rules.Changed(Field(key), previous, Values());
  }
  cFieldState State(const char* key) { return m_rules.State(Field(key), Values()); }
  std::int64_t Value(const char* key) { return Values().Value(key); }
};

cForm<flow::cFlowCommand> CommandForm(int set, int type) {
  return cForm<flow::cFlowCommand>(flow::NewCommand(set, type), flow::CommandDesc(set, type).m_fields,
                                   flow::CommandDesc(set, type).m_forces);
}

cForm<flow::cCondition> ConditionForm(int kind) {
  return cForm<flow::cCondition>(flow::cCondition::New(kind), flow::ConditionFields(kind));
}

TEST(FlowPanelRules, GroupBelongsToAlwaysAndTheTriggerNoteFollows) {
  flow::cFlow flow;
  cForm<flow::cFlow> head(flow, flow::FlowHeadFields(), flow::FlowForces());
  head.Set("m_nGroup", 3);  // "c"
  EXPECT_TRUE(head.State("m_nGroup").m_bEnabled);
  head.Set("m_nTrigger", 7);  // any trigger but "常時": back to "-" and locked
  EXPECT_EQ(head.Value("m_nGroup"), 0);
  EXPECT_FALSE(head.State("m_nGroup").m_bEnabled);
  head.Set("m_nTrigger", 0);
  EXPECT_TRUE(head.State("m_nGroup").m_bEnabled);
  EXPECT_EQ(head.m_record.m_nGroup, 0);

  cForm<flow::cFlow> note(flow, flow::FlowNoteFields());
  const cFieldDesc& line = note.m_fields.front();
  const struct {
    int m_nTrigger;
    const char* m_szNote;
  } notes[] = {{3, "※実行時間0の並列実行コマンド（P-0）のみ実行可"},
               {18, "※移動・アクション系以外の並列実行コマンド（P-）のみ実行可"},
               {0, ""},
               {19, ""}};
  for (const auto& n : notes) {
    note.m_record.m_nTrigger = static_cast<std::int8_t>(n.m_nTrigger);
    EXPECT_EQ(note.m_rules.State(line, note.Values()).m_strLabel, n.m_szNote) << n.m_nTrigger;
  }

  // Inherited flows: every control shows, none is editable.
  head.m_rules.SetReadOnly(true);
  for (const cFieldDesc& f : head.m_fields) EXPECT_FALSE(head.m_rules.State(f, head.Values()).m_bEnabled);
}

TEST(KeyConditionRules, PressBoundsAndKeys) {
  cForm<flow::cKeyCondition> key(flow::cKeyCondition(), flow::KeyConditionFields());
  key.Set("m_nPressMin", 50);
  EXPECT_EQ(key.State("m_nPressMax").m_nMin, 50);  // the upper bound's minimum follows
  EXPECT_EQ(key.State("m_nPressMax").m_nMax, 999);
  key.Set("m_bPressEndless", 1);  // "1～∞": the bounds are not edited
  EXPECT_FALSE(key.State("m_nPressMin").m_bEnabled);
  EXPECT_FALSE(key.State("m_nPressMax").m_bEnabled);
  key.Set("m_anKeys[11]", 1);  // Z pressed
  key.Set("m_anKeys[0]", 2);   // direction keys neutral, released
  EXPECT_EQ(key.m_record.m_anKeys[11], 1);
  EXPECT_EQ(key.m_record.m_anKeys[0], 2);
  EXPECT_EQ(key.State("m_anKeys[18]").m_options, (std::vector<std::string>{"--", "押", "離"}));
  EXPECT_EQ(key.State("m_anKeys[9]").m_strLabel, "方向キーのいずれか");
}

TEST(ConditionRules, SubjectLabelAndSettingRows) {
  cForm<flow::cCondition> setting = ConditionForm(flow::kCondSetting);
  EXPECT_EQ(setting.State("m_nSubject").m_options[0], "自分");
  setting.m_names.m_bSubjectIsHero = true;  // a block's or an item's own lists
  EXPECT_EQ(setting.State("m_nSubject").m_options[0], "主人公");
  EXPECT_EQ(setting.State("m_nSubject").m_options[1], "ターゲット");

  // A character's rows start at "透明": "消滅" is not offered in conditions.
  cFieldState rows = setting.State("m_nStatus");
  ASSERT_EQ(rows.m_options.size(), 6u);
  EXPECT_EQ(rows.m_options[0], "透明");
  EXPECT_EQ(rows.m_nMin, 1);
  setting.Set("m_nStatus", 5);  // "巨大化": options count from 1
  setting.Set("m_nVar", 4);     // "×16"
  EXPECT_EQ(setting.State("m_nVar").m_nMin, 1);
  setting.Set("m_nSubject", 2);  // the system: two rows from 0, the row and option move in
  rows = setting.State("m_nStatus");
  EXPECT_EQ(rows.m_options, (std::vector<std::string>{"横スクロール", "縦スクロール"}));
  EXPECT_EQ(setting.Value("m_nStatus"), 1);
  EXPECT_EQ(setting.Value("m_nVar"), 1);
  setting.Set("m_nStatus", 0);
  setting.Set("m_nSubject", 1);  // back to a character: row 0 is not offered
  EXPECT_EQ(setting.Value("m_nStatus"), 1);

  cForm<flow::cCondition> status = ConditionForm(flow::kCondStatus);
  status.Set("m_nStatus", 12);  // "衝撃耐性" of the owner
  status.Set("m_nSubject", 2);  // the system has five rows
  EXPECT_EQ(status.Value("m_nStatus"), 4);
}

TEST(CommandRules, StatusOperandFollowsTheLeftRow) {
  auto op = CommandForm(flow::kFlowSet, flow::kCmdStatusOp);
  op.Set("P3", 1);
  op.Set("P4", 5);  // "キャラID"
  EXPECT_EQ(op.State("P7").m_nMin, -99);
  EXPECT_EQ(op.State("P8").m_nMax, 99);
  op.Set("P4", 7);  // "マーク番号" goes down to -121
  EXPECT_EQ(op.State("P7").m_nMin, -121);
  EXPECT_EQ(op.State("P9").m_nMax, 119);
  op.Set("P0", 1);  // a variable on the left: the full range
  EXPECT_EQ(op.State("P7").m_nMin, -999999);
  op.Set("P3", 2);  // still offered as "自分", "ターゲット", "システム"
  EXPECT_EQ(op.State("P3").m_options.size(), 3u);
}

TEST(CommandRules, CommonPaletteEntriesReferToTheCommonPaletteOnly) {
  auto summon = CommandForm(flow::kFlowSet, flow::kCmdSummonChara);
  auto shot = CommandForm(flow::kFlowSet, flow::kCmdShot);
  auto get = CommandForm(flow::kItemSet, 9);  // "アイテムの取得" among an item's effects
  EXPECT_EQ(summon.State("m_nPalette").m_options.size(), 2u);
  summon.m_rules.SetCommonPaletteOnly(true);
  shot.m_rules.SetCommonPaletteOnly(true);
  get.m_rules.SetCommonPaletteOnly(true);
  EXPECT_EQ(summon.State("m_nPalette").m_options, (std::vector<std::string>{"コモンパレット"}));
  EXPECT_EQ(summon.State("m_nPalette").m_nMax, 0);
  EXPECT_EQ(shot.State("m_nItemPalette").m_options, (std::vector<std::string>{"なし", "コモンパレット"}));
  EXPECT_EQ(get.State("P0").m_options.size(), 1u);
}

TEST(CommandRules, SwordTimeFollowsTheSwordType) {
  auto sword = CommandForm(flow::kFlowSet, flow::kCmdSword);
  sword.m_names.m_swordPositionTimes = {{3, 4}, {5000, 6000}, {}};
  sword.Set("m_nShotKind", 1);
  EXPECT_EQ(sword.m_record.m_nTime, 9999);
  sword.Set("m_nShotKind", 0);
  EXPECT_EQ(sword.m_record.m_nTime, 7);
  EXPECT_FALSE(sword.State("m_nTime").m_bEnabled);  // shown, never edited

  // Opening the editor brings what a stored command may lack.
  flow::cFlowCommand stored;
  stored.m_nType = flow::kCmdSword;
  stored.m_nTime = 123;
  flow::PrepareForEditing(stored, sword.m_names);
  ASSERT_TRUE(stored.m_pShot);
  EXPECT_EQ(stored.m_nTime, 7);
  flow::cFlowCommand message;
  message.m_nType = flow::kCmdMessage;
  message.m_anParams = {1, 2};
  flow::PrepareForEditing(message, sword.m_names);
  EXPECT_EQ(message.m_anParams.size(), 10u);
  EXPECT_EQ(message.m_anParams[1], 2);
  EXPECT_FALSE(message.m_pMove);
}

TEST(CommandRules, RatioLineAndTheTimeOfMovements) {
  auto line = CommandForm(flow::kFlowSet, flow::kCmdLine);
  const cFieldDesc* ratio = nullptr;
  for (const cFieldDesc& f : line.m_fields)
    if (f.m_szKey && std::string(f.m_szKey) == flow::kRatioLineKey) ratio = &f;
  ASSERT_NE(ratio, nullptr);
  line.Set("m_nSetType", 2);
  line.Set("m_nSpeed", 10);
  line.Set("m_nDistance", 1);
  EXPECT_EQ(line.m_rules.State(*ratio, line.Values()).m_strLabel, "距離(dot)÷速度　＝　1.60 (※分身は無視)");
  line.Set("m_nSpeed", 0);
  EXPECT_EQ(line.m_rules.State(*ratio, line.Values()).m_strLabel, "距離(dot)÷速度　＝　0.00 (※分身は無視)");
  // Speed and distance give the time: the time is not edited then.
  EXPECT_FALSE(line.State("m_nTime").m_bEnabled);
  line.Set("m_nSetType", 1);
  EXPECT_TRUE(line.State("m_nTime").m_bEnabled);
  EXPECT_FALSE(line.State("m_nSpeed").m_bEnabled);

  auto circle = CommandForm(flow::kFlowSet, flow::kCmdCircle);  // new: set type 1, speed
  EXPECT_FALSE(circle.State("m_nTime").m_bEnabled);
  EXPECT_TRUE(circle.State("m_nSpeed").m_bEnabled);
}

}  // namespace
}  // namespace mn
