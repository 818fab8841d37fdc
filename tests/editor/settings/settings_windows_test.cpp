// The settings windows on the sample project, driven as a user would: each opens from
// its menu command, a change of each kind of control reaches the written file, Cancel
// leaves the file as it was, and the controls follow their rules.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QScrollBar>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "app/editor_windows.h"
#include "editor/settings/sheet_driver.h"
#include "editor/support/editor_fixture.h"
#include "editor/ui/ui_test_support.h"
#include "entries/entry_editor.h"
#include "media/bgm_player.h"
#include "media/sound_preview.h"
#include "model/database/database_forms.h"
#include "model/options/project_option.h"
#include "model/options/project_option_forms.h"
#include "model/system/font_names.h"
#include "model/system/system_data.h"
#include "model/system/system_forms.h"
#include "record/record_file.h"
#include "settings/font_preview.h"
#include "settings/project_option_sheet.h"
#include "settings/stage_settings_sheet.h"
#include "settings/system_sheet.h"
#include "stage/stage_command_ids.h"
#include "stage/stage_context.h"
#include "stage/stage_file.h"
#include "stage/stage_view_area.h"
#include "stage/stage_view_widget.h"
#include "stage/stage_window.h"
#include "stage/undo_history.h"
#include "ui/spin_edit.h"
#include "stage/stage_settings_pages.h"
#include "stage/stage_settings_rules.h"
#include "support/test_folder.h"
#include "text/cp932.h"
#include "ui/ask_dialogs.h"
#include "ui/form_context.h"
#include "ui/property_sheet.h"

