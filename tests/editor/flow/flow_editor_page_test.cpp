// The flow editor on a copy of a list: Cancel leaves the owner's list as it
// was, OK replaces it, an empty list shows one default flow; the trigger's note
// and the group that belongs to "常時"; inherited flows locked; the IDs of
// "変更" locked; conditions, key conditions and commands inserted through their
// chooser and editor.
#include "flow/flow_editor_page.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "editor/flow/flow_test_support.h"
#include "editor/ui/ui_test_support.h"
#include "entries/entry_editor.h"
#include "flow/chooser_dialog.h"
#include "flow/command_catalogue.h"
#include "flow/command_types.h"
#include "flow/flow_edit_context.h"
#include "flow/flow_tables.h"
#include "model/entries/ed_chara.h"
#include "ui/ask_dialogs.h"
#include "ui/form_dialog.h"
#include "ui/property_sheet.h"

namespace mn::editor {
namespace {

using test::cFlowProjectTest;
using test::cModalScript;

// The helpers build a known list and compare lists by what they would store, so a test checks the
// owner's list byte for byte rather than field by field.
class FlowEditorPage : public cFlowProjectTest {
 protected:
  // Two flows: one with a condition and two commands, one with a key condition.
  static flow::cFlowList TwoFlows() {
    // flows[0] gets ID 1, a distance condition and the commands wait then jump; flows[1] gets
    // trigger 3 and one default key condition, so each of the page's detail lists has something to
    // show in one of the two flows.
    flow::cFlowList flows(2);
    flows[0].m_nID = 1;
    flows[0].m_listConditions.push_back(flow::cCondition::New(flow::kCondDistance));
    flows[0].m_listCommands.push_back(flow::NewCommand(flow::kFlowSet, flow::kCmdWait));
    flows[0].m_listCommands.push_back(flow::NewCommand(flow::kFlowSet, flow::kCmdJump));
    flows[1].m_nTrigger = 3;
    flows[1].m_listKeyConditions.emplace_back();
    return flows;
  }
  // Concatenates each flow's stored bytes in list order; this string is the tests' measure of
  // whether two lists match.
  static std::string Bytes(const flow::cFlowList& flows) {
    std::string bytes;
    for (const flow::cFlow& flow : flows) bytes += test::BytesOf(flow);
    return bytes;
  }
  // The flow list has one row more than there are flows, the end line, so a row index may point
  // past the last flow.
  static QString Row(cListEditor& list, int row) { return list.List()->item(row)->text(); }
  // Changing the current row is what switches Detail() and the head form to that flow.
  static void SelectFlow(cFlowEditorPage& page, int row) { page.Flows().List()->setCurrentRow(row); }
};

TEST_F(FlowEditorPage, CancelKeepsTheOwnersListAndOkReplacesIt) {
  cFlowEditContext context(Project(), flow::CharaFlowScope(false));
  flow::cFlowList owner = TwoFlows();
  // Taken before the dialog, to show afterwards that Cancel dropped both the deletion and the flag
  // edit.
  const std::string before = Bytes(owner);
  {
    cModalScript cancel({[](QDialog& dialog) {
      auto& page = dynamic_cast<cFlowEditorPage&>(dialog);
      EXPECT_EQ(page.windowTitle(), QString::fromUtf8("フローデータ"));
      EXPECT_FALSE(page.NumberLabel()->isVisibleTo(&page));  // no entry number in this dialog
      EXPECT_EQ(page.Flows().List()->count(), 3);            // two flows and the end line
      // A row reads as the row number, ×command count, then the ID as a letter: flow 0 has two
      // commands and ID 1, giving "1 ×2 - A".
      EXPECT_EQ(Row(page.Flows(), 0), QString::fromUtf8("1 ×2 - A"));
      EXPECT_EQ(Row(page.Commands().List(), 0), QString::fromUtf8("1 ◆ ウエイト ◆"));
      EXPECT_EQ(Row(page.Conditions().List(), 0), QString::fromUtf8("距離条件 ： 横 10 以内"));
      // Both edits go to the page's working copy, so neither may reach the owner once Cancel is
      // run.
      page.Flows().Delete(0, false);
      test::SetByUser(page.HeadForm(), page.HeadForm().IndexOf("m_bTestPlayOnly"), 1);
      page.RunCommand(kAskCancel);
    }});
    EXPECT_FALSE(EditFlowsDialog(nullptr, context, owner, -1));
  }
  EXPECT_EQ(Bytes(owner), before);

  cModalScript ok({[](QDialog& dialog) {
    auto& page = dynamic_cast<cFlowEditorPage&>(dialog);
    // Selecting flow 1 first makes the flag edit land on the flow that survives the deletion of
    // flow 0 below.
    SelectFlow(page, 1);
    EXPECT_EQ(page.Detail().m_nTrigger, 3);
    test::SetByUser(page.HeadForm(), page.HeadForm().IndexOf("m_bTestPlayOnly"), 1);
    EXPECT_EQ(page.Work()[1].m_bTestPlayOnly,
              1);  // the list takes the panel's edit at once
    page.Flows().Delete(0, false);
    page.RunCommand(kAskOk);
  }});
  ASSERT_TRUE(EditFlowsDialog(nullptr, context, owner, -1));
  // Deleting flow 0 moved the edited flow to index 0, so the expected list drops its first flow
  // and sets the flag on the one left.
  flow::cFlowList expected = TwoFlows();
  expected.erase(expected.begin());
  expected[0].m_bTestPlayOnly = 1;
  EXPECT_EQ(Bytes(owner), Bytes(expected));
}

TEST_F(FlowEditorPage, EmptyListShowsOneDefaultFlow) {
  cFlowEditContext context(Project(), flow::CharaFlowScope(false));
  flow::cFlowList owner;
  cFlowEditorPage page(nullptr, context, false);
  page.SetFlows(&owner);
  page.Create(0, false);
  // Create on an empty owner fills the working copy with one default-constructed flow; its row
  // shows command count 0 and no ID letter.
  ASSERT_EQ(page.Work().size(), 1u);
  EXPECT_EQ(test::BytesOf(page.Work()[0]), test::BytesOf(flow::cFlow()));
  EXPECT_EQ(Row(page.Flows(), 0), QString::fromUtf8("1 ×0 - -"));
  // The last flow stays: a flow list never goes empty.
  cCountingBeeper beeper;
  // A counting beeper replaces the page's own, so the refused deletion shows up as exactly one
  // beep.
  page.SetBeeper(beeper);
  // Delete returns how many rows it removed: 0 here, because the only flow may not go.
  EXPECT_EQ(page.Flows().Delete(0, false), 0);
  EXPECT_EQ(beeper.m_nBeeps, 1);
  EXPECT_TRUE(owner.empty());  // nothing reaches the owner before a commit
  // Commit copies the working list to the owner, so the default flow made for the empty list is
  // what arrives.
  ASSERT_TRUE(page.Commit());
  EXPECT_EQ(owner.size(), 1u);
  // The page was built by Create, not Run, so the test ends it itself.
  page.End(0);
}

TEST_F(FlowEditorPage, TriggerNoteAndTheGroupOfAlways) {
  cFlowEditContext context(Project(), flow::CharaFlowScope(false));
  flow::cFlowList owner(1);
  cFlowEditorPage page(nullptr, context, false);
  page.SetFlows(&owner);
  page.Create(0, false);
  cFieldForm& head = page.HeadForm();
  const int group = head.IndexOf("m_nGroup");
  const int trigger = head.IndexOf("m_nTrigger");
  test::SetByUser(head, group, 3);  // "c"
  EXPECT_EQ(page.Detail().m_nGroup, 3);
  EXPECT_TRUE(test::UserCanEdit(head, group));
  // Trigger 3 shows a note, resets the flow's group to 0 in the working copy and locks the group
  // selector, which then shows "-".
  test::SetByUser(head, trigger, 3);  // "死亡した時"
  EXPECT_EQ(page.NoteLabel()->text(), QString::fromUtf8("※実行時間0の並列実行コマンド（P-0）のみ実行可"));
  EXPECT_EQ(page.Work()[0].m_nGroup, 0);
  EXPECT_FALSE(test::UserCanEdit(head, group));
  EXPECT_EQ(static_cast<QComboBox*>(head.Widgets(group).m_pMain)->currentText(), "-");
  test::SetByUser(head, trigger, 18);  // "ステージ開始前"
  EXPECT_EQ(page.NoteLabel()->text(), QString::fromUtf8("※移動・アクション系以外の並列実行コマンド（P-）のみ実行可"));
  // Back at trigger 0 the note clears and the group selector is editable again.
  test::SetByUser(head, trigger, 0);
  EXPECT_EQ(page.NoteLabel()->text(), "");
  EXPECT_TRUE(test::UserCanEdit(head, group));
  page.End(0);
}

TEST_F(FlowEditorPage, InheritedFlowsAreShownNotEdited) {
  cFlowEditContext context(Project(), flow::CharaFlowScope(false));
  flow::cFlowList owner = TwoFlows();
  cFlowEditorPage page(nullptr, context, false);
  page.SetFlows(&owner);
  // Inheritance and navigation are set before Create, so the page builds its controls already
  // locked and with the number label "No.12".
  page.SetInherited(true);
  page.SetNavigation(12, {});
  page.Create(0, false);
  EXPECT_EQ(page.NumberLabel()->text(), "No.12");
  for (std::size_t i = 0; i < page.HeadForm().Fields().size(); ++i)
    EXPECT_FALSE(test::UserCanEdit(page.HeadForm(), static_cast<int>(i)));
  EXPECT_FALSE(page.Commands().List().List()->isEnabled());
  EXPECT_FALSE(page.Conditions().List().List()->isEnabled());
  EXPECT_TRUE(page.Flows().List()->isEnabled());  // the flows can still be looked through
  SelectFlow(page, 1);
  EXPECT_EQ(page.Detail().m_nTrigger, 3);
  // The lock still holds after the detail switches to another flow.
  EXPECT_FALSE(test::UserCanEdit(page.HeadForm(), page.HeadForm().IndexOf("m_nTrigger")));
  page.SetInherited(false);  // the entry stops inheriting: the controls come back
  EXPECT_TRUE(test::UserCanEdit(page.HeadForm(), page.HeadForm().IndexOf("m_nTrigger")));
  EXPECT_TRUE(page.Commands().List().List()->isEnabled());
  page.End(0);
}

TEST_F(FlowEditorPage, ChangeOfOneIdLocksTheIdOfEveryFlow) {
  cFlowEditContext context(Project(), flow::HandedFlowScope(flow::ItemEffectScope(false)));
  flow::cFlowList owner = TwoFlows();
  cFlowEditorPage page(nullptr, context, true);
  page.SetFlows(&owner);
  // With the ID locked at 2, the ID field shows "B" even though flows[0] holds ID 1, and on OK
  // every flow, old and new, carries ID 2.
  page.SetLockedId(2);
  // The action uses page directly: Run shows page itself, so it is the dialog the script answers.
  cModalScript script({[&](QDialog&) {
    const int id = page.HeadForm().IndexOf("m_nID");
    EXPECT_FALSE(test::UserCanEdit(page.HeadForm(), id));
    EXPECT_EQ(static_cast<QComboBox*>(page.HeadForm().Widgets(id).m_pMain)->currentText(), "B");
    page.Flows().Select(2, true);  // the end line: a new flow goes at the end
    // Insert returns the count added; the new flow's row already shows "B" because the lock covers
    // new flows too.
    ASSERT_EQ(page.Flows().Insert(), 1);
    page.OnListEdited(page.Flows());  // as the dialog does after its list command
    EXPECT_EQ(Row(page.Flows(), 2), QString::fromUtf8("3 ×0 - B"));
    page.RunCommand(kAskOk);
  }});
  ASSERT_TRUE(page.Run());
  ASSERT_EQ(owner.size(), 3u);
  for (const flow::cFlow& flow : owner) EXPECT_EQ(flow.m_nID, 2);
}

TEST_F(FlowEditorPage, InsertsThroughTheChoosersAndEditors) {
  cFlowEditContext context(Project(), flow::CharaFlowScope(false));
  flow::cFlowList owner(1);
  cFlowEditorPage page(nullptr, context, false);
  page.SetFlows(&owner);
  page.Create(0, false);
  // choose builds an action that presses a chooser's button for a type; confirm presses OK on any
  // editor dialog.
  auto choose = [](int value) {
    return [value](QDialog& dialog) {
      auto& chooser = dynamic_cast<cChooserDialog&>(dialog);
      chooser.RunCommand(value);
    };
  };
  auto confirm = [](QDialog& dialog) { dynamic_cast<cDialog&>(dialog).RunCommand(kAskOk); };
  {
    // The distance condition is a character's: its button can be pressed here.
    cModalScript script({[](QDialog& dialog) {
                           auto& chooser = dynamic_cast<cChooserDialog&>(dialog);
                           EXPECT_TRUE(chooser.Button(flow::kCondDistance)->isEnabled());
                           // The chooser checks the distance button but picks the common variable
                           // condition, whose editor the second action then confirms.
                           chooser.RunCommand(flow::kCondCommonVar);
                         },
                         confirm});
    ASSERT_EQ(page.Conditions().Insert(), 1);
    // Titles() records every dialog in the order it came up, so back() is the condition editor's
    // title.
    EXPECT_EQ(script.Titles().back(), QString::fromUtf8("コモン変数条件"));
  }
  {
    // A key condition opens its editor directly, with no chooser first, so one action answers it.
    cModalScript script({confirm});
    ASSERT_EQ(page.KeyConditions().Insert(), 1);
  }
  {
    cModalScript script({choose(flow::kCmdWait), confirm});
    ASSERT_EQ(page.Commands().Insert(), 1);
  }
  {
    // Only the chooser is answered; cModalScript rejects any dialog that comes up after its
    // actions run out.
    cModalScript script({choose(flow::kCmdWait)});  // the editor is cancelled: nothing inserted
    EXPECT_EQ(page.Commands().Insert(), 0);
  }
  ASSERT_EQ(page.Work()[0].m_listConditions.size(), 1u);
  // m_nVar 1 and m_nTime 1 are the values the editors opened with, since the confirm actions
  // change nothing.
  EXPECT_EQ(page.Work()[0].m_listConditions[0].m_nVar, 1);
  EXPECT_EQ(page.Work()[0].m_listKeyConditions.size(), 1u);
  ASSERT_EQ(page.Work()[0].m_listCommands.size(), 1u);
  EXPECT_EQ(page.Work()[0].m_listCommands[0].m_nTime, 1);
  // The one command that was inserted makes the flow row count ×1.
  EXPECT_EQ(Row(page.Flows(), 0), QString::fromUtf8("1 ×1 - -"));
  EXPECT_EQ(Row(page.Commands().List(), 0), QString::fromUtf8("1 ◆ ウエイト ◆"));
  EXPECT_EQ(Row(page.KeyConditions().List(), 0), QString::fromUtf8("1～1 ： "));
  page.End(0);
}

// The last page of "キャラデータ" is the flow editor: a command inserted there comes
// back with the entry on OK.
TEST_F(FlowEditorPage, CharacterEditorCarriesTheFlowPage) {
  model::cEdChara chara;
  chara.m_nGraphicNo = 1;
  auto confirm = [](QDialog& dialog) { dynamic_cast<cDialog&>(dialog).RunCommand(kAskOk); };
  // The actions run nested: the first answers the entry editor, and the Insert inside it opens the
  // chooser (second action) and the command editor (third), each answered before Insert returns.
  cModalScript script({[](QDialog& dialog) {
                         cEntryEditor* editor = cEntryEditor::Of(&dialog);
                         ASSERT_NE(editor, nullptr);
                         ASSERT_NE(editor->FlowPage(), nullptr);
                         EXPECT_EQ(editor->FlowPage()->Commands().Insert(), 1);
                         // Accepting the property sheet closes the entry editor with OK, which
                         // carries the flow page's list back into chara.
                         editor->Sheet().Sheet().accept();
                       },
                       [](QDialog& dialog) { dynamic_cast<cChooserDialog&>(dialog).RunCommand(flow::kCmdGameWait); },
                       confirm});
  cEntrySubject subject;
  subject.m_eRole = model::eEntryRole::Default;
  subject.m_nKind = model::kKindChara;
  subject.m_pDefault = &chara;
  ASSERT_TRUE(RunEntryEditor(nullptr, Project(), subject));
  ASSERT_EQ(chara.m_listFlows.size(), 1u);
  ASSERT_EQ(chara.m_listFlows[0].m_listCommands.size(), 1u);
  EXPECT_EQ(chara.m_listFlows[0].m_listCommands[0].m_nType, flow::kCmdGameWait);
  // The game wait keeps the first parameter its editor opened with, 20, since confirm changed
  // nothing.
  EXPECT_EQ(chara.m_listFlows[0].m_listCommands[0].Param(0), 20);
}

}  // namespace
}  // namespace mn::editor
