// The one form builder on real widgets: every control kind bound by name to its member
// (all integer widths, decimals, texts, a sub-record, an array element), changed as a
// user changes it and stored into the record's bytes; the rules' enables, forces and
// ranges; the side buttons; the checks of OK.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "app/project.h"
#include "flow/condition.h"
#include "flow/condition_fields.h"
#include "flow/flow_field_rules.h"
#include "model/variables/var_name.h"
#include "record/record_file.h"
#include "ui/ask_dialogs.h"
#include "ui/beeper.h"
#include "model/entries/ed_chara.h"
#include "model/entries/entry_field_rules.h"
#include "model/entries/entry_forms.h"
#include "record/byte_writer.h"
#include "record/field_desc.h"
#include "support/test_folder.h"
#include "text/cp932.h"
#include "ui/field_form.h"
#include "ui/form_context.h"
#include "ui/form_dialog.h"
#include "ui/spin_edit.h"
#include "ui_test_support.h"

namespace mn::editor {
namespace {

using record::cFieldDesc;
using K = record::eFieldKind;

// A sub-record whose only member is not part of cSample's own fields. The form reaches it through
// FieldChild when a field names the record "depth".
class cDepth : public record::cFieldRecord {
 public:
  std::int16_t m_nDepth = 5;
  void RegisterFields(int, record::cFieldRegistrar& r) override { r.Add(m_nDepth, "m_nDepth"); }
};

// A record with a member of every kind a control edits.
class cSample : public record::cFieldRecord {
 public:
  std::int8_t m_nS8 = 0;
  std::uint8_t m_nU8 = 0;
  std::int16_t m_nS16 = 0;
  std::uint16_t m_nU16 = 0;
  std::int32_t m_nS32 = 0;
  std::uint32_t m_nU32 = 0;
  double m_dReal = 1.0;
  std::int8_t m_bFlag = 0;
  std::int32_t m_nChoice = 1;
  std::int32_t m_nSlide = 10;
  // Only one element of the array is bound, through the key "m_anCells[2]", so elements 0 and 1
  // must keep their bytes.
  std::int16_t m_anCells[3] = {1, 2, 3};
  std::string m_strName;
  std::string m_strText;
  std::string m_strCode;
  std::string m_strPath;
  // This member is not registered, so Write leaves it out. Bytes writes it separately, and the
  // form reaches it only through FieldChild.
  cDepth m_depth;

