// "ビットマップ変換ツール" on the sample project: the settings stored as they change,
// the list filled through the file chooser, a run that converts what it can and names
// what it cannot, overwriting in place, and the menu entry that opens it.
#include "media/bitmap_convert_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <filesystem>
#include <string_view>

#include "app/editor_app.h"
#include "editor/ui/ui_test_support.h"
#include "media/bmp_reader.h"
#include "media/bmp_writer.h"
#include "media/editor_colours.h"
#include "stage/stage_command_ids.h"
#include "support/factory_project.h"
#include "support/test_folder.h"

namespace mn::editor {
namespace {
namespace fs = std::filesystem;

class cQuietUi : public app::cStartupUi {
 public:
  bool AskYesNo(const std::string&, const std::string&) override { return true; }
  void ShowError(const std::string&) override {}
};

struct BitmapConvertDialog : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(mn::test::MakeFactoryProject(true));
    m_editor = std::make_unique<cEditorApp>();
    ASSERT_TRUE(m_editor->Initialize(m_ui));
    mn::test::WriteFile("bmp/deep.bmp", media::EncodeBmp24(1, 1, {1, 2, 3}));
    fs::create_directory("out");
  }
  app::cProject& Project() { return m_editor->Project(); }
  // Runs the tool with the files and folder the choosers give, while input works on it.
  void Run(std::vector<fs::path> files, const std::function<void(cBitmapConvertDialog&)>& input) {
    cBitmapConvertDialog::cChoosers choosers;
    choosers.m_fnFiles = [files](QWidget*) { return files; };
    choosers.m_fnFolder = [](QWidget*) { return std::optional<fs::path>(fs::absolute("out")); };
    cBitmapConvertDialog dialog(m_editor->StageWindow(), Project(), choosers);
    QTimer::singleShot(0, [&] {
      input(dialog);
      if (dialog.IsOpen()) dialog.RunCommand(kConvertOk);
    });
    dialog.DoModal();
  }
  bool Enabled(cBitmapConvertDialog& dialog, const char* key) {
    return dialog.Form().Widgets(dialog.Form().IndexOf(key)).m_pMain->isEnabled();
  }

  mn::test::cTestFolder m_folder;
  cQuietUi m_ui;
  test::cRecordedBoxes m_boxes;
  std::unique_ptr<cEditorApp> m_editor;
};

TEST_F(BitmapConvertDialog, ConvertsTheListIntoTheFolderAndNamesTheFilesThatFail) {
  Run({fs::absolute("bmp/Block.bmp"), fs::absolute("bmp/Item.bmp"), fs::absolute("bmp/deep.bmp")},
      [&](cBitmapConvertDialog& dialog) {
        // The factory settings: transparent colour on, line colour off, own folder.
        EXPECT_TRUE(Enabled(dialog, "m_nTransparent"));
        EXPECT_FALSE(Enabled(dialog, "m_nLineSource"));
        EXPECT_TRUE(Enabled(dialog, "m_strFolder"));
        dialog.RunCommand(kConvertAddToList);
        EXPECT_EQ(dialog.ListWidget()->count(), 4);  // three files and the end line
        dialog.RunCommand(kConvertBrowseFolder);
        EXPECT_EQ(Project().m_editConfig.m_convert.m_strFolder, "out");
        // A check is stored the moment it changes and enables its numbers.
        static_cast<QCheckBox*>(dialog.Form().Widgets(dialog.Form().IndexOf("m_nReplaceLine")).m_pMain)->click();
        EXPECT_EQ(Project().m_editConfig.m_convert.m_nReplaceLine, 1);
        EXPECT_TRUE(Enabled(dialog, "m_nLineOutput"));
        dialog.RunCommand(kConvertRun);
      });
  ASSERT_EQ(Project().m_convertInputs.size(), 3u);
  EXPECT_EQ(Project().m_convertInputs[0].m_strPath, "bmp\\Block.bmp");
  // One box ends the run: what was converted and, under a warning, what failed and why.
  EXPECT_EQ(m_boxes.m_astrTexts, std::vector<QString>{QStringLiteral("変換完了\n2個のファイルを変換しました。\n\n"
                                                                     "1個のファイルは変換できませんでした：\n"
                                                                     "・bmp\\deep.bmp は256色ではありません！")});
  EXPECT_EQ(m_boxes.m_astrCaptions.back(), QStringLiteral("変換完了！"));
  EXPECT_EQ(m_boxes.m_eLastIcon, eBoxIcon::Warning);
  const media::cEditorColours& colours = media::EditorColours();
  for (const char* name : {"out/Block.bmp", "out/Item.bmp"}) {
    media::cBmpImage image;
    ASSERT_EQ(media::DecodeBmp(mn::test::ReadFile(name), image), media::eBmpRead::kOk) << name;
    EXPECT_EQ(image.m_aTable, media::ConvertedTable({colours.m_aConversionPalette, colours.m_aEditorPalette}));
  }
  EXPECT_FALSE(fs::exists("out/deep.bmp"));
}

