// Every command type's editor and every condition kind's editor, opened on a
// new record as a user would: each controller turned to the value that enables
// its dependants, each other usable control given a value, OK pressed. The
// record handed back must hold exactly the bytes the catalogue's rules give for
// those changes.
#include <gtest/gtest.h>

#include "editor/flow/flow_test_support.h"
#include "editor/flow/mirrored_edit.h"
#include "flow/command_catalogue.h"
#include "flow/command_dialog.h"
#include "flow/command_types.h"
#include "flow/condition_dialogs.h"
#include "flow/condition_fields.h"
#include "flow/flow_edit_context.h"
#include "ui/ask_dialogs.h"

namespace mn::editor {
namespace {

using test::cFlowProjectTest;
using test::cModalScript;

// Each test works on the flow test project.
class CommandEditors : public cFlowProjectTest {};

TEST_F(CommandEditors, EveryTypeWritesWhatTheRulesExpect) {
  cFlowEditContext flows(Project(), flow::CharaFlowScope(false));
  cFlowEditContext effects(Project(), flow::ItemEffectScope(false));
  std::vector<std::pair<int, int>> types;
  // Command types are numbered from 1 to CommandCount for each of the two sets.
  for (int type = 1; type <= flow::CommandCount(flow::kFlowSet); ++type) types.push_back({flow::kFlowSet, type});
  for (int type = 1; type <= flow::CommandCount(flow::kItemSet); ++type) types.push_back({flow::kItemSet, type});
  for (const auto& [set, type] : types) {
    SCOPED_TRACE(std::string(flow::CommandName(set, type)) + " set " + std::to_string(set));
    // Flow commands use the character flow context and item commands the item effect context.
    cFlowEditContext& context = set == flow::kFlowSet ? flows : effects;
    flow::cFlowCommand command = flow::NewCommand(set, type);
    flow::cFlowCommand expected = command;
    // The expected record gets the same preparation the editor applies when it opens, so both
    // start from equal bytes.
    flow::PrepareForEditing(expected, context.Names());
    const flow::cCommandDesc& desc = flow::CommandDesc(set, type);
    // The rules say how a change of each control maps to the record's bytes, with the command's
    // forced fields and the exc bmp rows of the form.
    flow::cFlowFieldRules rules(context.Names(), desc.m_forces, context.Form().CharaExcBmpRows());
    int changes = 0;
    cModalScript script({[&](QDialog& dialog) {
      auto& editor = dynamic_cast<cCommandDialog&>(dialog);
      EXPECT_EQ(editor.windowTitle(), QString::fromUtf8(desc.m_szName));
      // cMirroredEdit changes each usable control and applies the same change to expected by the
      // rules, returning how many changes it made.
      changes = test::cMirroredEdit(editor.Form(), expected, rules).Run();
      editor.RunCommand(kAskOk);
    }});
    ASSERT_TRUE(EditCommand(nullptr, context, command));
    EXPECT_GT(changes, 0);
    // The record handed back equals the mirrored one byte for byte, and its set and type are
    // untouched.
    EXPECT_EQ(test::BytesOf(command), test::BytesOf(expected));
    EXPECT_EQ(command.m_nSet, set);
    EXPECT_EQ(command.m_nType, type);
  }
}

TEST_F(CommandEditors, EveryConditionKindWritesWhatTheRulesExpect) {
  cFlowEditContext context(Project(), flow::CharaFlowScope(false));
  // Condition kinds are numbered from 1 to kConditionKindCount; none has forced fields.
  for (int kind = 1; kind <= flow::kConditionKindCount; ++kind) {
    SCOPED_TRACE(kind);
    flow::cCondition condition = flow::cCondition::New(kind);
    flow::cCondition expected = condition;
    const flow::cFlowFieldRules rules(context.Names(), {}, context.Form().CharaExcBmpRows());
    int changes = 0;
    cModalScript script({[&](QDialog& dialog) {
      auto& editor = dynamic_cast<cFormDialog&>(dialog);
      changes = test::cMirroredEdit(editor.Form(), expected, rules).Run();
      editor.RunCommand(kAskOk);
    }});
    ASSERT_TRUE(EditCondition(nullptr, context, condition));
    EXPECT_GT(changes, 0);
    EXPECT_EQ(condition.m_nKind, kind);
    EXPECT_EQ(test::BytesOf(condition), test::BytesOf(expected));
  }

  flow::cKeyCondition key;
  flow::cKeyCondition expectedKey;
  const flow::cFlowFieldRules rules(context.Names(), {}, context.Form().CharaExcBmpRows());
  cModalScript script({[&](QDialog& dialog) {
    auto& editor = dynamic_cast<cFormDialog&>(dialog);
    // The key condition editor must offer more than 19 changes.
    EXPECT_GT(test::cMirroredEdit(editor.Form(), expectedKey, rules).Run(), 19);
    editor.RunCommand(kAskOk);
  }});
  ASSERT_TRUE(EditKeyCondition(nullptr, context, key));
  EXPECT_EQ(test::BytesOf(key), test::BytesOf(expectedKey));
}

// Cancel hands nothing back, whatever was changed.
TEST_F(CommandEditors, CancelKeepsTheCommand) {
  cFlowEditContext context(Project(), flow::CharaFlowScope(false));
  flow::cFlowCommand command = flow::NewCommand(flow::kFlowSet, flow::kCmdShot);
  const std::string before = test::BytesOf(command);
  cModalScript script({[&](QDialog& dialog) {
    auto& editor = dynamic_cast<cCommandDialog&>(dialog);
    // A changed power is entered before Cancel, so the check below shows the change was dropped.
    test::SetByUser(editor.Form(), editor.Form().IndexOf("m_nPower"), 500);
    editor.RunCommand(kAskCancel);
  }});
  EXPECT_FALSE(EditCommand(nullptr, context, command));
  EXPECT_EQ(test::BytesOf(command), before);
  // Exactly one dialog was opened and answered by the script.
  EXPECT_EQ(script.Seen(), 1);
}

}  // namespace
}  // namespace mn::editor
