/*
 * Runs InitializeProject in a scratch folder against projects made from factory data, with
 * cScriptedUi giving one fixed answer and recording each question and error. Cases cover: no
 * project at all; a missing data folder copied from default after a yes; the default stage copy;
 * removal of leftover .saving files; missing or corrupt files replaced from default; missing
 * pictures ending the load; and the last stage reopened or left cleared. ShutdownProject writes
 * the editor settings only after m_bStartupComplete is set. WindowTitle is checked on its own.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/edit_config.h"
#include "app/project.h"
#include "app/project_setup.h"
#include "record/record_file.h"
#include "support/byte_layout.h"
#include "support/factory_project.h"
#include "support/test_folder.h"

namespace mn::app {
namespace {
namespace fs = std::filesystem;
using test::cBytes;

// Answers start-up's question as the test says and records what was asked and shown.
class cScriptedUi : public cStartupUi {
 public:
  explicit cScriptedUi(bool answer) : m_bAnswer(answer) {}
  // Caption and text joined with '|' so one string comparison checks both.
  bool AskYesNo(const std::string& text, const std::string& caption) override {
    m_asked.push_back(caption + "|" + text);
    return m_bAnswer;
  }
  void ShowError(const std::string& text) override { m_errors.push_back(text); }
  // The same answer is given to every question asked.
  bool m_bAnswer;
  std::vector<std::string> m_asked;
  std::vector<std::string> m_errors;
};

// An empty folder ends as NoProject without asking, without an error, and without creating data.
TEST(Startup, NoDataAndNoDefaultEndsWithoutAnyMessage) {
  test::cTestFolder folder;
  cProject project;
  cScriptedUi ui(true);
  EXPECT_EQ(InitializeProject(project, ui, 1920, 1080), eStartup::NoProject);
  EXPECT_TRUE(ui.m_asked.empty());
  EXPECT_TRUE(ui.m_errors.empty());
  EXPECT_FALSE(fs::exists("data"));
}

TEST(Startup, MissingDataAsksOnceAndCopiesTheFactoryData) {
  // A no gives Declined and copies nothing. A yes copies the factory data and creates the working
  // folders listed at the end.
  for (bool answer : {false, true}) {
    test::cTestFolder folder;
    ASSERT_TRUE(test::MakeFactoryProject(false));
    const std::string factorySystem = test::ReadFile("default/System.dat");
    cProject project;
    cScriptedUi ui(answer);
    EXPECT_EQ(InitializeProject(project, ui, 1920, 1080), answer ? eStartup::Ready : eStartup::Declined);
    ASSERT_EQ(ui.m_asked.size(), 1u);
    EXPECT_EQ(ui.m_asked[0], std::string(kDefaultDataCaption) + "|" + kDefaultDataQuestion);
    EXPECT_EQ(fs::exists("data/database/Anime.dat"), answer);
    if (answer) {
      EXPECT_EQ(test::ReadFile("data/System.dat"), factorySystem);
      EXPECT_TRUE(project.m_warnings.Empty()) << project.m_warnings.List().front();
      for (const char* made : {"e_data", "user_data/rpl4", "data/stg4/old_ver", "data/work", "bmp/hbt", "bgm"})
        EXPECT_TRUE(fs::is_directory(made)) << made;
    }
  }
}

// Only the newest factory stage, _012, is copied, not _005. The returned path uses backslashes.
TEST(Startup, NewestFactoryDefaultStageIsCopiedWithoutOverwriting) {
  test::cTestFolder folder;
  test::WriteFile("default/stg4/Default.stg4_005", "five");
  test::WriteFile("default/stg4/Default.stg4_012", "twelve");
  fs::create_directories("data/stg4");
  EXPECT_EQ(EnsureDefaultStage(), "data\\stg4\\Default.stg4_012");
  EXPECT_EQ(test::ReadFile("data/stg4/Default.stg4_012"), "twelve");
  EXPECT_FALSE(fs::exists("data/stg4/Default.stg4_005"));
  // Once data\ has one, the factory copy is not looked at again.
  test::WriteFile("default/stg4/Default.stg4_100", "hundred");
  EXPECT_EQ(EnsureDefaultStage(), "data\\stg4\\Default.stg4_012");
}

// Leftover .saving files are deleted while the files they were saving stay as they were.
TEST(Startup, StraySavesAreRemovedAtStart) {
  test::cTestFolder folder;
  ASSERT_TRUE(test::MakeFactoryProject(true));
  const std::string system = test::ReadFile("data/System.dat");
  test::WriteFile("data/System.dat.saving", "torn");
  test::WriteFile("e_data/EditConfig.dat.saving", "torn");
  cProject project;
  cScriptedUi ui(true);
  ASSERT_EQ(InitializeProject(project, ui, 800, 600), eStartup::Ready);
  EXPECT_FALSE(fs::exists("data/System.dat.saving"));
  EXPECT_FALSE(fs::exists("e_data/EditConfig.dat.saving"));
  EXPECT_EQ(test::ReadFile("data/System.dat"), system);
}

// The first shutdown follows a successful start but without m_bStartupComplete, so no settings
// file is written. After the flag is set, m_nBlockTab = 2 is saved and read back.
TEST(Startup, ShutdownWritesEditConfigOnlyAfterCompleteStartup) {
  test::cTestFolder folder;
  ASSERT_TRUE(test::MakeFactoryProject(true));
  cProject project;
  cScriptedUi ui(true);
  ASSERT_EQ(InitializeProject(project, ui, 800, 600), eStartup::Ready);
  ShutdownProject(project);
  EXPECT_FALSE(fs::exists("e_data/EditConfig.dat"));
  project.m_bStartupComplete = true;
  project.m_editConfig.m_nBlockTab = 2;
  ShutdownProject(project);
  cEditConfig back;
  ASSERT_TRUE(record::LoadRecord(back, kEditConfigPath));
  EXPECT_EQ(back.m_nBlockTab, 2);
}

// Missing and corrupt files are replaced and written back as factory copies. This adds warnings
// but no error box.
TEST(Startup, MissingProjectFilesComeFromTheFactoryCopyAndAreWrittenBack) {
  test::cTestFolder folder;
  ASSERT_TRUE(test::MakeFactoryProject(true));
  fs::remove("data/System.dat");
  fs::remove("data/WorldMap.dat");
  test::WriteFile("data/GValInfo.dat", "\x01\x02");  // corrupt: the factory copy replaces it
  cProject project;
  cScriptedUi ui(true);
  ASSERT_EQ(InitializeProject(project, ui, 800, 600), eStartup::Ready);
  EXPECT_EQ(test::ReadFile("data/System.dat"), test::ReadFile("default/System.dat"));
  EXPECT_EQ(test::ReadFile("data/WorldMap.dat"), test::ReadFile("default/WorldMap.dat"));
  EXPECT_EQ(test::ReadFile("data/GValInfo.dat"), test::ReadFile("default/GValInfo.dat"));
  EXPECT_FALSE(project.m_warnings.Empty());
  EXPECT_TRUE(ui.m_errors.empty());
}

// Each missing picture gives two errors: its own message first, then kProjectLoadFailed.
TEST(Startup, MissingPicturesStopTheLoadWithTheirMessage) {
  struct cCase {
    const char* m_szRemove;
    const char* m_szMessage;
  };
  const cCase cases[] = {
      {"bmp/plt/Palette.bmp", "パレットの生成に失敗！\nbmp\\plt\\Palette.bmp が見つかりません！"},
      {"bmp/plt/Palette2.bmp", "パレットの生成に失敗！\nbmp\\plt\\Palette2.bmp が見つかりません！"},
      {"bmp/Character3.bmp", "bmp\\Character3.bmp が読み込めません！"},
      {"bmp/Mark.bmp", "bmp\\Mark.bmp が読み込めません！"},
  };
  for (const cCase& c : cases) {
    test::cTestFolder folder;
    ASSERT_TRUE(test::MakeFactoryProject(true));
    fs::remove(c.m_szRemove);
    cProject project;
    cScriptedUi ui(true);
    EXPECT_EQ(InitializeProject(project, ui, 800, 600), eStartup::LoadFailed) << c.m_szRemove;
    ASSERT_EQ(ui.m_errors.size(), 2u) << c.m_szRemove;
    EXPECT_EQ(ui.m_errors[0], c.m_szMessage);
    EXPECT_EQ(ui.m_errors[1], kProjectLoadFailed);
  }
  // A missing background is no reason to stop.
  test::cTestFolder folder;
  ASSERT_TRUE(test::MakeFactoryProject(true));
  fs::remove("bmp/Back.bmp");
  cProject project;
  cScriptedUi ui(true);
  EXPECT_EQ(InitializeProject(project, ui, 800, 600), eStartup::Ready);
}

TEST(Startup, TheLastStageOpensAndAnUnreadableOneLeavesAClearedStage) {
  test::cTestFolder folder;
  ASSERT_TRUE(test::MakeFactoryProject(true));
  fs::create_directories("e_data");
  cEditConfig config;
  config.m_strLastStage = ".\\data\\stg4\\Stage1.stg4_513";
  ASSERT_TRUE(record::SaveRecord(config, kEditConfigPath));
  {
    // The first project lives in this block, so it is gone before the stage file is torn and a
    // second one starts.
    cProject project;
    cScriptedUi ui(true);
    ASSERT_EQ(InitializeProject(project, ui, 800, 600), eStartup::Ready);
    EXPECT_TRUE(project.m_document.m_bStageOpen);
    EXPECT_EQ(project.m_document.m_strStagePath, config.m_strLastStage);
    EXPECT_TRUE(project.m_stage.HasHero());
  }
  const std::string whole = test::ReadFile("data/stg4/Stage1.stg4_513");
  test::WriteFile("data/stg4/Stage1.stg4_513", whole.substr(0, whole.size() - 100));
  cProject project;
  cScriptedUi ui(true);
  ASSERT_EQ(InitializeProject(project, ui, 800, 600), eStartup::Ready);
  // An unreadable last stage leaves no stage open, an empty path and a cleared 32 x 32 stage.
  EXPECT_FALSE(project.m_document.m_bStageOpen);
  EXPECT_TRUE(project.m_document.m_strStagePath.empty());
  EXPECT_EQ(project.m_stage.m_nWidth, 32);
  EXPECT_EQ(project.m_stage.m_nHeight, 32);
  // The torn file had no work copy: it is kept for the user, not deleted.
  EXPECT_EQ(test::ReadFile("data/stg4/Stage1.stg4_513").size(), whole.size() - 100);
}

TEST(Startup, WindowTitleCarriesTheStagePath) {
  // The path follows the name after two spaces; the second argument adds " *" with or without a
  // path.
  EXPECT_EQ(WindowTitle(""), "ミルネスタ");
  EXPECT_EQ(WindowTitle(".\\data\\stg4\\a.stg4_513"), "ミルネスタ  .\\data\\stg4\\a.stg4_513");
  EXPECT_EQ(WindowTitle(".\\data\\stg4\\a.stg4_513", true), "ミルネスタ  .\\data\\stg4\\a.stg4_513 *");
  EXPECT_EQ(WindowTitle("", true), "ミルネスタ *");
}

}  // namespace
}  // namespace mn::app
