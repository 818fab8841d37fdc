// The list widget over the list rules, wired into a dialog, and the two input boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include "text/cp932.h"
#include "ui/ask_dialogs.h"
#include "ui/edit_val.h"
#include "ui/list_commands.h"
#include "ui/list_editor.h"
#include "ui_test_support.h"

namespace mn::editor {
namespace {

// The name and volume make up the row text, and the volume is edited through the numeric field.
struct cSound {
  std::string m_strName;
  int m_nVolume = 100;
};

// A list of sounds with the volume of the selected one in a numeric edit.
class cSoundDialog : public test::cCountingDialog {
 public:
  // Both widgets are children of the dialog, so Qt deletes them with it.
  cSoundDialog() : m_pList(new QListWidget(this)), m_pVolume(new cSpinEdit(this)) {}
  // The beeper is set before Attach so refusals are counted from the start. The list control 1002
  // shows m_work and keeps 1 to 5 records, numbered rows and an end line, and uses the
  // variable-set mode-1 key and popup tables. The field 1003 edits the detail's volume with bounds
  // 0 and 127.
  void OnInitDialog() override {
    cDialog::OnInitDialog();
    cListOptions options;
    options.m_nMinCount = 1;
    options.m_nMaxCount = 5;
    options.m_bNumbering = true;
    options.m_bEndLine = true;
    m_list.SetBeeper(m_beeper);
    m_list.Attach<cSound>(*this, m_pList, 1002, &m_source, &m_work, &m_detail,
                          [](int, const cSound& s) {
                            return s.m_strName + " " + std::to_string(s.m_nVolume);
                          },
                          options);
    m_list.SetListAccelerators(kListVariable, 1);
    m_list.SetListPopup(kListVariable, 1);
    m_volume.Attach(*this, m_pVolume, 1003, &m_detail.m_nVolume, 0, 127);
  }
  QString Row(int row) const { return m_pList->item(row)->text(); }