TEST_F(BitmapConvertDialog, InPlaceOverwritesTheInputAndTheListStaysForTheNextOpening) {
  const std::string before = mn::test::ReadFile("bmp/Mark.bmp");
  Run({fs::absolute("bmp/Mark.bmp")}, [&](cBitmapConvertDialog& dialog) {
    dialog.RunCommand(kConvertAddToList);
    static_cast<QCheckBox*>(dialog.Form().Widgets(dialog.Form().IndexOf("m_nSameAsInput")).m_pMain)->click();
    EXPECT_FALSE(Enabled(dialog, "m_strFolder"));
    EXPECT_FALSE(Enabled(dialog, "browseFolder"));
  });
  EXPECT_EQ(Project().m_editConfig.m_convert.m_nSameAsInput, 1);
  Run({}, [&](cBitmapConvertDialog& dialog) {
    EXPECT_EQ(dialog.ListWidget()->count(), 2);
    dialog.RunCommand(kConvertRun);
  });
  EXPECT_NE(mn::test::ReadFile("bmp/Mark.bmp"), before);
  EXPECT_EQ(m_boxes.m_astrTexts, std::vector<QString>{QStringLiteral("変換完了\n1個のファイルを変換しました。")});
  EXPECT_EQ(m_boxes.m_eLastIcon, eBoxIcon::Information);
  // Cleared, the list converts nothing and says nothing.
  Run({}, [&](cBitmapConvertDialog& dialog) {
    dialog.RunCommand(kConvertClearList);
    dialog.RunCommand(kConvertRun);
  });
  EXPECT_TRUE(Project().m_convertInputs.empty());
  EXPECT_EQ(m_boxes.m_astrTexts.size(), 1u);
}

TEST_F(BitmapConvertDialog, TheToolsMenuOpensIt) {
  cStageWindow* window = m_editor->StageWindow();
  EXPECT_TRUE(window->Commands().Enabled(kCmdBitmapConverter));
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = dynamic_cast<cBitmapConvertDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    seen = true;
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("ビットマップ変換ツール"));
    dialog->RunCommand(kConvertOk);
  });
  EXPECT_TRUE(window->SendCommand(kCmdBitmapConverter));
  EXPECT_TRUE(seen);
}

// The explanation and the line-colour note show whole: every wrapped line has the room
// it needs at the width the dialog opens with, and the note's line break is a line
// break, not a stray character at the start of its second line.
TEST_F(BitmapConvertDialog, TheExplanationAndTheLineColourNoteShowWhole) {
  Run({}, [&](cBitmapConvertDialog& dialog) {
    QApplication::processEvents();
    int notes = 0;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
      if (!label->wordWrap() || !label->isVisible()) continue;
      ++notes;
      SCOPED_TRACE(label->text().toStdString());
      EXPECT_GE(label->height(), label->heightForWidth(label->width()));
      EXPECT_FALSE(label->text().contains(QLatin1Char('\r')));
      for (const QString& line : label->text().split(QLatin1Char('\n')))
        EXPECT_FALSE(line.startsWith(QLatin1Char(' ')) || line.startsWith(QChar(0x3000)));
    }
    EXPECT_EQ(notes, 2);
    const auto fields = dialog.Form().Fields();
    int noteIndex = -1;
    for (std::size_t i = 0; i < fields.size(); ++i)
      if (fields[i].m_eKind == record::eFieldKind::Label && std::string_view(fields[i].m_szLabel).starts_with("※色番号"))
        noteIndex = static_cast<int>(i);
    ASSERT_GE(noteIndex, 0);
    const auto* note = qobject_cast<QLabel*>(dialog.Form().Widgets(noteIndex).m_pMain);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), QStringLiteral("※色番号10～15がミルネスタにおける線色です。\n"
                                           "線色は、オプションモードでカラーが変更されても変化しません。"));
  });
}

}  // namespace
}  // namespace mn::editor
