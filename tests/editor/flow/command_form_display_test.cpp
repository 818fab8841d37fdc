// What the command editors show from the moment they open: the labels of the
// formation and move-type parameters (shots and summons), the "一覧" button of a
// graphic, and the ratio line of the values a movement editor shows.
#include <gtest/gtest.h>

#include <QLabel>
#include <functional>
#include <QPushButton>

#include "editor/flow/flow_test_support.h"
#include "flow/command_catalogue.h"
#include "flow/command_dialog.h"
#include "flow/command_types.h"
#include "flow/field_desc.h"
#include "flow/flow_edit_context.h"
#include "ui/ask_dialogs.h"

namespace mn::editor {
namespace {

using test::cFlowProjectTest;
using test::cModalScript;

class CommandFormDisplay : public cFlowProjectTest {};

// Opens a new command of type in its editor, lets look work on the form, cancels.
void LookAtEditor(cFlowEditContext& context, int type, const std::function<void(cFieldForm&)>& look) {
  flow::cFlowCommand command = flow::NewCommand(flow::kFlowSet, type);
  cModalScript script({[&](QDialog& dialog) {
    auto& editor = dynamic_cast<cCommandDialog&>(dialog);
    look(editor.Form());
    editor.RunCommand(kAskCancel);
  }});
  EditCommand(nullptr, context, command);
}

QString LabelOf(const cFieldForm& form, const char* key) {
  const QLabel* label = form.Widgets(form.IndexOf(key)).m_pLabel;
  return label ? label->text() : QStringLiteral("(no label)");
}

TEST_F(CommandFormDisplay, FormationAndMoveTypeParametersShowTheirLabels) {
  cFlowEditContext context(Project(), flow::CharaFlowScope(false));
  struct cCase {
    int m_nType;
    const char* m_szChoice;  // the formation or move type chosen (nullptr: as opened)
    int m_nValue;
    const char* m_szKey;
    const char* m_szLabel;
    bool m_bEditable;
  };
  const cCase cases[] = {
      {flow::kCmdShot, nullptr, 0, "m_anFormParam[0]", "間隔(hbl)", true},  // "直進A" at open
      {flow::kCmdShot, nullptr, 0, "m_anFormParam[1]", "", false},
      {flow::kCmdShot, "m_nFormation", 3, "m_anFormParam[1]", "列の数", true},
      {flow::kCmdShot, "m_nFormation", 3, "m_anFormParam[2]", "列の間隔(hbl)", true},
      {flow::kCmdShot, "m_nFormation", 2, "m_anFormParam[0]", "角度", true},
      {flow::kCmdShot, "m_nFormation", 4, "m_anFormParam[0]", "", false},
      {flow::kCmdShot, nullptr, 0, "m_anMoveParam[0]", "", false},  // "直進"
      {flow::kCmdShot, "m_nShotKind", 1, "m_anMoveParam[0]", "軌道変更(hbl)", true},
      {flow::kCmdShot, "m_nShotKind", 8, "m_anMoveParam[2]", "開始角度", true},
      {flow::kCmdShot, "m_nShotKind", 5, "m_anMoveParam[2]", "対象勢力", true},
      {flow::kCmdSummonBlock, nullptr, 0, "m_anFormParam[0]", "間隔(hbl)", true},
      {flow::kCmdSummonChara, "m_nFormation", 5, "m_anFormParam[0]", "距離(hbl)", true},
      {flow::kCmdSummonItem, "m_nFormation", 3, "m_anFormParam[1]", "列の数", true},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(std::string(flow::CommandName(flow::kFlowSet, c.m_nType)) + " " + c.m_szKey + " " +
                 std::to_string(c.m_nValue));
    LookAtEditor(context, c.m_nType, [&](cFieldForm& form) {
      if (c.m_szChoice) test::SetByUser(form, form.IndexOf(c.m_szChoice), c.m_nValue);
      const int index = form.IndexOf(c.m_szKey);
      ASSERT_GE(index, 0);
      EXPECT_EQ(LabelOf(form, c.m_szKey), QString::fromUtf8(c.m_szLabel));
      EXPECT_EQ(test::UserCanEdit(form, index), c.m_bEditable);
    });
  }
}

// "グラフィックの変更": "一覧" picks from a sheet of numbers, which "専用bmp" has not.
TEST_F(CommandFormDisplay, TheGraphicListButtonIsOffForExclusiveBitmaps) {
  cFlowEditContext context(Project(), flow::CharaFlowScope(false));
  LookAtEditor(context, flow::kCmdGraphic, [](cFieldForm& form) {
    const QPushButton* list = form.Widgets(form.IndexOf("P1")).m_pSide;
    ASSERT_NE(list, nullptr);
    const struct {
      int m_nKind;
      bool m_bList;
    } kinds[] = {{1, true}, {4, false}, {0, true}, {3, true}};
    for (const auto& k : kinds) {
      test::SetByUser(form, form.IndexOf("P0"), k.m_nKind);
      EXPECT_EQ(list->isEnabled(), k.m_bList) << k.m_nKind;
    }
  });
}

// The ratio line is the ratio of the distance and speed the editor shows, from the
// moment it opens: a new "直線移動" shows distance 1 (hbl) and speed 10.
TEST_F(CommandFormDisplay, TheRatioLineFollowsTheShownValuesFromTheStart) {
  cFlowEditContext context(Project(), flow::CharaFlowScope(false));
  for (int type : {flow::kCmdLine, flow::kCmdGroundTurn, flow::kCmdCharge}) {
    SCOPED_TRACE(type);
    LookAtEditor(context, type, [](cFieldForm& form) {
      const auto* ratio = qobject_cast<const QLabel*>(form.Widgets(form.IndexOf(flow::kRatioLineKey)).m_pMain);
      ASSERT_NE(ratio, nullptr);
      EXPECT_EQ(form.Ref(form.IndexOf("m_nDistance")).Int(), 1);
      EXPECT_EQ(ratio->text(), QStringLiteral("距離(dot)÷速度　＝　1.60 (※分身は無視)"));
      test::SetByUser(form, form.IndexOf("m_nSetType"), 2);
      test::SetByUser(form, form.IndexOf("m_nUnit"), 1);  // the distance in dots
      EXPECT_EQ(ratio->text(), QStringLiteral("距離(dot)÷速度　＝　0.10 (※分身は無視)"));
    });
  }
}

}  // namespace
}  // namespace mn::editor
