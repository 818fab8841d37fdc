// The entry editors on the sample project, driven through their widgets: what each role
// shows, stepping through a palette, Cancel, OK on a placed object, a "継承→" box, the
// picture list "一覧" and the page a user had open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/editor_app.h"
#include "editor/flow/flow_test_support.h"
#include "flow/chooser_dialog.h"
#include "flow/command_types.h"
#include "flow/condition.h"
#include "flow/flow_editor_page.h"
#include "stage/stage_context.h"
#include "stage/stage_file.h"
#include "stage/stamping.h"
#include "ui/ask_dialogs.h"
#include "entries/entry_editor.h"
#include "entries/entry_header.h"
#include "palette/palette_command_ids.h"
#include "palette/palette_window.h"
#include "palette/palette_windows.h"
#include "model/palette/palette_files.h"
#include "model/palette/palette_inheritance.h"
#include "record/byte_writer.h"
#include "stage/stage_command_ids.h"
#include "stage/stage_window.h"
#include "editor/support/editor_fixture.h"
#include "ui/graphic_list_dialog.h"
#include "ui/property_sheet.h"
#include "ui/spin_edit.h"

namespace mn::editor {
namespace {

using model::eEntryRole;

// The widget of key on whichever page has it.
template <class W>
W* WidgetOf(cEntryEditor& editor, const char* key) {
  // FormWith searches every page for the control named key and returns null when no page has it;
  // that case records a non-fatal failure and returns null so the caller's own ASSERT_NE stops the
  // test.
  cFieldForm* form = editor.FormWith(key);
  if (!form) {
    ADD_FAILURE() << "no control " << key;
    return nullptr;
  }
  // IndexOf gives the control's row in its form and m_pMain is that row's main widget; the
  // dynamic_cast yields null when the widget is not a W, which is how Type and Shown tell a spin
  // edit from a plain line edit.
  return dynamic_cast<W*>(form->Widgets(form->IndexOf(key)).m_pMain);
}
// Enters text as a user would, into either a spin edit's inner line edit or a plain QLineEdit.
void Type(cEntryEditor& editor, const char* key, const QString& text) {
  QLineEdit* edit = nullptr;
  if (auto* spin = WidgetOf<cSpinEdit>(editor, key)) edit = spin->Edit();
  else edit = WidgetOf<QLineEdit>(editor, key);
  ASSERT_NE(edit, nullptr) << key;
  edit->setText(text);
  // QLineEdit::setText does not emit textEdited, which Qt keeps for user edits, so the signal is
  // emitted by hand to reach the editor's handlers the way a keystroke would.
  emit edit->textEdited(text);
}
// Picks a combo row as a user would.
void Choose(cEntryEditor& editor, const char* key, int position) {
  auto* combo = WidgetOf<QComboBox>(editor, key);
  ASSERT_NE(combo, nullptr) << key;
  combo->setCurrentIndex(position);
  // setCurrentIndex does not emit activated, which Qt sends only on user interaction, so it is
  // emitted by hand.
  emit combo->activated(position);
}
// Returns an empty string for a key whose widget is neither a spin edit nor a line edit.
QString Shown(cEntryEditor& editor, const char* key) {
  if (auto* spin = WidgetOf<cSpinEdit>(editor, key)) return spin->Edit()->text();
  if (auto* edit = WidgetOf<QLineEdit>(editor, key)) return edit->text();
  return {};
}
// Builds the key of a group's inherit check box; for example, Flag(23) gives "m_bbInherit[23]".
std::string Flag(int group) { return "m_bbInherit[" + std::to_string(group) + "]"; }

// Serialises an entry through its own Write, so two entries compare equal only when every field
// Write emits matches.
template <class E>
std::string Bytes(const E& entry) {
  record::cByteWriter out;
  entry.Write(out);
  return out.TakeBytes();
}

// The sample project with its last stage open and three undo levels.
class EntryEditor : public test::cEditorTest {
 protected:
  void SetUp() override {
    // Every test starts from a fresh copy of the sample project with that stage open.
    ASSERT_TRUE(MakeProject(".\\data\\stg4\\Default.stg4_513"));
    ASSERT_TRUE(StartEditor());
    m_pStage = m_editor->StageWindow();
    ASSERT_TRUE(Project().m_document.m_bStageOpen);
    Project().m_stage.m_nUndoLevels = 3;
    // The undo level count is set on the stage before SetupUndoHistory is given the stage, so the
    // OK test below has a history to record its step in.
    Project().m_undo.SetupUndoHistory(Project().m_stage);
  }
  stage::cStage& Stage() { return Project().m_stage; }
  // m_nIndex is a palette entry number for the palette roles and a cell index for Placed; fallback
  // goes into m_pDefault. MakeEntryEditor returns null when there is nothing to edit, as the end
  // of the first test checks.
  std::unique_ptr<cEntryEditor> Make(eEntryRole role, int kind, long long index, cEntryEditorHooks hooks = {},
                                     model::cEntryBase* fallback = nullptr) {
    cEntrySubject subject;
    subject.m_eRole = role;
    subject.m_nKind = kind;
    subject.m_nIndex = index;
    subject.m_pDefault = fallback;
    return MakeEntryEditor(m_pStage, Project(), subject, std::move(hooks));
  }
  // Runs the editor; act runs while it shows, then OK or Cancel closes it.
  bool Answer(cEntryEditor& editor, const std::function<void(cEntryEditor&)>& act, bool ok) {
    // singleShot with delay 0 queues act, so it runs only once Run has entered the sheet's modal
    // loop; the lambda holds editor by reference, which holds because Run blocks until the sheet
    // closes.
    QTimer::singleShot(0, m_pStage, [&editor, act, ok] {
      act(editor);
      if (ok) editor.Sheet().Sheet().accept();
      else editor.Sheet().Sheet().reject();
    });
    // Returns what Run returns: true after OK, and also true after a Cancel that follows a step
    // which already stored an entry.
    return editor.Run();
  }
  // A placed character at (x, 0) naming common character parent with no group taken.
  long long PlaceChara(int x, int parent, int hp) {
    // Picture number 2, the given HP and the common palette as the source; no inherit flag is set,
    // so every group starts with the character's own values.
    model::cEdChara chara;
    chara.m_nGraphicNo = 2;
    chara.m_nHP = hp;
    chara.m_nInheritPalette = model::kPaletteCommon;
    chara.m_nInheritData = static_cast<std::int16_t>(parent);
    const long long cell = Stage().CellIndex(x, 0);
    // SetCopy stores the character in the chara layer at that cell; the returned cell index is
    // what the Placed role takes as its index.
    Stage().m_layerCharas.SetCopy(cell, chara);
    return cell;
  }