  void RegisterFields(int, record::cFieldRegistrar& r) override {
    r.Add(m_nS8, "m_nS8");
    r.Add(m_nU8, "m_nU8");
    r.Add(m_nS16, "m_nS16");
    r.Add(m_nU16, "m_nU16");
    r.Add(m_nS32, "m_nS32");
    r.Add(m_nU32, "m_nU32");
    r.Add(m_dReal, "m_dReal");
    r.Add(m_bFlag, "m_bFlag");
    r.Add(m_nChoice, "m_nChoice");
    r.Add(m_nSlide, "m_nSlide");
    r.Add(m_anCells, "m_anCells");
    r.Add(m_strName, "m_strName");
    r.Add(m_strText, "m_strText");
    r.Add(m_strCode, "m_strCode");
    r.Add(m_strPath, "m_strPath");
  }
  // The child is returned only for the name "depth" with a negative index. Any other name, or any
  // index of 0 or more, gives null.
  record::cFieldRecord* FieldChild(std::string_view name, int index) override {
    return name == "depth" && index < 0 ? &m_depth : nullptr;
  }
  // The registered fields are written first and the sub-record after them. Comparing two Bytes
  // results therefore covers every member the form can change, at its stored width.
  std::string Bytes() const {
    record::cByteWriter out;
    Write(out);
    m_depth.Write(out);
    return out.Bytes();
  }
};

// The labels for the options field, whose values run from 1 to 3.
const char* const kChoices[] = {"一", "二", "三"};
const record::cFileChooserDesc kChooser{"bmp\\", "BitmapFile ( *.bmp )", "*.bmp", "ビットマップの選択"};

// The key doubles as the label, and the range is left at 0 to 0 unless it is given.
cFieldDesc Make(const char* key, K kind, int min = 0, int max = 0) { return cFieldDesc{key, key, kind, min, max}; }

std::vector<cFieldDesc> SampleFields() {
  // Entries with a null key carry no member: the group headings, the column break and the label.
  // The loop below skips them.
  std::vector<cFieldDesc> f = {
      {nullptr, "数", K::Group},
      Make("m_nS8", K::Number, -100, 100),
      Make("m_nU8", K::Number, 1, 119),
      Make("m_nS16", K::Number, -640, 640),
      Make("m_nU16", K::Number, 0, 60000),
      Make("m_nS32", K::Number, -999999, 999999),
      Make("m_nU32", K::Number, 0, 4000000000u > 0 ? 2000000000 : 0),
      Make("m_dReal", K::Decimal),
      Make("m_bFlag", K::Check),
      {"m_nChoice", "選択", K::Options, 1, 3, 1, 0, kChoices},
      Make("m_nSlide", K::Slider, 0, 255),
      Make("m_anCells[2]", K::Number, 0, 99),
      {nullptr, "", K::Column},
      {nullptr, "文字", K::Group},
      {"m_strName", "名前", K::Line, 0, 0, 1, 8},
      Make("m_strText", K::Text),
      Make("m_strCode", K::Code),
      Make("m_strPath", K::Path),
      Make("m_nDepth", K::Number, 0, 9),
      {nullptr, "※注意", K::Label},
  };
  for (cFieldDesc& d : f) {
    if (!d.m_szKey) continue;
    // Decimal limits of 0 to 10 in steps of 0.25, so two steps up from the starting 1.0 give 1.5.
    if (d.m_szKey == std::string_view("m_dReal")) d.m_dMin = 0, d.m_dMax = 10, d.m_dStep = 0.25;
    // Two lines of five characters each, so typing "abcdefg" is stored as "abcde", CR LF, "fg".
    if (d.m_szKey == std::string_view("m_strText")) d.m_nLines = 2, d.m_nLineChars = 5;
    if (d.m_szKey == std::string_view("m_strCode")) d.m_nMaxBytes = 100;
    // A path of at most 260 bytes whose side button opens the context's file dialog with kChooser.
    if (d.m_szKey == std::string_view("m_strPath")) d.m_nMaxBytes = 260, d.m_pChooser = &kChooser;
    // m_nDepth is looked up in the child record named "depth", not in cSample itself.
    if (d.m_szKey == std::string_view("m_nDepth")) d.m_szRecord = "depth";
    // Enabled only while the third choice is chosen.
    if (d.m_szKey == std::string_view("m_nS32")) d.m_enable = {"m_nChoice", record::Bit(3)};
  }
  return f;
}

class cSampleDialog : public cFormDialog {
 public:
  cSampleDialog(std::span<const cFieldDesc> fields, cFormContext* context)
      : cFormDialog(nullptr, QStringLiteral("見本"), fields, record::PlainRules(), context) {}
};

// Clears first so that the typed keys replace the shown value instead of adding to it.
void Type(QLineEdit* edit, const QString& text) {
  edit->clear();
  QTest::keyClicks(edit, text);
}
QLineEdit* EditOf(cFieldForm& form, const char* key) {
  // Number fields are spin edits, which wrap a line edit. Other text fields are line edits
  // themselves, and any other widget gives null.
  QWidget* w = form.Widgets(form.IndexOf(key)).m_pMain;
  if (auto* spin = dynamic_cast<cSpinEdit*>(w)) return spin->Edit();
  return qobject_cast<QLineEdit*>(w);
}

TEST(FieldForm, EveryControlKindRoundTripsIntoTheRecordsBytes) {
  mn::test::cTestFolder folder;
  test::cRecordedBoxes boxes;
  app::cProject project;
  cFormContext context(project);
  // The file dialog is replaced by a function that checks the chooser's title and returns a file
  // inside the test folder, so no window opens.
  context.SetFileDialog([&](QWidget*, const record::cFileChooserDesc& chooser) {
    EXPECT_STREQ(chooser.m_szTitle, "ビットマップの選択");
    return std::optional<std::filesystem::path>(folder.Path() / "bmp" / "Back.bmp");
  });
  const std::vector<cFieldDesc> fields = SampleFields();
  cSampleDialog dialog(fields, &context);
  cSample work;
  work.m_strName = text::Cp932("あい");
  cFieldForm& form = dialog.Form();
  bool checked = false;
  // This runs inside the modal loop that Run starts below, after the form has shown the record's
  // values.
  QTimer::singleShot(0, &dialog, [&] {
    EXPECT_EQ(EditOf(form, "m_nU8")->text(), "1");  // 0 is below the range: the limit shows
    EXPECT_FALSE(form.Widgets(form.IndexOf("m_nS32")).m_pMain->isEnabled());
    Type(EditOf(form, "m_nS8"), "-5");
    Type(EditOf(form, "m_nU8"), "300");  // clamped to 119 as it is typed
    Type(EditOf(form, "m_nS16"), "-640");
    Type(EditOf(form, "m_nU16"), "60000");
    Type(EditOf(form, "m_nU32"), "3000000");
    static_cast<cSpinEdit*>(form.Widgets(form.IndexOf("m_dReal")).m_pMain)->stepBy(2);  // 1.0 + 2 x 0.25
    static_cast<QCheckBox*>(form.Widgets(form.IndexOf("m_bFlag")).m_pMain)->click();
    auto* choice = static_cast<QComboBox*>(form.Widgets(form.IndexOf("m_nChoice")).m_pMain);
    choice->setCurrentIndex(2);
    // The form reacts to the emitted activated signal as a user's pick. After it, m_nS32, which is
    // enabled only for the third choice, becomes editable.
    emit choice->activated(2);
    EXPECT_TRUE(form.Widgets(form.IndexOf("m_nS32")).m_pMain->isEnabled());
    Type(EditOf(form, "m_nS32"), "-123456");
    static_cast<QSlider*>(form.Widgets(form.IndexOf("m_nSlide")).m_pMain)->setValue(200);
    Type(EditOf(form, "m_anCells[2]"), "42");
    QLineEdit* name = EditOf(form, "m_strName");
    // The name starts as two kana, four CP932 bytes. With a limit of eight, four of the five typed
    // letters fit.
    name->end(false);
    QTest::keyClicks(name, "xyzwv");  // eight bytes fit, a ninth does not
    auto* text = static_cast<QPlainTextEdit*>(form.Widgets(form.IndexOf("m_strText")).m_pMain);
    QTest::keyClicks(text, "abcdefg");  // wraps after five characters
    Type(EditOf(form, "m_strCode"), "C5 = rand(0,5)");
    // The chosen file lies inside the project folder, so it is stored relative to it, as
    // "bmp\Back.bmp".
    form.Widgets(form.IndexOf("m_strPath")).m_pSide->click();
    Type(EditOf(form, "m_nDepth"), "7");
    checked = true;
    // OK checks the fields and stores them into work, which makes Run return true.
    dialog.RunCommand(kAskOk);
  });
  ASSERT_TRUE(dialog.Run(work));
  ASSERT_TRUE(checked);

  cSample expected;
  expected.m_nS8 = -5;
  expected.m_nU8 = 119;
  expected.m_nS16 = -640;
  expected.m_nU16 = 60000;
  expected.m_nS32 = -123456;
  expected.m_nU32 = 3000000;
  expected.m_dReal = 1.5;
  expected.m_bFlag = 1;
  expected.m_nChoice = 3;
  expected.m_nSlide = 200;
  expected.m_anCells[2] = 42;
  expected.m_strName = text::Cp932("あいxyzw");
  expected.m_strText = "abcde\r\nfg";
  expected.m_strCode = "C5 = rand(0,5)";
  expected.m_strPath = "bmp\\Back.bmp";
  expected.m_depth.m_nDepth = 7;
  // Comparing bytes checks each member's value at its own width, together with the sub-record, in
  // one step.
  EXPECT_EQ(work.Bytes(), expected.Bytes());
  EXPECT_TRUE(boxes.m_astrTexts.empty());
}

TEST(FieldForm, OkRefusesAnInvalidCodeAndAPathOutsideTheProject) {
  mn::test::cTestFolder folder;
  test::cRecordedBoxes boxes;
  app::cProject project;
  cFormContext context(project);
  context.SetFileDialog([](QWidget*, const record::cFileChooserDesc&) {
    // The returned file lies outside the project folder: the side button shows a box and keeps the
    // old path.
    return std::optional<std::filesystem::path>("/somewhere/else/Back.bmp");
  });
  const std::vector<cFieldDesc> fields = SampleFields();
  cSampleDialog dialog(fields, &context);
  cSample work;
  work.m_strPath = "bmp\\Old.bmp";
  cFieldForm& form = dialog.Form();
  QTimer::singleShot(0, &dialog, [&] {
    form.Widgets(form.IndexOf("m_strPath")).m_pSide->click();
    EXPECT_EQ(EditOf(form, "m_strPath")->text(), "bmp\\Old.bmp");
    Type(EditOf(form, "m_strCode"), "hp = (1 / 0) / 0");
    dialog.RunCommand(kAskOk);  // refused: the dialog stays open
    EXPECT_TRUE(dialog.IsOpen());
    Type(EditOf(form, "m_strCode"), "hp = 1");
    dialog.RunCommand(kAskOk);
  });
  ASSERT_TRUE(dialog.Run(work));
  EXPECT_EQ(work.m_strPath, "bmp\\Old.bmp");
  EXPECT_EQ(work.m_strCode, "hp = 1");
  ASSERT_EQ(boxes.m_astrTexts.size(), 3u);  // the refused file, then both checker messages in order
  EXPECT_TRUE(boxes.m_astrTexts[0].startsWith(QStringLiteral("プロジェクトフォルダの外")));
  // The invalid code gives two boxes in a row. The first names the inner division, and the second
  // shows the whole expression with that inner part as 0.
  EXPECT_EQ(boxes.m_astrTexts[1], QStringLiteral("0除算が行われました！(1 / 0)"));
  EXPECT_EQ(boxes.m_astrTexts[2], QStringLiteral("0除算が行われました！(hp = 0 / 0)"));
}

// An entry page refuses what the core refuses: a character's cell offset may be
// negative; a block's cell stops at the sheet's last cell; a new kind moves the values.
TEST(FieldForm, EntryDialogTakesItsRangesFromTheEntryRules) {
  mn::test::cTestFolder folder;
  test::cRecordedBoxes boxes;
  app::cProject project;
  cFormContext context(project);
  // Rules for a common palette character, which allow a negative cell offset: "-5" is typed, kept
  // and stored.
  const model::cEntryFieldRules charaRules(model::kKindChara, model::eEntryRole::CommonPalette, context.Names(), 1);
  cFormDialog chara(nullptr, QStringLiteral("キャラ"), model::EntryPages(model::kKindChara)[0].m_fields, charaRules,
                    &context);
  model::cEdChara c;
  c.m_nGraphicNo = 1;
  QTimer::singleShot(0, &chara, [&] {
    Type(EditOf(chara.Form(), "m_nGraphicFrame"), "-5");
    chara.RunCommand(kAskOk);
  });
  ASSERT_TRUE(chara.Run(c));
  EXPECT_EQ(c.m_nGraphicFrame, -5);

  const model::cEntryFieldRules blockRules(model::kKindBlock, model::eEntryRole::CommonPalette, context.Names(), 1);
  cFormDialog block(nullptr, QStringLiteral("ブロック"), model::EntryPages(model::kKindBlock)[0].m_fields, blockRules,
                    &context);
  model::cEdBlock b;
  b.m_nGraphicNo = 1;
  b.m_nGraphicKind = model::kGraphicChara;
  QTimer::singleShot(0, &block, [&] {
    cFieldForm& form = block.Form();
    Type(EditOf(form, "m_nGraphicFrame"), "99");
    // Typing 99 is clamped on the spot to 39, the last cell the block rules allow for a character
    // picture.
    EXPECT_EQ(EditOf(form, "m_nGraphicFrame")->text(), "39");
    auto* kind = static_cast<QComboBox*>(form.Widgets(form.IndexOf("m_nGraphicKind")).m_pMain);
    kind->setCurrentIndex(model::kGraphicBlock);
    emit kind->activated(model::kGraphicBlock);
    // After the switch to a block picture the cell field is disabled, and on OK its value is
    // pulled into the new kind's limits.
    EXPECT_FALSE(form.Widgets(form.IndexOf("m_nGraphicFrame")).m_pMain->isEnabled());
    block.RunCommand(kAskOk);
  });
  ASSERT_TRUE(block.Run(b));
  EXPECT_EQ(b.m_nGraphicKind, model::kGraphicBlock);
  EXPECT_EQ(b.m_nGraphicFrame, 0);  // a block picture has no cells: the kind's limits apply
}

// "_" beside a variable selector: no variable beeps; a common variable of a selector of
// fixed scope is renamed through "変数名の入力" and written at once, and the selector
// shows the new name.
TEST(FieldForm, RenameButtonRenamesTheSelectedVariableAndWritesTheCommonNames) {
  mn::test::cTestFolder folder;
  std::filesystem::create_directories(folder.Path() / "data");
  test::cRecordedBoxes boxes;
  cCountingBeeper beeper;
  app::cProject project;
  // Resets the shared variable-name table, so the rename starts from the default names.
  model::GValInfo() = model::DefaultVarNames();
  cFormContext context(project);
  context.SetBeeper(&beeper);
  const flow::cFlowFieldRules rules(context.Names(), {}, 1);
  cFormDialog dialog(nullptr, QStringLiteral("コモン変数条件"), flow::ConditionFields(flow::kCondCommonVar), rules,
                     &context);
  flow::cCondition condition;
  condition.m_nKind = flow::kCondCommonVar;
  condition.m_nVar = 0;
  QTimer::singleShot(0, &dialog, [&] {
    cFieldForm& form = dialog.Form();
    const int var = form.IndexOf("m_nVar");
    auto* combo = static_cast<QComboBox*>(form.Widgets(var).m_pMain);
    form.Widgets(var).m_pSide->click();  // nothing selected: a beep, no box
    EXPECT_EQ(beeper.m_nBeeps, 1);
    combo->setCurrentIndex(2);
    emit combo->activated(2);
    // The rename opens a modal box. This timer runs inside that box's loop, enters the new name
    // and confirms it.
    QTimer::singleShot(0, [] {
      auto* ask = dynamic_cast<cAskTextDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(ask, nullptr);
      EXPECT_EQ(ask->windowTitle(), QStringLiteral("変数名の入力"));
      ask->Field()->setText(QStringLiteral("宝箱"));
      // setText does not emit textEdited, so the signal is sent by hand, as typing would send it.
      emit ask->Field()->textEdited(ask->Field()->text());
      ask->RunCommand(kAskOk);
    });
    form.Widgets(var).m_pSide->click();
    // Position 2 in the list is variable 3, shown with three digits and its new name. The
    // condition below stores 3 for it.
    EXPECT_EQ(combo->itemText(2), QStringLiteral("003 宝箱"));
    EXPECT_EQ(combo->currentIndex(), 2);
    dialog.RunCommand(kAskOk);
  });
  ASSERT_TRUE(dialog.Run(condition));
  EXPECT_EQ(condition.m_nVar, 3);
  model::cVarNameTable written;
  // Reading the names back from the file shows that the rename was written to disk, not only to
  // the table in memory.
  ASSERT_TRUE(record::LoadTable(written, "data\\GValInfo.dat"));
  EXPECT_EQ(model::VarNameOf(written, 3), text::Cp932("宝箱"));
}

}  // namespace
}  // namespace mn::editor
