// The rules a form asks while the user edits: force and enable rules of a few command
// tables, the ranges and labels that follow a chosen formation or graphic kind, the
// selectors over names, and the entry rules the entry editors rely on.
#include <gtest/gtest.h>

#include "flow/command_catalogue.h"
#include "flow/command_types.h"
#include "flow/flow_command.h"
#include "flow/flow_field_rules.h"
#include "model/entries/entry_field_rules.h"
#include "model/entries/entry_forms.h"
#include "text/cp932.h"

namespace mn {
namespace {

using record::cFieldDesc;
using record::cFieldState;
using record::cFormValues;

const cFieldDesc& Field(std::span<const cFieldDesc> fields, const char* key) {
  for (const cFieldDesc& f : fields)
    if (f.m_szKey && std::string(f.m_szKey) == key) return f;
  ADD_FAILURE() << "no field " << key;
  return fields.front();
}

// A command with its form: the user sets key to value, the rules follow as a form would.
struct cCommandForm {
  flow::cFlowCommand m_command;
  flow::cListTextContext m_names;
  std::span<const cFieldDesc> m_fields;
  flow::cFlowFieldRules m_rules;
  cCommandForm(int type, int excRows = 10)
      : m_command(flow::NewCommand(flow::kFlowSet, type)),
        m_fields(flow::CommandDesc(flow::kFlowSet, type).m_fields),
        m_rules(m_names, flow::CommandDesc(flow::kFlowSet, type).m_forces, excRows) {}
  cFormValues Values() { return cFormValues(m_fields, m_command); }
  void Set(const char* key, std::int64_t value) {
    const cFieldRef ref = Values().Ref(key);
    const std::int64_t previous = ref.Int();
    ref.SetInt(value);
    m_rules.Changed(Field(m_fields, key), previous, Values());
  }
  cFieldState State(const char* key) { return m_rules.State(Field(m_fields, key), Values()); }
  std::int64_t Value(const char* key) { return Values().Value(key); }
  using cFieldRef = record::cFieldRef;
};

TEST(CommandRules, MessageDisplayTimeForcesAndLocksThePause) {
  cCommandForm form(flow::kCmdMessage);
  form.Set("P6", 0);
  EXPECT_EQ(form.Value("P8"), 1);
  EXPECT_FALSE(form.State("P8").m_bEnabled);
  EXPECT_FALSE(form.State("P7").m_bEnabled);
  form.Set("P6", 1);
  EXPECT_EQ(form.Value("P8"), 0);
  EXPECT_FALSE(form.State("P8").m_bEnabled);
  form.Set("P6", 2);
  EXPECT_EQ(form.Value("P8"), 0);  // a third choice forces nothing
  EXPECT_TRUE(form.State("P8").m_bEnabled);
  EXPECT_TRUE(form.State("P7").m_bEnabled);
}

TEST(CommandRules, FormationChoiceBringsItsParametersLabelsAndAim) {
  cCommandForm form(flow::kCmdShot);
  form.Set("m_nFormation", 3);  // "落雷": gap, rows, row gap; aims at the target
  EXPECT_EQ(form.Value("m_anFormParam[1]"), 1);
  EXPECT_EQ(form.Value("m_bAimTarget"), 1);
  EXPECT_FALSE(form.State("m_bAimTarget").m_bEnabled);
  const cFieldState rows = form.State("m_anFormParam[1]");
  EXPECT_EQ(rows.m_strLabel, "列の数");
  EXPECT_EQ(rows.m_nMin, 1);
  EXPECT_EQ(rows.m_nMax, 50);
  form.Set("m_nFormation", 4);  // "爆発": no parameters, never aims
  EXPECT_EQ(form.Value("m_bAimTarget"), 0);
  EXPECT_FALSE(form.State("m_anFormParam[0]").m_bEnabled);
  form.Set("m_nFormation", 0);
  EXPECT_TRUE(form.State("m_bAimTarget").m_bEnabled);
  EXPECT_FALSE(form.State("m_anFormParam[1]").m_bEnabled);
}

TEST(CommandRules, GraphicKindDecidesNumberAndOffsetRanges) {
  cCommandForm form(flow::kCmdGraphic, 6);
  form.Set("P0", 1);
  EXPECT_EQ(form.State("P2").m_nMin, -19);
  EXPECT_TRUE(form.State("P2").m_bEnabled);
  EXPECT_EQ(form.State("P1").m_nMax, 119);
  EXPECT_TRUE(form.State("P1").m_bSideButton);
  form.Set("P0", 4);  // exclusive bitmaps: as many as the table has rows after row 0
  EXPECT_EQ(form.State("P1").m_nMax, 5);
  EXPECT_EQ(form.State("P2").m_nMax, 239);
  EXPECT_FALSE(form.State("P1").m_bSideButton);  // no sheet of numbers to pick from
  form.Set("P0", 0);
  EXPECT_FALSE(form.State("P2").m_bEnabled);
  EXPECT_TRUE(form.State("P1").m_bSideButton);
}

TEST(CommandRules, StatusOperationPercentFollowsTheChosenRow) {
  cCommandForm form(flow::kCmdStatusOp);
  form.Set("P0", 0);
  form.Set("P3", 0);
  form.Set("P4", 1);  // HP of a character: the bar instead of "％で指定"
  EXPECT_FALSE(form.State("P14").m_bEnabled);
  EXPECT_TRUE(form.State("P15").m_bEnabled);
  form.Set("P4", 5);  // character ID: no percent
  EXPECT_FALSE(form.State("P14").m_bEnabled);
  form.Set("P4", 9);  // body-hit power
  EXPECT_TRUE(form.State("P14").m_bEnabled);
  EXPECT_FALSE(form.State("P15").m_bEnabled);
  EXPECT_EQ(form.State("P4").m_options.size(), 15u);
}

TEST(CommandRules, SelectorsListNamesAndCharacterVariables) {
  cCommandForm form(flow::kCmdStatusOp);
  form.m_names.m_commonVarNames = {"", text::Cp932("鍵"), ""};
  form.m_names.m_stageVarNames = {"", "", "", text::Cp932("扉")};
  form.Set("P0", 1);  // a variable on the left
  form.Set("P1", 0);
  cFieldState left = form.State("P2");
  EXPECT_EQ(left.m_nVarScope, 0);
  EXPECT_EQ(left.m_options, (std::vector<std::string>{"001 鍵", "002 "}));
  EXPECT_EQ(left.m_nMin, 1);
  form.Set("P1", 1);
  EXPECT_EQ(form.State("P2").m_options.back(), "003 扉");
  form.Set("P0", 0);  // a status on the left, row 0 "キャラ変数": the eight fixed texts
  form.Set("P4", 0);
  left = form.State("P2");
  EXPECT_EQ(left.m_nVarScope, 2);
  ASSERT_EQ(left.m_options.size(), 8u);
  EXPECT_EQ(left.m_options[2], "3 キャラ変数-3");

  cCommandForm move(flow::kCmdShot);
  move.m_names.m_soundNames = {"", text::Cp932("ジャンプ")};
  const cFieldState rows = move.State("m_nSound");
  EXPECT_EQ(rows.m_options, (std::vector<std::string>{"なし", "001 ジャンプ"}));
}

// The entry editors' ranges that follow the graphic kind and the role.
struct cEntryForm {
  flow::cListTextContext m_names;
  model::cEntryFieldRules m_rules;
  std::span<const cFieldDesc> m_fields;
  cEntryForm(int kind, model::eEntryRole role, int excRows = 4)
      : m_rules(kind, role, m_names, excRows), m_fields(model::EntryPages(kind)[0].m_fields) {}
  cFieldState State(record::cFieldRecord& entry, const char* key) {
    return m_rules.State(Field(m_fields, key), cFormValues(m_fields, entry));
  }
};

TEST(EntryRules, GraphicCellFollowsTheKindAndTheEntry) {
  cEntryForm chara(model::kKindChara, model::eEntryRole::CommonPalette);
  model::cEdChara c;
  c.m_nGraphicKind = model::kGraphicChara;
  cFieldState cell = chara.State(c, "m_nGraphicFrame");
  EXPECT_EQ(cell.m_nMin, -19);  // a character's offset may be negative
  EXPECT_EQ(cell.m_nMax, 19);
  c.m_nGraphicKind = model::kGraphicExc;
  cell = chara.State(c, "m_nGraphicFrame");
  EXPECT_EQ(cell.m_nMin, -239);
  EXPECT_EQ(chara.State(c, "m_nGraphicNo").m_nMax, 3);
  EXPECT_FALSE(chara.State(c, "m_nGraphicNo").m_bSideButton);  // no "一覧" for exclusive bitmaps

  cEntryForm block(model::kKindBlock, model::eEntryRole::StagePalette);
  model::cEdBlock b;
  b.m_nGraphicKind = model::kGraphicChara;
  cell = block.State(b, "m_nGraphicFrame");
  EXPECT_EQ(cell.m_nMin, 0);
  EXPECT_EQ(cell.m_nMax, 39);  // the sheet's last cell
  b.m_nGraphicKind = model::kGraphicBlock;
  EXPECT_FALSE(block.State(b, "m_nGraphicFrame").m_bEnabled);
}

TEST(EntryRules, ChangesMoveValuesIntoTheNewChoice) {
  cEntryForm block(model::kKindBlock, model::eEntryRole::CommonPalette);
  const std::span<const cFieldDesc> form = model::BlockPages()[0].m_fields;
  model::cEdBlock b;
  b.m_nGraphicKind = model::kGraphicChara;
  b.m_nGraphicFrame = 30;
  b.m_nGraphicNo = 100;
  b.m_nGraphicKind = model::kGraphicExc;  // four rows: numbers 1..3, cells 0..239
  block.m_rules.Changed(Field(form, "m_nGraphicKind"), model::kGraphicChara, cFormValues(form, b));
  EXPECT_EQ(b.m_nGraphicNo, 3);
  EXPECT_EQ(b.m_nGraphicFrame, 30);

  b.m_nAction = 3;  // "移動速度変更 X=％": X takes its default
  block.m_rules.Changed(Field(form, "m_nAction"), 0, cFormValues(form, b));
  EXPECT_EQ(b.m_nActionValue, 200);
  const cFieldState x = block.m_rules.State(Field(form, "m_nActionValue"), cFormValues(form, b));
  EXPECT_EQ(x.m_nMax, 500);
  // A common palette entry inherits from nothing: only "継承しない" is offered.
  EXPECT_EQ(block.m_rules.State(Field(form, "m_nInheritPalette"), cFormValues(form, b)).m_options.size(), 1u);
  cEntryForm placed(model::kKindBlock, model::eEntryRole::Placed);
  EXPECT_EQ(placed.m_rules.State(Field(form, "m_nInheritPalette"), cFormValues(form, b)).m_options.size(), 3u);
}

}  // namespace
}  // namespace mn
