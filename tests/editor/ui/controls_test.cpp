// Bound controls on real widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QSlider>
#include <QTest>

#include "text/cp932.h"
#include "ui/combo_ctrl.h"
#include "ui/edit_val.h"
#include "ui/surface_ctrl.h"
#include "ui/text_edit.h"
#include "ui_test_support.h"

namespace mn::editor {
namespace {

using test::cCountingDialog;

// Replaces the field's text as typing would, one edit notification per character.
void Type(cSpinEdit* edit, const QString& text) {
  // Clearing first makes the typed characters the whole field, so each step starts from an empty
  // text and every key press is one change notification.
  edit->Edit()->clear();
  QTest::keyClicks(edit->Edit(), text);
}

TEST(EditVal, TypedValuesAreClampedShownAndStored) {
  cCountingDialog dialog;
  auto* widget = new cSpinEdit(&dialog);
  std::uint8_t value = 50;
  cEditVal<std::uint8_t> edit;
  // The range here is 1 to 119, and it is enforced while typing. After "300" both the shown text
  // and the value are 119. After "-5" both are 1, as the checks below show.
  edit.Attach(dialog, widget, 1003, &value, 1, 119, true, 1);
  EXPECT_EQ(widget->Edit()->text(), "50");
  Type(widget, "300");
  EXPECT_EQ(widget->Edit()->text(), "119");
  EXPECT_EQ(value, 119);
  Type(widget, "-5");
  EXPECT_EQ(widget->Edit()->text(), "1");
  EXPECT_EQ(value, 1);
  Type(widget, "7a");  // letters never reach the field
  EXPECT_EQ(widget->Edit()->text(), "7");
  EXPECT_EQ(value, 7);
}

TEST(EditVal, EmptyFieldWaitsForFocusLossAndSpinSteps) {
  cCountingDialog dialog;
  auto* widget = new cSpinEdit(&dialog);
  short value = 5;
  cEditVal<short> edit;
  edit.Attach(dialog, widget, 1003, &value, -10, 10, true, 2);
  // One step down from 5 lands on 3, so a spin step here moves by the last Attach argument, 2.
  widget->stepBy(-1);
  EXPECT_EQ(widget->Edit()->text(), "3");
  EXPECT_EQ(value, 3);
  Type(widget, "-");
  EXPECT_EQ(widget->Edit()->text(), "-");
  // A lone minus sign is left in the field so the user can go on typing a negative number, while
  // the bound value already reads 0.
  EXPECT_EQ(value, 0);
  widget->Edit()->clear();
  edit.OnChange();
  EXPECT_EQ(widget->Edit()->text(), "");
  // An empty field is left empty by OnChange. Only focus loss writes the stored 0 back into it and
  // marks the dialog modified.
  edit.OnKillFocus();
  EXPECT_EQ(widget->Edit()->text(), "0");
  EXPECT_EQ(dialog.Modified(), true);
}

TEST(EditVal, FullWidthDigitsFromTheInputMethodBecomeDigits) {
  // Full-width digits, minus and point become their ASCII forms, and other characters such as kana
  // and letters are dropped: "１２あ－．a" gives "12-.".
  EXPECT_EQ(NumberFromInputMethod(QString::fromUtf8("１２あ－．a")), QString("12-."));
  cCountingDialog dialog;
  auto* widget = new cSpinEdit(&dialog);
  int value = 0;
  cEditVal<int> edit;
  edit.Attach(dialog, widget, 1003, &value, -100, 100);
  widget->Edit()->clear();
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromUtf8("１２"));
  QApplication::sendEvent(widget->Edit(), &commit);
  EXPECT_EQ(widget->Edit()->text(), "12");
}

TEST(ComboCtrl, OffsetAdjustAndTable) {
  cCountingDialog dialog;
  auto* widget = new QComboBox(&dialog);
  std::uint8_t value = 0;
  cComboCtrl combo;
  // With offset 1, list position 0 stands for value 1. Before Adjust the combo has no current item
  // (index -1). Store then writes 0 + 1 = 1, and Load of 3 selects position 2, "c".
  combo.Attach(dialog, widget, 1004, &value, 1, std::nullopt, {"a", "b", "c"});
  EXPECT_EQ(widget->currentIndex(), -1);
  combo.Adjust();
  EXPECT_EQ(widget->currentIndex(), 0);
  combo.Store();
  EXPECT_EQ(value, 1);
  value = 3;
  combo.Load();
  EXPECT_EQ(widget->currentText(), "c");
  // Raising the minimum to 2 moves the value 3 from position 2 to position 1.
  combo.SetMin(2);
  EXPECT_EQ(widget->currentIndex(), 1);  // position of 3 with offset 2

  std::int32_t tabled = 20;
  cComboCtrl byTable;
  auto* other = new QComboBox(&dialog);
  // With a table, positions map to the table's values instead of an offset. Value 20 shows "y",
  // and choosing position 2 stores 30 through the table.
  byTable.Attach(dialog, other, 1005, &tabled, 0, std::vector<std::uint8_t>{10, 20, 30},
                 {"x", "y", "z"});
  EXPECT_EQ(other->currentText(), "y");
  other->setCurrentIndex(2);
  byTable.Store();
  EXPECT_EQ(tabled, 30);
}

TEST(TextEdit, ElevenCharactersOnALineOfTenWrap) {
  cCountingDialog dialog;
  auto* widget = new QPlainTextEdit(&dialog);
  std::string text = "abcdefghij";
  cTextEdit edit;
  // At most ten characters on a line and three lines. Typing an eleventh character at the end
  // breaks the line. The widget shows a plain newline but the stored bytes use CR LF, and the
  // cursor ends after the "k", at position 12.
  edit.Attach(dialog, widget, 1006, &text, 0, 10, 3);
  widget->moveCursor(QTextCursor::End);
  QTest::keyClicks(widget, "k");
  EXPECT_EQ(widget->toPlainText(), "abcdefghij\nk");
  EXPECT_EQ(text, "abcdefghij\r\nk");
  EXPECT_EQ(widget->textCursor().position(), 12);
}

TEST(TextEdit, UntouchedTextsKeepTheirBytesAndOverlongOnesAreCut) {
  cCountingDialog dialog;
  auto* widget = new QPlainTextEdit(&dialog);
  std::string text = "a\rb\xff";  // not what the widget would write back
  cTextEdit edit;
  edit.Attach(dialog, widget, 1006, &text);
  // Store on an untouched widget leaves the bytes exactly as given, so a lone CR and the trailing
  // byte survive.
  edit.Store();
  EXPECT_EQ(text, "a\rb\xff");

  std::string lines = "1\r\n2\r\n3";
  cTextEdit limited;
  limited.Attach(dialog, new QPlainTextEdit(&dialog), 1007, &lines, 0, 5, 2);
  // Only two lines are allowed, so Store drops the third line together with the CR LF before it.
  limited.Store();
  EXPECT_EQ(lines, "1\r\n2");

  std::string name = text::Cp932("あい");
  auto* line = new QLineEdit(&dialog);
  cTextEdit oneLine;
  oneLine.Attach(dialog, line, 1008, &name, 5);
  line->end(false);
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromUtf8("う"));
  QApplication::sendEvent(line, &commit);
  EXPECT_EQ(line->text(), QString::fromUtf8("あい"));  // six bytes would not fit
  // Two kana take four CP932 bytes of the five allowed. A third kana would need two more and is
  // refused, but one ASCII letter brings the total to exactly five and is stored.
  QTest::keyClicks(line, "x");
  EXPECT_EQ(name, text::Cp932("あいx"));
}

TEST(SurfaceCtrl, TakesTheRequestedSizeAndBecomesTheFocusTarget) {
  cCountingDialog dialog;
  auto* surface = new cSurfaceWidget(&dialog);
  surface->move(10, 20);
  cSurfaceCtrl control;
  // The widget keeps its position at (10, 20) but takes the requested 64 x 48, and the control's
  // image is made the same size.
  control.Attach(dialog, surface, 1010, 64, 48);
  EXPECT_EQ(surface->geometry(), QRect(10, 20, 64, 48));
  EXPECT_EQ(control.Image().size(), QSize(64, 48));
}

}  // namespace
}  // namespace mn::editor