  record::cCheckedVector<cSound> m_source;
  record::cCheckedVector<cSound> m_work;
  cSound m_detail;
  QListWidget* m_pList;
  cSpinEdit* m_pVolume;
  cListEditor m_list;
  cEditVal<int> m_volume;
  cCountingBeeper m_beeper;
};

// Clears the field, inserts the text one character at a time, then emits textEdited by hand, the
// signal a user edit would raise and which the bound field reacts to.
void TypeVolume(cSpinEdit* edit, const char* text) {
  edit->Edit()->clear();
  for (const char* c = text; *c; ++c) edit->Edit()->insert(QString(QChar(*c)));
  emit edit->Edit()->textEdited(edit->Edit()->text());
}

// Two records give three rows, the last being the end line of 64 dashes. The name goes through
// Cp932 and shows back as the same text. Picking row 1 loads that record into the detail and the
// field. Typing writes through to m_work and the row at once, leaves m_source alone and marks the
// dialog modified.
TEST(ListEditor, RowsSelectionAndDetailFollowTheWorkingCopy) {
  cSoundDialog dialog;
  dialog.m_source = {{text::Cp932("雨"), 10}, {"b", 20}};
  dialog.Create(0, true);
  ASSERT_EQ(dialog.m_pList->count(), 3);
  EXPECT_EQ(dialog.Row(0), QString::fromUtf8("1 雨 10"));
  EXPECT_EQ(dialog.Row(2), QString(64, QChar('-')));
  EXPECT_EQ(dialog.m_pVolume->Edit()->text(), "10");

  dialog.m_pList->setCurrentRow(1);  // the user picks a row
  EXPECT_EQ(dialog.m_detail.m_strName, "b");
  EXPECT_EQ(dialog.m_pVolume->Edit()->text(), "20");

  TypeVolume(dialog.m_pVolume, "99");  // an edit of the detail goes into the list at once
  EXPECT_EQ(dialog.m_work[1].m_nVolume, 99);
  EXPECT_EQ(dialog.Row(1), "2 b 99");
  EXPECT_EQ(dialog.m_source[1].m_nVolume, 20);  // only the working copy changes
  EXPECT_TRUE(dialog.Modified());
  dialog.End(0);
}

// With the volume field focused, the delete command does nothing and does not beep. With the list
// focused, deleting the only record is refused by the minimum of 1 and beeps once. Copy then paste
// inserts a second record, giving three rows with the end line, and the popup's delete id removes
// one again.
TEST(ListEditor, CommandsNeedTheListFocusAndRefusalsBeep) {
  cSoundDialog dialog;
  dialog.m_source = {{"a", 1}};
  dialog.Create(0, true);
  const cListSlots keys = *ListAcceleratorSlots(kListVariable, 1);
  const cListSlots popup = *ListPopupSlots(kListVariable, 1);
  ASSERT_TRUE(test::FocusIn(&dialog, dialog.m_pVolume));
  dialog.RunCommand(keys[kSlotDelete]);  // while the volume field has the focus
  EXPECT_EQ(dialog.m_work.size(), 1u);
  EXPECT_EQ(dialog.m_beeper.m_nBeeps, 0);

  ASSERT_TRUE(test::FocusIn(&dialog, dialog.m_pList));
  dialog.RunCommand(keys[kSlotDelete]);  // the last record stays: minimum 1
  EXPECT_EQ(dialog.m_work.size(), 1u);
  EXPECT_EQ(dialog.m_beeper.m_nBeeps, 1);
  dialog.RunCommand(keys[kSlotCopy]);
  dialog.RunCommand(keys[kSlotPaste]);  // before it
  EXPECT_EQ(dialog.m_work.size(), 2u);
  EXPECT_EQ(dialog.m_pList->count(), 3);
  dialog.RunCommand(popup[kSlotDelete]);
  EXPECT_EQ(dialog.m_work.size(), 1u);
  dialog.End(0);
}

// The copied record outlives End and Create. After reopening, the two records are shown again, and
// pasting on the end line (row 2) appends b as the third record, numbered 3.
TEST(ListEditor, ClipboardSurvivesReopening) {
  cSoundDialog dialog;
  dialog.m_source = {{"a", 1}, {"b", 2}};
  dialog.Create(0, true);
  dialog.m_list.Select(1, true);
  ASSERT_EQ(dialog.m_list.Copy(), 1);
  dialog.End(0);
  dialog.Create(0, true);
  dialog.m_list.Select(2, true);  // the end line
  ASSERT_EQ(dialog.m_list.Paste(), 1);
  EXPECT_EQ(dialog.m_work.back().m_strName, "b");
  EXPECT_EQ(dialog.Row(2), "3 b 2");
  dialog.End(0);
}

// The list is attached to a plain dialog with no source vector and edits sounds directly. Rows 1
// and 3 are selected and the current row is moved to 3 without changing the selection, which loads
// d into the detail. Delete removes b and d. The caret lands on e, now row 2, which becomes the
// only selected row and the detail.
TEST(ListEditor, MultiSelectionIsReadFromAndShownInTheWidget) {
  test::cCountingDialog dialog;
  auto* widget = new QListWidget(&dialog);
  record::cCheckedVector<cSound> sounds = {{"a", 0}, {"b", 1}, {"c", 2}, {"d", 3}, {"e", 4}};
  cSound detail;
  cListOptions options;
  options.m_bMultiSelect = true;
  options.m_nMinCount = 1;
  cListEditor list;
  dialog.Create(0, true);
  list.Attach<cSound>(dialog, widget, 1002, nullptr, &sounds, &detail,
                      [](int, const cSound& s) { return s.m_strName; }, options);
  widget->clearSelection();
  widget->item(1)->setSelected(true);
  widget->item(3)->setSelected(true);
  widget->setCurrentRow(3, QItemSelectionModel::NoUpdate);
  EXPECT_EQ(detail.m_strName, "d");
  ASSERT_EQ(list.Delete(-1, false), 1);
  ASSERT_EQ(widget->count(), 3);
  EXPECT_EQ(widget->item(2)->text(), "e");
  EXPECT_EQ(widget->currentRow(), 2);
  EXPECT_EQ(widget->selectedItems().size(), 1);
  EXPECT_TRUE(widget->item(2)->isSelected());
  EXPECT_EQ(detail.m_strName, "e");
  dialog.End(0);
}

TEST(ListEditor, ModalDialogsTakeListKeysThroughTheirKeyDown) {
  cSoundDialog dialog;
  dialog.m_source = {{"a", 1}, {"b", 2}};
  ::testing::AssertionResult focused = ::testing::AssertionFailure();
  QTimer::singleShot(0, &dialog, [&] {
    focused = test::FocusIn(&dialog, dialog.m_pList);
    dialog.OnKeyDown(Qt::Key_Delete, false);
    dialog.OnKeyDown(Qt::Key_I, false);  // Ctrl+I needs Ctrl
    dialog.End(1);
  });
  ASSERT_EQ(dialog.DoModal(), 1);
  ASSERT_TRUE(focused);
  EXPECT_EQ(dialog.m_anCommands, (std::vector<int>{(*ListAcceleratorSlots(kListVariable, 1))[kSlotDelete]}));
  EXPECT_EQ(dialog.m_work.size(), 1u);
}

// Each Ask runs modally, and the timer body acts inside it. The prompt becomes the title and the
// current value starts selected. 1200 typed past the maximum comes back as 999 on OK. Cancel
// returns false and keeps the value. The text box likewise starts with its text selected and
// returns the edited text on OK.
TEST(AskBoxes, ValueAndTextComeBackOnOkOnly) {
  cAskValueDialog ask(nullptr);
  QTimer::singleShot(0, &ask, [&] {
    EXPECT_EQ(ask.windowTitle(), QString::fromUtf8("データ数"));
    EXPECT_EQ(ask.Field()->Edit()->selectedText(), "5");
    TypeVolume(ask.Field(), "1200");
    ask.RunCommand(kAskOk);
  });
  int value = 5;
  EXPECT_TRUE(ask.Ask(QString::fromUtf8("データ数"), value, 1, 999));
  EXPECT_EQ(value, 999);

  QTimer::singleShot(0, &ask, [&] { ask.RunCommand(kAskCancel); });
  EXPECT_FALSE(ask.Ask("x", value, 1, 999));
  EXPECT_EQ(value, 999);

  cAskTextDialog text(nullptr);
  QTimer::singleShot(0, &text, [&] {
    EXPECT_EQ(text.Field()->selectedText(), "old");
    text.Field()->setText("new");
    emit text.Field()->textEdited("new");
    text.RunCommand(kAskOk);
  });
  std::string name = "old";
  EXPECT_TRUE(text.Ask("name", name, 8));
  EXPECT_EQ(name, "new");
}

}  // namespace
}  // namespace mn::editor