namespace mn::editor {
namespace {

using test::cSheetDriver;

std::string FileBytes(const char* path) {
  // A file that cannot be opened reads as an empty string. The tests therefore assert non-empty
  // before comparing bytes.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The editor on the sample project with its first stage open; the forms' file chooser
// answers with m_chosen.
class SettingsWindows : public test::cEditorTest {
 protected:
  void SetUp() override {
    // The sample project is made with its first stage as the open document.
    ASSERT_TRUE(MakeProject(".\\data\\stg4\\Default.stg4_513"));
    ASSERT_TRUE(StartEditor());
    m_pStage = Editor().StageWindow();
    ASSERT_TRUE(Project().m_document.m_bStageOpen);
    // Built after the project exists, on that project.
    m_context.emplace(Project());
    // Every form's file chooser records its title and returns m_chosen as it is at the time of the
    // call.
    m_context->SetFileDialog([this](QWidget*, const record::cFileChooserDesc& chooser) {
      m_strChooserTitle = chooser.m_szTitle;
      return m_chosen;
    });
  }
  void TearDown() override {
    // The context is destroyed before the base teardown ends the project it was built on.
    m_context.reset();
    cEditorTest::TearDown();
  }

  test::cRecordedBoxes m_boxes;
  cStageWindow* m_pStage = nullptr;
  std::optional<cFormContext> m_context;
  std::optional<std::filesystem::path> m_chosen;
  std::string m_strChooserTitle;
};

TEST_F(SettingsWindows, ProjectOptionsWriteEveryKindOfControlAndCancelChangesNothing) {
  std::filesystem::create_directories("game");
  // A program inside the project, so the chooser's answer is accepted and stored relative to the
  // project.
  std::ofstream("game/play.exe") << "x";
  const std::string before = FileBytes("data/PrjOption.dat");
  ASSERT_FALSE(before.empty());

  // Cancel after changes: neither the file nor the project's options change.
  ASSERT_TRUE(test::AnswerSheet([&] { RunProjectOptions(m_pStage, Project(), &*m_context); },
                                [](cSheetDriver& d) {
                                  d.Click(0, "m_bAutoGameExe");
                                  d.Click(1, "m_abbDefInherit[182]");
                                  d.Cancel();
                                }));
  // Byte-for-byte equal: Cancel wrote nothing.
  EXPECT_EQ(FileBytes("data/PrjOption.dat"), before);
  // The project's own options still hold the sample's automatic setting.
  EXPECT_EQ(Project().m_options.m_bAutoGameExe, 1);

  m_chosen = std::filesystem::current_path() / "game" / "play.exe";
  ASSERT_TRUE(test::AnswerSheet([&] { RunProjectOptions(m_pStage, Project(), &*m_context); },
                                [&](cSheetDriver& d) {
                                  // The path field stays disabled while the program is found
                                  // automatically. Unchecking the automatic switch is what enables
                                  // it.
                                  EXPECT_FALSE(d.Enabled(0, "m_strGameExe"));  // found automatically
                                  d.Click(0, "m_bAutoGameExe");
                                  ASSERT_TRUE(d.Enabled(0, "m_strGameExe"));
                                  // The button beside the path field opens the file chooser, which
                                  // answers with play.exe.
                                  d.Side(0, "m_strGameExe")->click();
                                  d.Choose(0, "m_nOldStageMode", 2);
                                  d.Choose(1, "m_nDefPaletteStagePlace[1]", 0);
                                  d.Choose(1, "m_nDefPaletteStage[2]", 1);
                                  d.Click(1, "m_abbDefInherit[0]");
                                  d.Click(1, "m_abbDefInherit[143]");
                                  // The default block through the block editor.
                                  test::AnswerNextDialog([](QDialog& dialog) {
                                    cEntryEditor* editor = cEntryEditor::Of(&dialog);
                                    ASSERT_NE(editor, nullptr);
                                    EXPECT_EQ(editor->Subject().m_eRole, model::eEntryRole::Default);
                                    cFieldForm* form = editor->FormWith("m_strName");
                                    ASSERT_NE(form, nullptr);
                                    auto* name =
                                        qobject_cast<QLineEdit*>(form->Widgets(form->IndexOf("m_strName")).m_pMain);
                                    ASSERT_NE(name, nullptr);
                                    name->setText(QStringLiteral("既定"));
                                    // setText does not emit textEdited, the user-edit signal the
                                    // editor listens to, so it is emitted by hand.
                                    emit name->textEdited(name->text());
                                    // Accepting the editor's sheet keeps the name in the options'
                                    // default block.
                                    editor->Sheet().Sheet().accept();
                                  });
                                  d.Click(0, model::kDefBlockButton);
                                  d.Ok();
                                }));
  EXPECT_EQ(m_strChooserTitle, "ゲームプログラムの選択");
  model::cProjectOption written;
  ASSERT_TRUE(record::LoadRecord(written, "data\\PrjOption.dat"));
  EXPECT_EQ(written.m_bAutoGameExe, 0);
  // The absolute path chosen is stored relative to the project, with backslashes.
  EXPECT_EQ(written.m_strGameExe, "game\\play.exe");
  EXPECT_EQ(written.m_nOldStageMode, 2);
  EXPECT_EQ(written.m_nDefPaletteStagePlace[1], 0);
  EXPECT_EQ(written.m_nDefPaletteStage[2], 1);
  // The flat fields clicked above are read back per situation and kind. Index 0 is slot 0 of stage
  // blocks, and 143 is slot 36 of stage-place characters.
  EXPECT_EQ(written.DefInherit(model::kSituationStage, model::kKindBlock)[0], 1);
  EXPECT_EQ(written.DefInherit(model::kSituationStagePlace, model::kKindChara)[36], 0);
  // Text is stored in CP932, so it is compared with the converted literal.
  EXPECT_EQ(written.m_entryDefBlock.m_strName, text::Cp932("既定"));
  EXPECT_EQ(Project().m_options.m_strGameExe, "game\\play.exe");
}

TEST_F(SettingsWindows, AGameProgramOutsideTheProjectIsRefused) {
  // A path under the temp folder lies outside the project, and the chooser is expected to refuse
  // it.
  const std::filesystem::path outside = std::filesystem::temp_directory_path() / "elsewhere" / "game.exe";
  m_chosen = outside;
  ASSERT_TRUE(test::AnswerSheet([&] { RunProjectOptions(m_pStage, Project(), &*m_context); },
                                [](cSheetDriver& d) {
                                  d.Click(0, "m_bAutoGameExe");
                                  d.Side(0, "m_strGameExe")->click();
                                  d.Ok();
                                }));
  // Exactly one message box, the refusal naming the chosen path. Outside a media chooser no copy
  // is offered.
  ASSERT_EQ(m_boxes.m_astrTexts.size(), 1u);
  EXPECT_EQ(m_boxes.m_astrTexts[0], QString::asprintf(kOutsideProjectMessage, outside.string().c_str()));
  // The refused path is not stored.
  EXPECT_EQ(Project().m_options.m_strGameExe, "");
}

// A sound chosen outside the project may be copied into the folder its chooser opens
// in; the project then names the copy. "いいえ" keeps the refusal, and a different file
// of the same name is replaced only when the user says so.
TEST_F(SettingsWindows, MediaFromOutsideTheProjectAreCopiedInWhenTheUserSaysSo) {
  const std::filesystem::path outside =
      std::filesystem::temp_directory_path() / ("milnesta-outside-" + std::to_string(::getpid())) / "boom.wav";
  mn::test::WriteFile(outside, "RIFF boom");
  m_chosen = outside;
  const QString offer = QString::fromUtf8(kCopyIntoProjectQuestion).arg(QString::fromStdString(outside.string()));
  const QString refusal = QString::asprintf(kOutsideProjectMessage, outside.string().c_str());
  struct cCase {
    const char* m_szWhat;
    const char* m_szThere;  // what wave/boom.wav holds before; nullptr: no such file
    std::vector<bool> m_abAnswers;
    bool m_bChosen;
    const char* m_szAfter;  // what wave/boom.wav holds after; nullptr: no such file
    int m_nBoxes;           // questions and messages shown
  };
  // Boxes per case: a declined copy shows the offer and then the refusal. A same-name conflict
  // shows the offer and a replace question. The other cases show only the offer.
  const cCase cases[] = {
      {"declined", nullptr, {false}, false, nullptr, 2},
      {"copied", nullptr, {true}, true, "RIFF boom", 1},
      {"the same file is there already", "RIFF boom", {true}, true, "RIFF boom", 1},
      {"another file of the name is kept", "RIFF other", {true, false}, false, "RIFF other", 2},
      {"another file of the name is replaced", "RIFF other", {true, true}, true, "RIFF boom", 2},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.m_szWhat);
    // Each case starts from its own wave/boom.wav, or from no file at all.
    std::filesystem::remove("wave/boom.wav");
    if (c.m_szThere) mn::test::WriteFile("wave/boom.wav", c.m_szThere);
    m_boxes.m_astrTexts.clear();
    // The recorded boxes answer these in order: first the copy offer, then the replace question.
    m_boxes.m_abAnswers = c.m_abAnswers;
    // The sentinel shows that a refused choice leaves the stored path untouched.
    std::string stored = "unchanged";
    EXPECT_EQ(m_context->ChoosePath(m_pStage, model::SoundFileChooser(), stored), c.m_bChosen);
    // A copy is stored project-relative with backslashes, as "wave\boom.wav".
    EXPECT_EQ(stored, c.m_bChosen ? "wave\\boom.wav" : "unchanged");
    if (c.m_szAfter) {
      EXPECT_EQ(mn::test::ReadFile("wave/boom.wav"), c.m_szAfter);
    } else {
      EXPECT_FALSE(std::filesystem::exists("wave/boom.wav"));
    }
    ASSERT_EQ(static_cast<int>(m_boxes.m_astrTexts.size()), c.m_nBoxes);
    EXPECT_EQ(m_boxes.m_astrTexts[0], offer);
    // Answering no to the offer leads to the refusal as the second box.
    if (!c.m_abAnswers[0]) {
      EXPECT_EQ(m_boxes.m_astrTexts[1], refusal);
    }
  }
  // Removes the per-process folder and the file in it.
  std::filesystem::remove_all(outside.parent_path());
}

TEST_F(SettingsWindows, SystemSettingsWriteTheirPagesAndKeepAMissingFont) {
  const std::string before = FileBytes("data/System.dat");
  ASSERT_TRUE(test::AnswerSheet([&] { RunSystemSettings(m_pStage, Project(), &*m_context); },
                                [](cSheetDriver& d) {
                                  d.Type(0, "m_strTitle", QStringLiteral("勇者"));
                                  d.Number(0, "m_n1UpScore", "5000");
                                  d.Cancel();
                                }));
  // Cancel wrote nothing to the system file.
  EXPECT_EQ(FileBytes("data/System.dat"), before);

  const int font = 105;  // "HG行書体": no machine of ours has it
  ASSERT_STREQ(model::FontName(font), "HG行書体");
  // A file inside the project that the sound chooser accepts as it is.
  m_chosen = std::filesystem::current_path() / "wave" / "ok.wav";
  std::filesystem::create_directories("wave");
  // "RIFF" alone holds no sound, so "再生" is expected to fail loading.
  std::ofstream("wave/ok.wav") << "RIFF";
  QString previewFamily;
  ASSERT_TRUE(test::AnswerSheet([&] { RunSystemSettings(m_pStage, Project(), &*m_context); },
                                [&](cSheetDriver& d) {
                                  d.Type(0, "m_strTitle", QStringLiteral("勇者の旅"));
                                  d.Choose(0, model::kSystemFontKey, font);
                                  auto* preview = dynamic_cast<cFontPreview*>(
                                      d.Page(0).findChild<QLabel*>(QStringLiteral("FontPreview")));
                                  ASSERT_NE(preview, nullptr);
                                  // The family is read while the page is alive, and checked after
                                  // the sheet closes.
                                  previewFamily = preview->Family();
                                  EXPECT_EQ(preview->text(), QString::fromUtf8(model::kFontPreviewText));
                                  d.Number(0, "m_n1UpScore", "5000");
                                  d.Click(2, "m_abStock[18]");
                                  d.Side(2, "m_astrSePaths[1]")->click();
                                  // "再生" plays what the page shows: the chosen file holds no sound.
                                  d.Click(2, model::SePlayButton(1).c_str());
                                  ASSERT_FALSE(m_boxes.m_astrTexts.empty());
                                  EXPECT_EQ(m_boxes.m_astrTexts.back(), QString::fromUtf8(kLoadFailed));
                                  d.Choose(2, "m_anBgm[0]", 1);
                                  d.Click(2, model::BgmPlayButton(0).c_str());
                                  const media::cBgmPlayer& bgm = *Project().m_players.m_bgm;
                                  const std::string& tune = Project().m_database.m_listBgm[1].m_strPath;
                                  // The player holds the tune under either its ogg or its midi
                                  // slot, depending on the file, so either match passes.
                                  EXPECT_TRUE(bgm.OggPath(0) == tune || bgm.MidPath(0) == tune) << tune;
                                  d.Number(2, "m_nTransG", "200");
                                  // Ranking columns follow their own mode's switch.
                                  d.Click(1, "m_bOn", "m_listRanking[1]");
                                  EXPECT_FALSE(d.Enabled(1, "m_abColumns[2]", "m_listRanking[1]"));
                                  EXPECT_TRUE(d.Enabled(1, "m_abColumns[2]", "m_listRanking[0]"));
                                  // 7 characters of 2 bytes each, 14 bytes, into an 8-byte field.
                                  // Only "はじめか" is written.
                                  d.Type(3, "m_strText", QStringLiteral("はじめからやる"), "m_listTitleMenu[0]");
                                  d.Choose(5, "m_nKind", 1, "m_listIni[4]");
                                  d.Type(4, "m_astrTerms[27]", QStringLiteral("F3で登録"));
                                  d.Ok();
                                }));
  // The face is drawn in an installed Japanese face; the stored name stays the chosen one.
  EXPECT_NE(previewFamily, QString::fromUtf8(model::FontName(font)));
  model::cSystemData written;
  ASSERT_TRUE(record::LoadRecord(written, "data\\System.dat"));
  EXPECT_EQ(written.m_nFont, font);
  EXPECT_EQ(written.m_strTitle, text::Cp932("勇者の旅"));
  EXPECT_EQ(written.m_n1UpScore, 5000);
  EXPECT_EQ(written.m_abStock[18], 1);
  EXPECT_EQ(written.m_astrSePaths[1], "wave\\ok.wav");
  EXPECT_EQ(written.m_nTransG, 200);
  EXPECT_EQ(written.m_listRanking[1].m_bOn, 0);
  // 4 two-byte characters fill the 8-byte limit.
  EXPECT_EQ(written.m_listTitleMenu[0].m_strText, text::Cp932("はじめか"));  // 8 bytes
  EXPECT_EQ(written.m_listIni[4].m_nKind, 1);
  EXPECT_EQ(written.m_astrTerms[27], text::Cp932("F3で登録"));
  EXPECT_EQ(Project().m_system.m_nFont, font);
}

// A stored text longer than its field is shown cut, and the cut text is what OK writes:
// the field never shows one text while the file keeps another.
TEST_F(SettingsWindows, AStoredTextOverItsLimitIsShownAndWrittenCut) {
  Project().m_system.m_listTitleMenu[0].m_strText = text::Cp932("はじめから");  // 10 bytes in 8
  // 11 characters, 22 bytes. The label field keeps "とても長いスコア", 16 bytes.
  Project().m_system.m_listStatus[1].m_strLabel = text::Cp932("とても長いスコアの文字");
  QString shown, label;
  ASSERT_TRUE(test::AnswerSheet([&] { RunSystemSettings(m_pStage, Project(), &*m_context); },
                                [&](cSheetDriver& d) {
                                  d.Page(3).show();
                                  shown = d.Widget<QLineEdit>(3, "m_strText", "m_listTitleMenu[0]")->text();
                                  label = d.Widget<QLineEdit>(3, "m_strLabel", "m_listStatus[1]")->text();
                                  d.Ok();
                                }));
  EXPECT_EQ(shown, QStringLiteral("はじめか"));
  EXPECT_EQ(label, QStringLiteral("とても長いスコア"));
  model::cSystemData written;
  ASSERT_TRUE(record::LoadRecord(written, "data\\System.dat"));
  EXPECT_EQ(written.m_listTitleMenu[0].m_strText, text::Cp932("はじめか"));
  EXPECT_EQ(written.m_listStatus[1].m_strLabel, text::Cp932("とても長いスコア"));
  // OK also wrote the cut text back into the project, not only into the file.
  EXPECT_EQ(Project().m_system.m_listTitleMenu[0].m_strText, text::Cp932("はじめか"));
}

TEST_F(SettingsWindows, StageSettingsFollowTheirRulesAndApplyTheSize) {
  stage::cStage& stage = Project().m_stage;
  stage.m_nUndoLevels = 3;
  // The history is set up with 3 levels and one recorded step, so the test can see that Cancel
  // adds no step and changes no level.
  Project().m_undo.SetupUndoHistory(stage);
  Project().m_undo.RecordUndoStep(stage, stage::kUndoAllLayers);
  const int width = stage.m_nWidth;
  const std::size_t backgrounds = stage.m_listBackgrounds.size();

  // Cancel stores nothing and leaves the history as it was.
  ASSERT_TRUE(test::AnswerSheet([&] { RunStageSettings(*m_pStage, &*m_context); },
                                [](cSheetDriver& d) {
                                  d.Number(0, "m_nNewWidth", "300");
                                  d.Cancel();
                                }));
  EXPECT_EQ(stage.m_nWidth, width);
  EXPECT_EQ(Project().m_undo.UndoCount(), 1);
  EXPECT_EQ(Project().m_undo.Levels(), 3);
  EXPECT_FALSE(Project().m_document.m_bStageModified);

  ASSERT_TRUE(test::AnswerSheet([&] { RunStageSettings(*m_pStage, &*m_context); },
                                [&](cSheetDriver& d) {
                                  EXPECT_FALSE(d.Enabled(0, "m_nTimeLimit"));
                                  d.Click(0, "m_bTimeLimit");
                                  EXPECT_TRUE(d.Enabled(0, "m_nTimeLimit"));
                                  EXPECT_TRUE(d.Enabled(0, "m_anRanking[3]"));
                                  d.Click(0, "m_bClearNoWait");
                                  // Checking "m_bClearNoWait" disables the ranking field at index
                                  // 3.
                                  EXPECT_FALSE(d.Enabled(0, "m_anRanking[3]"));
                                  d.Number(0, "m_nNewWidth", "10");
                                  // Both values are below the smallest size the page applies: 10
                                  // columns become 20 and 14 rows become 15, as checked after OK.
                                  d.Number(0, "m_nNewHeight", "14");
                                  EXPECT_FALSE(d.Widget<QLabel>(0, stage::kMemoryEstimateKey)->text().isEmpty());
                                  d.Type(0, "m_strName", QStringLiteral("森"));
                                  d.Click(0, "m_bScrollMinX");
                                  // A scroll minimum of 3, which the smaller stage lowers to 0
                                  // when it is applied.
                                  d.Number(0, "m_nScrollMinX", "3");
                                  EXPECT_EQ(d.Widget<QLabel>(0, stage::kHiddenKeys[0])->text(),
                                            QStringLiteral("隠れる幅 0(bl)"));  // at the smallest width
                                  // A colour background through the background editor.
                                  test::AnswerNextDialog([](QDialog& dialog) {
                                    auto& form = dynamic_cast<cFormDialog&>(dialog);
                                    auto* colour = qobject_cast<QCheckBox*>(
                                        form.Form().Widgets(form.Form().IndexOf("m_bUseColor")).m_pMain);
                                    colour->click();
                                    // A colour background leaves its image path disabled.
                                    EXPECT_FALSE(form.Form().Widgets(form.Form().IndexOf("m_strPath")).m_pMain->isEnabled());
                                    form.RunCommand(kAskOk);
                                  });
                                  d.Click(0, stage::kInsertBackground);
                                  auto* list = d.Page(0).findChild<QListWidget*>(QStringLiteral("BackgroundList"));
                                  ASSERT_NE(list, nullptr);
                                  // The list shows the backgrounds, the inserted one and a closing
                                  // end line, hence backgrounds + 2.
                                  EXPECT_EQ(list->count(), static_cast<int>(backgrounds) + 2);  // and the end line
                                  EXPECT_EQ(list->item(0)->text(), QStringLiteral("○ 色番号16"));
                                  d.Number(1, "m_nFrameRate", "30");
                                  // Row 14 of the hit-level choice is stored as 15.
                                  d.Choose(1, "m_nHitLevel", 14);
                                  d.Number(2, "m_nEnemyShotShotW", "12");
                                  d.Ok();
                                }));
  EXPECT_EQ(stage.m_nWidth, 20);   // 10 applies the smallest width
  EXPECT_EQ(stage.m_nHeight, 15);  // and 14 the smallest height
  EXPECT_EQ(stage.m_bTimeLimit, 1);
  EXPECT_EQ(stage.m_bClearNoWait, 1);
  EXPECT_EQ(stage.m_strName, text::Cp932("森"));
  EXPECT_EQ(stage.m_bScrollMinX, 1);
  EXPECT_EQ(stage.m_nScrollMinX, 0);  // lowered into the smaller stage
  EXPECT_EQ(stage.m_listBackgrounds.size(), backgrounds + 1);
  EXPECT_EQ(stage.m_listBackgrounds[0].m_bUseColor, 1);
  EXPECT_EQ(stage.m_nFrameRate, 30);
  EXPECT_EQ(stage.m_nHitLevel, 15);
  EXPECT_EQ(stage.m_nHitB, 5);
  EXPECT_EQ(stage.m_nEnemyShotShotW, 12);
  EXPECT_TRUE(Project().m_document.m_bStageModified);
  EXPECT_EQ(Project().m_undo.Levels(), 3);
  // One step from setup and one from the size change. The level count stays 3.
  EXPECT_EQ(Project().m_undo.UndoCount(), 2);  // the earlier step and the size change
  // The stage editor is still the front editor after the sheet closes.
  EXPECT_EQ(cEditorWindows::Instance().FrontEditor(), kEditorStage);
}

// Cutting columns on the left: the page says beforehand what goes and where the hero
// moves; afterwards the hero is there, and one undo brings the size and every cell back.
TEST_F(SettingsWindows, ASizeChangeSaysWhatItRemovesKeepsTheHeroAndIsUndone) {
  stage::cStage& stage = Project().m_stage;
  stage.m_nUndoLevels = 3;
  // The memory callback reports ample room, so the size change and its undo step always fit.
  Project().m_undo = stage::cUndoHistory([] { return 1e12; });
  Project().m_undo.SetupUndoHistory(stage);
  // The scroll limits inside the page's ranges: its fields would otherwise store them
  // clamped on OK, a change of the settings that the size's undo step does not cover.
  stage.m_nScrollMaxX = 19;
  stage.m_nScrollMaxY = 14;
  const int width = stage.m_nWidth;
  const auto [heroX, heroY] = stage.FindHero();
  ASSERT_GE(heroX, 0);
  const int cut = heroX + 1;  // the hero's column goes
  // At least 20 columns must remain, the smallest width, or the page would raise the new width.
  ASSERT_GE(width - cut, 20);
  const auto counts = [&](int columns) {
    std::array<int, 3> n{};
    const auto count = [&](const auto& layer, int& into) {
      layer.ForEach([&](int index, const auto&) {
        // With a power-of-two pitch, index & (pitch - 1) is the cell's column. With pitch 256,
        // index 515 is column 3 of row 2.
        if ((index & (stage.m_nPitch - 1)) < columns) ++into;
      });
    };
    count(stage.m_layerBlocks, n[0]);
    count(stage.m_layerCharas, n[1]);
    count(stage.m_layerItems, n[2]);
    return n;
  };
  const std::array<int, 3> removed = counts(cut);
  const std::array<int, 3> total = counts(width);
  // A character already at (cut, heroY) lands in column 0 after the cut, where the hero is moved
  // and replaces it.
  const bool landing = stage.m_layerCharas.IsSet(stage.CellIndex(cut, heroY));
  std::string before;
  ASSERT_TRUE(stage::StageFileBytes(stage, stage::StageContextOf(Project().m_database, Project().m_commonPalette,
                                                                 Project().m_options),
                                    before));

  QString said;
  ASSERT_TRUE(test::AnswerSheet([&] { RunStageSettings(*m_pStage, &*m_context); },
                                [&](cSheetDriver& d) {
                                  d.Number(0, "m_nNewWidth", QString::number(width - cut));
                                  // Choice 1 cuts the columns from the left, so the hero's column
                                  // is among those removed.
                                  d.Choose(0, "m_nWidthDirection", 1);
                                  said = d.Widget<QLabel>(0, stage::kSizeChangeKey)->text();
                                  d.Ok();
                                }));
  // The hero is not lost: it moves to the first column (replacing a character there).
  const int charas = removed[1] - 1 + (landing ? 1 : 0);
  EXPECT_EQ(said, QString::asprintf("削除される配置データ：ブロック %d・キャラ %d・アイテム %d\n主人公は (0,%d) へ移動します",
                                    removed[0], charas, removed[2], heroY));
  EXPECT_EQ(stage.m_nWidth, width - cut);
  EXPECT_EQ(stage.FindHero(), std::make_pair(0, heroY));
  EXPECT_EQ(counts(stage.m_nWidth)[0], total[0] - removed[0]);
  EXPECT_EQ(counts(stage.m_nWidth)[2], total[2] - removed[2]);

  // A single undo restores the size and every cell from the step the size change recorded.
  ASSERT_TRUE(m_pStage->SendCommand(kCmdUndo));
  EXPECT_EQ(stage.m_nWidth, width);
  EXPECT_EQ(stage.FindHero(), std::make_pair(heroX, heroY));
  std::string after;
  ASSERT_TRUE(stage::StageFileBytes(stage, stage::StageContextOf(Project().m_database, Project().m_commonPalette,
                                                                 Project().m_options),
                                    after));
  // The whole stage serialises to the same bytes as before the change.
  EXPECT_EQ(after, before);
  // After the undo, the scroll range follows the restored width: the width minus the visible
  // columns, and never below 0.
  EXPECT_EQ(m_pStage->ViewArea()->ScrollBar(Qt::Horizontal)->maximum(),
            std::max(0, width - m_pStage->View()->VisibleColumns()));
}

// Enter and Escape answer "ステージの設定" while a number field has the focus.
TEST_F(SettingsWindows, EnterAndEscapeAnswerTheStageSettingsFromANumberField) {
  stage::cStage& stage = Project().m_stage;
  const int width = stage.m_nWidth;
  // Escape is tried first, and each key gets a fresh sheet.
  for (const int key : {Qt::Key_Escape, Qt::Key_Enter}) {
    SCOPED_TRACE(key);
    bool closedByKey = false;
    ASSERT_TRUE(test::AnswerSheet([&] { RunStageSettings(*m_pStage, &*m_context); },
                                  [&](cSheetDriver& d) {
                                    d.Number(0, "m_nNewWidth", QString::number(width + 10));
                                    auto* field = d.Widget<cSpinEdit>(0, "m_nNewWidth");
                                    // The key has to reach the number field's editor, not the
                                    // sheet, to show that the field passes Enter and Escape on.
                                    ASSERT_TRUE(test::FocusIn(d.Page(0).window(), field->Edit()));
                                    QTest::keyClick(field->Edit(), static_cast<Qt::Key>(key));
                                    // A hidden window means the key closed the sheet while the
                                    // answer was still running.
                                    closedByKey = !d.Page(0).window()->isVisible();
                                  }));
    EXPECT_TRUE(closedByKey);
    // Enter accepts and applies the new width. Escape cancels and keeps the old one.
    EXPECT_EQ(stage.m_nWidth, key == Qt::Key_Enter ? width + 10 : width);
  }
}

TEST_F(SettingsWindows, TooLittleMemoryShowsTheUndoWarningAndRefusesToGrow) {
  stage::cStage& stage = Project().m_stage;
  stage.m_nUndoLevels = 3;
  const int width = stage.m_nWidth;
  // Room for the stage as it is and a little more: growing to 500 columns does not fit.
  Project().m_undo = stage::cUndoHistory([] { return 1024.0 * 1024.0; });
  ASSERT_TRUE(test::AnswerSheet([&] { RunStageSettings(*m_pStage, &*m_context); },
                                [](cSheetDriver& d) {
                                  d.Number(0, "m_nNewWidth", "500");
                                  // The page warns that the undo count will drop before OK is
                                  // pressed.
                                  EXPECT_TRUE(d.Widget<QLabel>(0, stage::kUndoWarningKey)
                                                  ->text()
                                                  .startsWith(QStringLiteral("※元に戻せる回数 3 → ")));
                                  d.Ok();
                                }));
  // The refused growth leaves the width as it was, and a message box says why.
  EXPECT_EQ(stage.m_nWidth, width);
  ASSERT_FALSE(m_boxes.m_astrTexts.empty());
  EXPECT_EQ(m_boxes.m_astrTexts.back(), QStringLiteral("メモリ不足により、サイズの変更に失敗しました！"));
}

TEST_F(SettingsWindows, TheMenuCommandsOpenTheSheets) {
  struct cCase {
    int m_nCommand;
    const char* m_szTitle;
    int m_nPages;
  };
  // Each command's sheet is identified by its window title and its number of pages.
  const cCase cases[] = {{kCmdProjectOptions, "プロジェクトオプション", 2},
                         {kCmdSystem, "システムの設定", 6},
                         {kCmdStageSettings, "ステージの設定", 3}};
  for (const cCase& c : cases) {
    QString title;
    int pages = 0;
    // AnswerSheet reports whether a sheet came up for the driver to answer. Each sheet is
    // cancelled, so nothing is written.
    EXPECT_TRUE(test::AnswerSheet([&] { m_pStage->SendCommand(c.m_nCommand); },
                                  [&](cSheetDriver& d) {
                                    title = d.Page(0).window()->windowTitle();
                                    pages = d.PageCount();
                                    d.Cancel();
                                  }))
        << c.m_szTitle;
    EXPECT_EQ(title, QString::fromUtf8(c.m_szTitle));
    EXPECT_EQ(pages, c.m_nPages);
  }
}

}  // namespace
}  // namespace mn::editor