  cStageWindow* m_pStage = nullptr;
};

TEST_F(EntryEditor, EachRoleShowsWhatItOffers) {
  // A copy of the project's default character, passed as the fallback to every role.
  model::cEdChara fallback = Project().m_options.m_entryDefChara;
  const long long placed = PlaceChara(3, 1, 10);
  // Per role: whether the "No.n" label and the step arrows show, how many sources the inherit
  // palette combo offers, whether m_nControl is editable, and how the header text starts.
  const struct {
    eEntryRole m_eRole;
    long long m_nIndex;
    bool m_bNumber;
    int m_nSources;
    bool m_bControl;
    const char* m_szHeader;
  } cases[] = {
      {eEntryRole::CommonPalette, 1, true, 1, true, "この項目を継承: ステージパレット"},
      {eEntryRole::StagePalette, 1, true, 2, true, "この項目を継承: 配置"},
      {eEntryRole::Placed, placed, false, 3, false, "配置データ (3, 0)"},
      {eEntryRole::Default, 0, false, 1, false, "プロジェクトのデフォルトデータ"},
  };
  for (const auto& c : cases) {
    // Tags each failure with the role's numeric value.
    SCOPED_TRACE(static_cast<int>(c.m_eRole));
    auto editor = Make(c.m_eRole, model::kKindChara, c.m_nIndex, {}, &fallback);
    ASSERT_NE(editor, nullptr);
    // Each case only looks and then cancels, so nothing it shows is stored.
    Answer(*editor, [&](cEntryEditor& e) {
      EXPECT_EQ(e.Sheet().Sheet().windowTitle(), QStringLiteral("キャラデータ"));
      // Every role shows the same four pages.
      EXPECT_EQ(e.Sheet().PageCount(), 4);
      EXPECT_EQ(e.Header().Number()->isVisible(), c.m_bNumber);
      // Only the palette roles have a Previous button; for the others Previous() is null.
      EXPECT_EQ(e.Header().Previous() != nullptr, c.m_bNumber);
      if (c.m_bNumber) {
        EXPECT_EQ(e.Header().Number()->text(), QStringLiteral("No.1"));
      }
      EXPECT_TRUE(e.Header().Text()->text().startsWith(QString::fromUtf8(c.m_szHeader))) << e.Header().Text()->text().toStdString();
      // The source count grows with the role: 1 for the common palette, 2 for the stage palette, 3
      // for a placed object.
      EXPECT_EQ(WidgetOf<QComboBox>(e, "m_nInheritPalette")->count(), c.m_nSources);
      EXPECT_EQ(WidgetOf<QComboBox>(e, "m_nControl")->isEnabled(), c.m_bControl);
      EXPECT_EQ(WidgetOf<QCheckBox>(e, "m_bbInherit[1]")->isEnabled(), false);  // no source chosen or placed
    }, false);
  }
  // Make returns null here because (4, 0) holds no character.
  EXPECT_EQ(Make(eEntryRole::Placed, model::kKindChara, Stage().CellIndex(4, 0)), nullptr);  // an empty cell
  // Entry 0 of the common block list gives no editor either.
  EXPECT_EQ(Make(eEntryRole::CommonPalette, model::kKindBlock, 0), nullptr);
}

TEST_F(EntryEditor, SteppingStoresTheShownValuesAndWrapsWithinThePalette) {
  auto& blocks = Project().m_commonPalette.m_listBlocks;
  // Entries 2 and 3 are copies of entry 1, so the list has entries 1 to 3 to step through, each
  // with its own name b1 to b3.
  blocks.resize(4, blocks[1]);
  for (std::size_t i = 1; i < 4; ++i) blocks[i].m_strName = "b" + std::to_string(i);
  auto editor = Make(eEntryRole::CommonPalette, model::kKindBlock, 1);
  const bool committed = Answer(*editor, [](cEntryEditor& e) {
    Type(e, "m_strName", QStringLiteral("first"));
    e.Header().Previous()->click();  // from entry 1 "←" goes to the last entry
    // The wrap from 1 to 3 is to the list's last index, not a fixed count.
    EXPECT_EQ(e.Subject().m_nIndex, 3);
    EXPECT_EQ(e.Header().Number()->text(), QStringLiteral("No.3"));
    EXPECT_EQ(Shown(e, "m_strName"), QStringLiteral("b3"));
    // Apply stays off on the page stepped to, since entry 3 is shown unchanged.
    EXPECT_FALSE(e.Sheet().Sheet().ApplyEnabled());
    e.Header().Next()->click();  // and from the last "→" to entry 1
    EXPECT_EQ(e.Subject().m_nIndex, 1);
    // Stepping away from entry 1 stored "first", so it comes back shown when the editor steps
    // back.
    EXPECT_EQ(Shown(e, "m_strName"), QStringLiteral("first"));
    Type(e, "m_strName", QStringLiteral("dropped"));
  }, false);
  // The step already stored entry 1, so Run reports a commit even though the editor closed with
  // Cancel.
  EXPECT_TRUE(committed);
  EXPECT_EQ(blocks[1].m_strName, "first");  // the step stored it; Cancel dropped the rest
  EXPECT_EQ(blocks[3].m_strName, "b3");
  // The stored step marks the common palette modified even though the editor was cancelled.
  EXPECT_TRUE(Project().m_document.m_bCommonPaletteModified);
}

TEST_F(EntryEditor, CancelLeavesThePalettesAndTheStageByteIdentical) {
  const long long cell = PlaceChara(2, 1, 10);
  // Serialises the common palette, the stage palette's lists and each placed character with its
  // cell index, so any change Cancel left behind shows up as a byte difference.
  auto snapshot = [&] {
    record::cByteWriter out;
    Project().m_commonPalette.Write(out);
    Project().m_stage.m_palette.WriteLists(out);
    Stage().m_layerCharas.ForEach([&](int index, const model::cEdChara& chara) {
      out.Int32(index);
      chara.Write(out);
    });
    return out.TakeBytes();
  };
  const std::string before = snapshot();
  const struct {
    eEntryRole m_eRole;
    long long m_nIndex;
  } cases[] = {{eEntryRole::Placed, cell}, {eEntryRole::StagePalette, 1}, {eEntryRole::CommonPalette, 1}};
  for (const auto& c : cases) {
    auto editor = Make(c.m_eRole, model::kKindChara, c.m_nIndex);
    // Each role gets the same three edits, an HP, a name and a flying choice, and is then
    // cancelled.
    EXPECT_FALSE(Answer(*editor, [](cEntryEditor& e) {
      Type(e, "m_nHP", QStringLiteral("4321"));
      Type(e, "m_strName", QStringLiteral("gone"));
      Choose(e, "m_nFlying", 2);
    }, false));
  }
  EXPECT_EQ(snapshot(), before);
  // Neither modified flag is raised by a cancelled editor.
  EXPECT_FALSE(Project().m_document.m_bStageModified);
  EXPECT_FALSE(Project().m_document.m_bCommonPaletteModified);
}

TEST_F(EntryEditor, OkOnAPlacedObjectIsOneUndoStepAndABoxShowsTheParentAtOnce) {
  // The parent, common character 1, gets HP 77 so it differs from the placed character's own 10.
  Project().m_commonPalette.m_listCharas[1].m_nHP = 77;
  const long long cell = PlaceChara(5, 1, 10);
  // The undo count before the editor opens, to check that OK adds exactly one step.
  const int steps = Project().m_undo.UndoCount();
  cEntryEditorHooks hooks;
  // The hooks wire the editor to the stage session: the undo hook records the step and
  // m_fnCommitted marks the stage edited after OK.
  hooks.m_undo = m_pStage->Session().UndoHook();
  hooks.m_fnCommitted = [this] { m_pStage->Session().StageEdited(); };
  auto editor = Make(eEntryRole::Placed, model::kKindChara, cell, std::move(hooks));
  EXPECT_TRUE(Answer(*editor, [](cEntryEditor& e) {
    // Group 23's hint line shows the parent's value before its box is ticked.
    EXPECT_EQ(e.HintLine(23)->text(), QStringLiteral("親: 77"));
    QCheckBox* box = WidgetOf<QCheckBox>(e, Flag(23).c_str());
    ASSERT_TRUE(box->isEnabled());
    // Ticking the box shows the parent's 77 in the HP field, locks it and switches the hint to
    // "継承中"; unticking restores the character's own 10.
    box->click();
    EXPECT_EQ(Shown(e, "m_nHP"), QStringLiteral("77"));
    EXPECT_FALSE(WidgetOf<cSpinEdit>(e, "m_nHP")->isEnabled());
    EXPECT_EQ(e.HintLine(23)->text(), QStringLiteral("継承中"));
    box->click();
    EXPECT_EQ(Shown(e, "m_nHP"), QStringLiteral("10"));
    Type(e, "m_nSide", QStringLiteral("5"));
  }, true));
  EXPECT_EQ(Project().m_undo.UndoCount(), steps + 1);
  EXPECT_EQ(Stage().m_layerCharas.At(cell).m_nSide, 5);
  // The box was left unticked, so the stored HP is the character's own 10, not the parent's 77.
  EXPECT_EQ(Stage().m_layerCharas.At(cell).m_nHP, 10);
  EXPECT_TRUE(Project().m_document.m_bStageModified);
  // The single undo step brings the side back to the 1 the placed character had before OK.
  ASSERT_TRUE(m_pStage->SendCommand(kCmdUndo));
  EXPECT_EQ(Stage().m_layerCharas.At(cell).m_nSide, 1);
}

TEST_F(EntryEditor, TheGraphicListSetsNumberAndCell) {
  model::cEdBlock& block = Project().m_commonPalette.m_listBlocks[1];
  // The block shows a chara picture, so the picture list opens on the chara sheet.
  block.m_nGraphicKind = model::kGraphicChara;
  block.m_nGraphicNo = 1;
  auto editor = Make(eEntryRole::CommonPalette, model::kKindBlock, 1);
  EXPECT_TRUE(Answer(*editor, [this](cEntryEditor& e) {
    // This second queued call is posted before the side button is clicked, so it runs inside the
    // picture list's own modal loop.
    QTimer::singleShot(0, m_pStage, [] {
      auto* list = dynamic_cast<cGraphicListDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(list, nullptr);
      EXPECT_TRUE(list->Picture().Width() > 40 * stage::kGraphicListCell);  // cells 0..39
      int x = 0, y = 0;
      // GraphicSheetCellAt gives the pixel origin of the cell for picture 3, frame 25 on the chara
      // sheet layout; clicking 4 pixels inside that origin picks that cell, as the two checks
      // after the click show.
      stage::GraphicSheetCellAt(stage::GraphicSheetFor(model::kGraphicChara, 1, 119, true, 0, 39), {3, 25}, x, y);
      list->ClickAt(x + 4, y + 4, true);
    });
    cFieldForm* form = e.FormWith("m_nGraphicNo");
    // m_pSide is the button beside the picture number field; clicking it opens the list and
    // returns after the list closes.
    form->Widgets(form->IndexOf("m_nGraphicNo")).m_pSide->click();
    EXPECT_EQ(Shown(e, "m_nGraphicNo"), QStringLiteral("3"));
    EXPECT_EQ(Shown(e, "m_nGraphicFrame"), QStringLiteral("25"));
  }, true));
  EXPECT_EQ(block.m_nGraphicNo, 3);
  EXPECT_EQ(block.m_nGraphicFrame, 25);
}

TEST_F(EntryEditor, ThePageAUserHadOpenComesBackAndThePaletteWindowOpensTheEditor) {
  auto first = Make(eEntryRole::CommonPalette, model::kKindChara, 1);
  // The page change is remembered in m_nCharaTab even though the editor is cancelled.
  Answer(*first, [](cEntryEditor& e) { e.Sheet().Sheet().SetCurSel(2); }, false);
  EXPECT_EQ(Project().m_editConfig.m_nCharaTab, 2);

  auto* windows = m_pStage->findChild<cPaletteWindows*>();
  ASSERT_NE(windows, nullptr);
  // The stage palette's chara window; kPalCmdEdit opens the editor on its selected entry.
  cPaletteWindow* window = windows->Window(model::kPaletteStage, model::kKindChara);
  window->SetSelected(1);
  bool opened = false;
  QTimer::singleShot(0, m_pStage, [&opened] {
    // cEntryEditor::Of finds the editor that owns the modal sheet opened by the window's command.
    cEntryEditor* editor = cEntryEditor::Of(QApplication::activeModalWidget());
    ASSERT_NE(editor, nullptr);
    opened = true;
    EXPECT_EQ(editor->Subject().m_eRole, eEntryRole::StagePalette);
    // The editor opened by the window starts on page 2, the one the earlier editor left.
    EXPECT_EQ(editor->Sheet().Sheet().CurrentIndex(), 2);
    Type(*editor, "m_strName", QStringLiteral("via window"));
    editor->Sheet().Sheet().accept();
  });
  // SendCommand returns only after the queued lambda has closed the editor with OK.
  window->SendCommand(kPalCmdEdit);
  EXPECT_TRUE(opened);
  EXPECT_EQ(Stage().m_palette.m_listCharas[1].m_strName, "via window");
  EXPECT_TRUE(Project().m_document.m_bStageModified);
}

TEST_F(EntryEditor, ACommonEditThroughThePaletteWindowIsInTheSavedFile) {
  auto* windows = m_pStage->findChild<cPaletteWindows*>();
  ASSERT_NE(windows, nullptr);
  cPaletteWindow* window = windows->Window(model::kPaletteCommon, model::kKindItem);
  window->SetSelected(1);
  QTimer::singleShot(0, m_pStage, [] {
    cEntryEditor* editor = cEntryEditor::Of(QApplication::activeModalWidget());
    ASSERT_NE(editor, nullptr);
    Type(*editor, "m_strName", QStringLiteral("saved"));
    Choose(*editor, "m_nTakeType", 1);
    editor->Sheet().Sheet().accept();
  });
  window->SendCommand(kPalCmdEdit);
  // The common palette is saved to its file and then loaded back into a separate object for
  // comparison.
  ASSERT_TRUE(m_pStage->SendCommand(kCmdSaveCommonPalette));
  model::cCommonPalette stored;
  record::cLoadWarnings warnings;
  const model::cEntryContext context =
      model::MakeEntryContext(Project().m_database, Project().m_commonPalette, &Stage().m_palette);
  ASSERT_TRUE(model::LoadCommonPalette(stored, Project().m_options, context, warnings, false));
  EXPECT_EQ(stored.m_listItems[1].m_strName, "saved");
  EXPECT_EQ(stored.m_listItems[1].m_nTakeType, 1);
  // Beyond the two edited fields, every written byte of the loaded item matches the item in
  // memory.
  EXPECT_EQ(Bytes(stored.m_listItems[1]), Bytes(Project().m_commonPalette.m_listItems[1]));
}

// A stage character picked first and given a parent afterwards: the object placed
// next is drawn and saved with the parent's picture from the start.
TEST_F(EntryEditor, PlacingAfterAParentEditTakesTheInheritedValuesAtOnce) {
  auto* windows = m_pStage->findChild<cPaletteWindows*>();
  ASSERT_NE(windows, nullptr);
  cPaletteWindow* window = windows->Window(model::kPaletteStage, model::kKindChara);
  model::cEntryList<model::cEdChara>& common = Project().m_commonPalette.m_listCharas;
  // At least three common characters are needed so the parent picked below can exist.
  ASSERT_GE(common.Count(), 3);
  Stage().m_palette.m_listCharas.At(1).m_nInheritPalette = model::kPaletteNone;
  // Stage character 1 starts without a source and with picture 50, which the parent's picture must
  // differ from.
  Stage().m_palette.m_listCharas.At(1).m_nGraphicNo = 50;
  // The brush is picked before the edit, so the stamping below uses a brush chosen while the old
  // values were in place.
  ASSERT_TRUE(m_pStage->Session().PickEntry(model::kPaletteStage, model::kKindChara, 1));
  window->SetSelected(1);

  int parent = 0;
  QTimer::singleShot(0, m_pStage, [&parent] {
    cEntryEditor* editor = cEntryEditor::Of(QApplication::activeModalWidget());
    ASSERT_NE(editor, nullptr);
    // The source combo's position is given as kPaletteCommon, so its rows are taken to follow the
    // palette constants.
    Choose(*editor, "m_nInheritPalette", model::kPaletteCommon);
    Choose(*editor, "m_nInheritData", 1);
    // The parent number is read from the editor's working copy rather than taken to be position 1.
    parent = editor->Work().m_nInheritData;
    QCheckBox* graphic = WidgetOf<QCheckBox>(*editor, Flag(9).c_str());
    ASSERT_NE(graphic, nullptr);
    // Group 9's box is ticked only when it is not already, since a click would otherwise untick
    // it.
    if (!graphic->isChecked()) graphic->click();
    editor->Sheet().Sheet().accept();
  });
  window->SendCommand(kPalCmdEdit);
  ASSERT_GT(parent, 0);
  const int inherited = common.At(parent).m_nGraphicNo;
  // Guards that the inherited picture differs from 50, so the next check really shows inheritance.
  ASSERT_NE(inherited, 50);
  ASSERT_EQ(Stage().m_palette.m_listCharas.At(1).m_nGraphicNo, inherited);

  // The brush picked before the edit places the inherited picture.
  m_pStage->Session().SetPaletteType(stage::kPaletteTypeChara);
  // The palette type is set to chara and every layer forced before stamping.
  m_pStage->Session().ForceAllLayers(0);
  const long long cell = Stage().CellIndex(3, 1);
  // The target cell is cleared first, so whatever is there afterwards comes from the stamp.
  Stage().m_layerCharas.Clear(cell);
  stage::StampCell(Stage(), 3, 1, m_pStage->Session().Brush(), 0, 0, m_pStage->Session().EditState());
  EXPECT_EQ(Stage().m_layerCharas.At(cell).m_nGraphicNo, inherited);
  // The placed object takes the stage palette as its source, and its picture is the parent's, not
  // 50.
  EXPECT_EQ(Stage().m_layerCharas.At(cell).m_nInheritPalette, model::kPaletteStage);
}

// Enter presses OK and Escape Cancel while a number field has the focus.
TEST_F(EntryEditor, EnterAndEscapeAnswerTheEditorFromANumberField) {
  // Escape runs first, then Return, each on a fresh editor.
  for (const int key : {Qt::Key_Escape, Qt::Key_Return}) {
    SCOPED_TRACE(key);
    auto editor = Make(eEntryRole::StagePalette, model::kKindChara, 1);
    bool closedByKey = false;
    // The lambda holds the editor's unique_ptr by reference; it stays alive because Run below
    // blocks until the sheet closes.
    QTimer::singleShot(0, m_pStage, [&editor, &closedByKey, key] {
      cEntryEditor& e = *editor;
      Type(e, "m_strName", QStringLiteral("by key"));
      auto* hp = WidgetOf<cSpinEdit>(e, "m_nHP");
      ASSERT_NE(hp, nullptr);
      int page = 0;
      // FormWith also reports the page that holds the field; that page is selected so the field is
      // shown and can take focus.
      e.FormWith("m_nHP", &page);
      e.Sheet().Sheet().SetCurSel(page);
      QWidget* sheet = &e.Sheet().Sheet();
      sheet->activateWindow();
      // The sheet is activated and the test waits up to 5000 ms for it, so the key click goes to
      // the focused number field.
      QTest::qWaitForWindowActive(sheet, 5000);
      hp->setFocus(Qt::OtherFocusReason);
      QTest::keyClick(hp->Edit(), static_cast<Qt::Key>(key));
      // The key has answered the editor only when the sheet is no longer visible.
      closedByKey = !sheet->isVisible();
      // A reject fallback closes the sheet when the key did not, so Run returns and the failure
      // shows in closedByKey.
      if (sheet->isVisible()) e.Sheet().Sheet().reject();
    });
    const bool committed = editor->Run();
    EXPECT_TRUE(closedByKey);
    EXPECT_EQ(committed, key == Qt::Key_Return);
    // The typed name is stored only when Return answered the editor.
    EXPECT_EQ(Stage().m_palette.m_listCharas[1].m_strName == "by key", key == Qt::Key_Return);
  }
}

// A user adds a command, a basic condition and a key condition to a character's flow
// on the editor's last page and an appearance condition on an item; all are in the
// file the save writes.
TEST_F(EntryEditor, FlowsAndConditionsEditedHereAreInTheSavedStage) {
  auto chara = Make(eEntryRole::StagePalette, model::kKindChara, 1);
  ASSERT_NE(chara, nullptr);
  ASSERT_NE(chara->FlowPage(), nullptr);
  // At least one flow is expected after the edit, even when the character had none before.
  const std::size_t flows = std::max<std::size_t>(Stage().m_palette.m_listCharas[1].m_listFlows.size(), 1);
  const flow::cFlowList& before = Stage().m_palette.m_listCharas[1].m_listFlows;
  // The condition and key condition counts of flow 0 before the edit, zero when there is no flow.
  const std::size_t conditions = before.empty() ? 0 : before[0].m_listConditions.size();
  const std::size_t keys = before.empty() ? 0 : before[0].m_listKeyConditions.size();
  Answer(
      *chara,
      [](cEntryEditor& e) {
        // Page 3, the last of the four pages, holds the flow editor.
        e.Sheet().Sheet().SetCurSel(3);
        auto ok = [](QDialog& d) { dynamic_cast<cDialog&>(d).RunCommand(kAskOk); };
        // The script answers the modal dialogs in the order they open: the chooser picks a wait
        // command and its editor gets OK, the chooser picks a common variable condition and its
        // editor gets OK, and the key condition editor gets OK with no chooser before it.
        test::cModalScript script({[](QDialog& d) { dynamic_cast<cChooserDialog&>(d).RunCommand(flow::kCmdGameWait); },
                                   ok,
                                   [](QDialog& d) { dynamic_cast<cChooserDialog&>(d).RunCommand(flow::kCondCommonVar); },
                                   ok, ok});
        // Each Insert opens its dialogs from the script and returns 1.
        EXPECT_EQ(e.FlowPage()->Commands().Insert(), 1);
        EXPECT_EQ(e.FlowPage()->Conditions().Insert(), 1);
        EXPECT_EQ(e.FlowPage()->KeyConditions().Insert(), 1);
      },
      true);
  auto item = Make(eEntryRole::StagePalette, model::kKindItem, 1);
  ASSERT_NE(item, nullptr);
  Answer(
      *item,
      [](cEntryEditor& e) {
        // The item's appearance condition goes through the same chooser and editor pair.
        test::cModalScript script({[](QDialog& d) { dynamic_cast<cChooserDialog&>(d).RunCommand(flow::kCondCommonVar); },
                                   [](QDialog& d) { dynamic_cast<cDialog&>(d).RunCommand(kAskOk); }});
        EXPECT_EQ(e.Conditions().Insert(), 1);
      },
      true);
  // The stage is saved to the file it was opened from, which is loaded back below into a separate
  // stage.
  ASSERT_TRUE(m_pStage->SendCommand(kCmdSaveStage));

  stage::cStage saved;
  ASSERT_TRUE(stage::LoadStageFile(
      saved, ".\\data\\stg4\\Default.stg4_513",
      stage::StageContextOf(Project().m_database, Project().m_commonPalette, Project().m_options)));
  const model::cEdChara& stored = saved.m_palette.m_listCharas[1];
  ASSERT_EQ(stored.m_listFlows.size(), flows);
  const auto& commands = stored.m_listFlows[0].m_listCommands;
  ASSERT_FALSE(commands.empty());
  EXPECT_EQ(commands[0].m_nType, flow::kCmdGameWait);
  ASSERT_EQ(stored.m_listFlows[0].m_listConditions.size(), conditions + 1);
  EXPECT_EQ(stored.m_listFlows[0].m_listConditions[0].m_nKind, flow::kCondCommonVar);
  // Each edit shows up in the file as one more entry of its list, with the chosen kind where it is
  // checked.
  EXPECT_EQ(stored.m_listFlows[0].m_listKeyConditions.size(), keys + 1);
  const model::cEdItem& storedItem = saved.m_palette.m_listItems[1];
  // The item is expected to have had no appearance condition before, so exactly one is in the
  // file.
  ASSERT_EQ(storedItem.m_listConditions.size(), 1u);
  EXPECT_EQ(storedItem.m_listConditions[0].m_nKind, flow::kCondCommonVar);
}

}  // namespace
}  // namespace mn::editor
