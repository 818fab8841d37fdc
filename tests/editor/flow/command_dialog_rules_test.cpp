// What the command editors do beyond their tables: the code checker on OK with
// its messages in order, the refusal of a too small distance over speed, the
// flows that "フローの変更" hands over with their locked ID, the reference
// selectors' rename, and the refusal to paste a distance condition into an
// item's appearance conditions; "再生" of "BGMの再生".
#include <gtest/gtest.h>

#include <algorithm>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include "app/players.h"
#include "app/project.h"
#include "editor/flow/flow_test_support.h"
#include "editor/ui/ui_test_support.h"
#include "flow/chooser_dialog.h"
#include "flow/command_catalogue.h"
#include "flow/command_dialog.h"
#include "flow/command_types.h"
#include "flow/editor_texts.h"
#include "flow/flow_clipboards.h"
#include "flow/flow_edit_context.h"
#include "flow/flow_editing.h"
#include "flow/flow_editor_page.h"
#include "flow/flow_lists.h"
#include "media/bgm_player.h"
#include "model/variables/var_name.h"
#include "support/recording_audio.h"
#include "support/test_folder.h"
#include "text/cp932.h"
#include "ui/ask_dialogs.h"

namespace mn::editor {
namespace {

using test::cFlowProjectTest;
using test::cModalScript;

// Each test works on the flow test project with the context its command needs.
class CommandDialogRules : public cFlowProjectTest {};

// The common variable names file, read before and after a rename to see that the rename writes it
// at once.
std::filesystem::path VarNamesFile() { return std::filesystem::path("data") / "GValInfo.dat"; }

TEST_F(CommandDialogRules, CodeThatFailsTheCheckIsNotStored) {
  // A character flow context; the bool given to the scope is false here.
  cFlowEditContext context(Project(), flow::CharaFlowScope(false));
  flow::cFlowCommand command = flow::NewCommand(flow::kFlowSet, flow::kCmdCode);
  // Records the text and caption of each message box shown while it lives.
  test::cRecordedBoxes boxes;
  bool stayedOpen = false;
  {
    cModalScript script({[&](QDialog& dialog) {
      auto& editor = dynamic_cast<cCommandDialog&>(dialog);
      const int code = editor.Form().IndexOf("m_strText");
      // One OK on this code gives two messages in order: first for (1 / 0), then for the whole
      // statement with that part already replaced by 0.
      test::TypeText(editor.Form(), code, "hp = (1 / 0) / 0");
      editor.RunCommand(kAskOk);
      // The first OK is refused, so the editor is still open for the second try.
      stayedOpen = editor.isVisible();
      test::TypeText(editor.Form(), code, "C5 = rand(0,5)");
      // This code passes the check, so OK closes the editor and stores it.
      editor.RunCommand(kAskOk);
    }});
    ASSERT_TRUE(EditCommand(nullptr, context, command));
  }
  EXPECT_TRUE(stayedOpen);
  ASSERT_EQ(boxes.m_astrTexts.size(), 2u);
  // Both messages come from the first OK; the valid code adds none.
  EXPECT_EQ(boxes.m_astrTexts[0], QString::fromUtf8("0除算が行われました！(1 / 0)"));
  EXPECT_EQ(boxes.m_astrTexts[1], QString::fromUtf8("0除算が行われました！(hp = 0 / 0)"));
  EXPECT_EQ(boxes.m_astrCaptions[0], QString::fromUtf8("エラー"));
  EXPECT_EQ(command.m_strText, "C5 = rand(0,5)");

  // Cancelled after a failed check: the command keeps its old code.
  boxes.m_astrTexts.clear();
  cModalScript again({[&](QDialog& dialog) {
    auto& editor = dynamic_cast<cCommandDialog&>(dialog);
    test::TypeText(editor.Form(), editor.Form().IndexOf("m_strText"), "xx.hp = 1");
    editor.RunCommand(kAskOk);
    // A refused OK leaves the editor open, so Cancel is what closes it.
    editor.RunCommand(kAskCancel);
  }});
  // Cancel after a refused check returns false and leaves the code stored by the first run.
  EXPECT_FALSE(EditCommand(nullptr, context, command));
  ASSERT_EQ(boxes.m_astrTexts.size(), 1u);
  EXPECT_EQ(boxes.m_astrTexts[0], QString::fromUtf8("オブジェクト \"xx.\" が認識できません！"));
  EXPECT_EQ(command.m_strText, "C5 = rand(0,5)");
}

// "再生" previews the tune the editor shows, before OK.
TEST_F(CommandDialogRules, MusicCommandPreviewsTheChosenTune) {
  ::mn::test::cRecordingAudio audio;
  std::string message;
  ASSERT_TRUE(app::OpenPlayers(Project().m_players, audio, message)) << message;
  cFlowEditContext context(Project(), flow::CharaFlowScope(false));
  flow::cFlowCommand command = flow::NewCommand(flow::kFlowSet, flow::kCmdBgm);
  const auto& music = Project().m_database.m_listBgm;
  ASSERT_GE(music.size(), 3u);
  bool playing = false;
  cModalScript script({[&](QDialog& dialog) {
    auto& editor = dynamic_cast<cCommandDialog&>(dialog);
    // Row 0 of the form is the tune combo; position 2 is taken below as m_listBgm[2].
    auto* row = qobject_cast<QComboBox*>(editor.Form().Widgets(0).m_pMain);
    ASSERT_NE(row, nullptr);
    row->setCurrentIndex(2);
    emit row->activated(2);
    auto* play = qobject_cast<QPushButton*>(editor.Form().Widgets(editor.Form().IndexOf(flow::kPlayBgmButton)).m_pMain);
    ASSERT_NE(play, nullptr);
    play->click();
    // Slot 0 is the player track the preview uses.
    playing = Project().m_players.m_bgm->CurrentTrack() == 0;
    // Emptying the journal here leaves only what closing the editor asks for in the next Take.
    audio.Journal()->Take();  // what the play asked for
    editor.RunCommand(kAskCancel);
  }});
  EXPECT_FALSE(EditCommand(nullptr, context, command));
  const media::cBgmPlayer& bgm = *Project().m_players.m_bgm;
  const std::string& tune = music[2].m_strPath;
  // The tune in slot 0 may be an Ogg or a MIDI file, so either path is accepted.
  EXPECT_TRUE(bgm.OggPath(0) == tune || bgm.MidPath(0) == tune) << tune;
  // It played while the editor was open, and stopped when it closed.
  EXPECT_TRUE(playing);
  const std::vector<std::string> closing = audio.Journal()->Take();
  // Closing the editor stops the preview on whichever player was playing it.
  EXPECT_TRUE(std::find(closing.begin(), closing.end(), "ogg stop") != closing.end() ||
              std::find(closing.begin(), closing.end(), "midi stop") != closing.end())
      << closing.size();
  // The players opened for this test are closed again.
  app::ClosePlayers(Project().m_players);
}

TEST_F(CommandDialogRules, MovementByTooShortADistanceIsRefused) {
  cFlowEditContext context(Project(), flow::CharaFlowScope(false));
  const struct {
    int m_nSpeed, m_nDistance, m_nUnit;
    bool m_bAccepted;
  } cases[] = {{10, 1, 0, true}, {200, 1, 1, false}, {-10, 1, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_nSpeed);
    flow::cFlowCommand command = flow::NewCommand(flow::kFlowSet, flow::kCmdLine);
    test::cRecordedBoxes boxes;
    cModalScript script({[&](QDialog& dialog) {
      auto& editor = dynamic_cast<cCommandDialog&>(dialog);
      cFieldForm& form = editor.Form();
      test::SetByUser(form, form.IndexOf("m_nSetType"), 2);
      test::SetByUser(form, form.IndexOf("m_nSpeed"), c.m_nSpeed);
      test::SetByUser(form, form.IndexOf("m_nDistance"), c.m_nDistance);
      test::SetByUser(form, form.IndexOf("m_nUnit"), c.m_nUnit);
      editor.RunCommand(kAskOk);
      // A refused OK leaves the editor open, so Cancel closes it and EditCommand returns false.
      if (editor.isVisible()) editor.RunCommand(kAskCancel);
    }});
    EXPECT_EQ(EditCommand(nullptr, context, command), c.m_bAccepted);
    // An accepted move shows no message; a refused one shows exactly kRatioRefused.
    EXPECT_EQ(boxes.m_astrTexts.empty(), c.m_bAccepted);
    if (!c.m_bAccepted) {
      ASSERT_EQ(boxes.m_astrTexts.size(), 1u);
      EXPECT_EQ(boxes.m_astrTexts[0], QString::fromUtf8(flow::kRatioRefused));
    }
  }
}

TEST_F(CommandDialogRules, FlowChangeHandsOverFlowsWithTheLockedId) {
  // An item effect context; the bool given to the scope is true here.
  cFlowEditContext context(Project(), flow::ItemEffectScope(true));
  flow::cFlowCommand command = flow::NewCommand(flow::kItemSet, flow::kItemFlowChange);
  bool buttonWhenDeleting = true;
  cModalScript script({[&](QDialog& dialog) {
                         auto& editor = dynamic_cast<cCommandDialog&>(dialog);
                         cFieldForm& form = editor.Form();
                         // The m_listFlows row is a button that opens the flow editor for the
                         // flows the command hands over.
                         auto* button = static_cast<QPushButton*>(form.Widgets(form.IndexOf("m_listFlows")).m_pMain);
                         test::SetByUser(form, form.IndexOf("P0"),
                                         2);  // "削除": no flows to set
                         buttonWhenDeleting = button->isEnabled();
                         test::SetByUser(form, form.IndexOf("P0"), 1);  // "変更" of ID "C"
                         test::SetByUser(form, form.IndexOf("P1"), 3);
                         // The click opens the flow editor page, which the second handler answers
                         // before this handler goes on to OK.
                         button->click();
                         editor.RunCommand(kAskOk);
                       },
                       [&](QDialog& dialog) {
                         auto& page = dynamic_cast<cFlowEditorPage&>(dialog);
                         EXPECT_EQ(page.windowTitle(), QString::fromUtf8("フローデータ"));
                         // The flow's ID cannot be edited; it follows P1, which is why the stored
                         // flow has ID 3.
                         EXPECT_FALSE(test::UserCanEdit(page.HeadForm(), page.HeadForm().IndexOf("m_nID")));
                         // Insert opens the chooser, answered by the third handler with Cancel.
                         page.Conditions().Insert();  // answered by the chooser below
                         page.RunCommand(kAskOk);
                       },
                       // Flows handed over run on a character, but the item is edited:
                       // the distance condition is not offered.
                       [](QDialog& dialog) {
                         auto& chooser = dynamic_cast<cChooserDialog&>(dialog);
                         EXPECT_FALSE(chooser.Button(flow::kCondDistance)->isEnabled());
                         EXPECT_TRUE(chooser.Button(flow::kCondStatus)->isEnabled());
                         chooser.RunCommand(kAskCancel);
                       }});
  ASSERT_TRUE(EditCommand(nullptr, context, command));
  // The flows button is off while P0 is 2 and on again after P0 becomes 1.
  EXPECT_FALSE(buttonWhenDeleting);
  ASSERT_EQ(command.m_listFlows.size(), 1u);
  EXPECT_EQ(command.m_listFlows[0].m_nID, 3);
  // The command keeps P0 at 1 and holds the one flow edited on the page.
  EXPECT_EQ(command.Param(0), 1);
}

TEST_F(CommandDialogRules, MessageReferenceSelectorRenamesACommonVariableAtOnce) {
  cFlowEditContext context(Project(), flow::CharaFlowScope(false));
  flow::cFlowCommand command = flow::NewCommand(flow::kFlowSet, flow::kCmdMessage);
  // The names file as it was before the rename.
  const std::string before = ::mn::test::ReadFile(VarNamesFile());
  cModalScript script({[&](QDialog& dialog) {
                         auto& editor = dynamic_cast<cCommandDialog&>(dialog);
                         ASSERT_NE(editor.VariableForm(), nullptr);
                         cFieldForm& vars = *editor.VariableForm();
                         const int common = vars.IndexOf("m_nCommonVar");
                         test::SetByUser(vars, common, 3);
                         // The side button opens the name dialog, answered by the second handler
                         // before the check below runs.
                         vars.Widgets(common).m_pSide->click();  // "_"
                         EXPECT_NE(::mn::test::ReadFile(VarNamesFile()),
                                   before);  // written at once
                         editor.RunCommand(kAskCancel);
                       },
                       [](QDialog& dialog) {
                         auto& ask = dynamic_cast<cAskTextDialog&>(dialog);
                         EXPECT_EQ(ask.windowTitle(), QString::fromUtf8("変数名の入力"));
                         ask.Field()->setText(QString::fromUtf8("お金"));
                         emit ask.Field()->textEdited(ask.Field()->text());
                         ask.RunCommand(kAskOk);
                       }});
  // The command editor is cancelled, yet the rename is kept.
  EXPECT_FALSE(EditCommand(nullptr, context, command));
  // Names are held in CP932, so the typed text is compared after conversion.
  EXPECT_EQ(model::GValInfo()[3].m_strName, text::Cp932("お金"));
  // The name is in the list texts of the next editor at once.
  EXPECT_EQ(context.Names().m_commonVarNames[3], text::Cp932("お金"));
}

TEST_F(CommandDialogRules, DistanceConditionIsNotPastedIntoAnItem) {
  // Hosts the list widget, which it owns as its Qt parent.
  test::cCountingDialog dialog;
  auto* widget = new QListWidget(&dialog);
  record::cCheckedVector<flow::cCondition> conditions = {flow::cCondition::New(flow::kCondCommonVar)};
  // The item context; the appearance scope value 2 is what makes it the item's.
  cFlowEditContext item(Project(), flow::AppearanceScope(2, false));
  cEditedList<flow::cCondition> list;
  test::cRecordedBoxes boxes;
  dialog.Create(0, false);
  // Binds the list widget to the conditions vector under the item's context; the same list and
  // widget are bound again below with another context.
  AttachConditionList(list, dialog, widget, 1200, 1, &conditions, item);
  // The clipboard holds a status condition and a distance condition.
  FlowClipboards().m_conditions = {flow::cCondition::New(flow::kCondStatus),
                                   flow::cCondition::New(flow::kCondDistance)};
  // The whole paste is refused: not even the status condition is added, and one message names the
  // distance condition.
  EXPECT_EQ(list.Paste(), 0);
  EXPECT_EQ(conditions.size(), 1u);
  ASSERT_EQ(boxes.m_astrTexts.size(), 1u);
  EXPECT_EQ(boxes.m_astrTexts[0], QString::fromUtf8("「距離条件」の貼り付けはできません！"));

  // A character's appearance conditions take the same records.
  cFlowEditContext chara(Project(), flow::AppearanceScope(1, false));
  // The same list and widget rebound to a character's appearance context.
  AttachConditionList(list, dialog, widget, 1200, 1, &conditions, chara);
  EXPECT_EQ(list.Paste(), 1);
  // Both conditions from the clipboard are added to the one already there, giving three rows; row
  // 1 shows the distance condition's default text.
  EXPECT_EQ(conditions.size(), 3u);
  EXPECT_EQ(widget->item(1)->text(), QString::fromUtf8("距離条件 ： 横 10 以内"));
  // Closes the host dialog created above.
  dialog.End(0);
}

}  // namespace
}  // namespace mn::editor
