// Start-up on a damaged project: unreadable files are kept beside the copies that
// replace them, the last stage is restored or remembered, and one message (with the
// same lines in the error log) says what was done; a whole project starts in silence.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "app/edit_config.h"
#include "app/project.h"
#include "base/error_log.h"
#include "record/project_file.h"
#include "record/record_file.h"
#include "support/factory_project.h"
#include "support/recording_audio.h"
#include "support/test_folder.h"

namespace mn::app {
namespace {
namespace fs = std::filesystem;

constexpr const char* kStage1 = ".\\data\\stg4\\Stage1.stg4_513";

class cNoticeUi : public cStartupUi {
 public:
  bool AskYesNo(const std::string&, const std::string&) override { return true; }
  void ShowError(const std::string& text) override { ADD_FAILURE() << "unexpected error box: " << text; }
  void ShowNotice(const std::string& text, const std::string& caption) override {
    m_notices.push_back({caption, text});
  }
  std::vector<std::pair<std::string, std::string>> m_notices;  // caption, text
};

// A factory project whose editor settings name Stage1 as the last stage, with a fresh
// error log; the start-up itself is left to the test.
struct cStartFixture {
  test::cTestFolder m_folder;
  cStartFixture() {
    EXPECT_TRUE(test::MakeFactoryProject(true, kStage1));
    EXPECT_TRUE(base::OpenErrorLog("Report_Editor.txt"));
  }
  static std::string Log() { return test::ReadFile("Report_Editor.txt"); }
};

std::string RandomBytes(std::size_t count) {
  std::mt19937 random(20);
  std::string bytes(count, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xff);
  return bytes;
}

TEST(StartupRepairs, UnreadableFilesAreKeptAndOneMessageListsThem) {
  cStartFixture f;
  const std::string garbage = RandomBytes(300);
  test::WriteFile("data/System.dat", garbage);
  test::WriteFile("data/CommonPalette.cplt4", "");
  const std::string stage = test::ReadFile("data/stg4/Stage1.stg4_513");
  test::WriteFile("data/stg4/Stage1.stg4_513", stage.substr(0, stage.size() - 100));

  cProject project;
  cNoticeUi ui;
  ASSERT_EQ(InitializeProject(project, ui, 800, 600), eStartup::Ready);
  project.m_bStartupComplete = true;
  ReportStartup(project, ui);

  // The editor runs on the factory copies; the user's files are kept as they were.
  EXPECT_EQ(test::ReadFile("data/System.dat"), test::ReadFile("default/System.dat"));
  EXPECT_EQ(test::ReadFile("data/System.dat.broken"), garbage);
  EXPECT_EQ(test::ReadFile("data/CommonPalette.cplt4"), test::ReadFile("default/CommonPalette.cplt4"));
  EXPECT_TRUE(fs::exists("data/CommonPalette.cplt4.broken"));
  EXPECT_EQ(test::ReadFile("data/stg4/Stage1.stg4_513").size(), stage.size() - 100);
  EXPECT_FALSE(project.m_document.m_bStageOpen);

  ASSERT_EQ(ui.m_notices.size(), 1u);
  EXPECT_EQ(ui.m_notices[0].first, kStartupRepairsCaption);
  const std::string& text = ui.m_notices[0].second;
  for (const char* named :
       {"data\\System.dat を読み込めないため default\\System.dat を使いました。元のファイルは "
        "data\\System.dat.broken として残してあります。",
        "data\\CommonPalette.cplt4 を読み込めないため default\\CommonPalette.cplt4 を使いました。元のファイルは "
        "data\\CommonPalette.cplt4.broken として残してあります。",
        "ステージファイル .\\data\\stg4\\Stage1.stg4_513 の読み込みに失敗しました！"})
    EXPECT_NE(text.find(named), std::string::npos) << named << "\n" << text;
  const std::string log = cStartFixture::Log();
  for (const std::string& line : project.m_warnings.List())
    EXPECT_NE(log.find(std::string(kStartupRepairsCaption) + ": " + line + "\n"), std::string::npos) << line;

  // The stage that could not be opened is still the one the next start opens.
  ShutdownProject(project);
  cEditConfig config;
  ASSERT_TRUE(record::LoadRecord(config, kEditConfigPath));
  EXPECT_EQ(config.m_strLastStage, kStage1);
  // Once the user opens another stage, that one is.
  project.m_document.StageLoaded(".\\data\\stg4\\Stage2.stg4_513");
  ShutdownProject(project);
  ASSERT_TRUE(record::LoadRecord(config, kEditConfigPath));
  EXPECT_EQ(config.m_strLastStage, ".\\data\\stg4\\Stage2.stg4_513");
}

TEST(StartupRepairs, AWholeProjectStartsWithoutAMessage) {
  cStartFixture f;
  const std::string logBefore = cStartFixture::Log();
  // A machine with a sound device: without one the start logs that it plays silently.
  test::cRecordingAudio audio;
  cProject project;
  cNoticeUi ui;
  ASSERT_EQ(InitializeProject(project, ui, 800, 600, audio), eStartup::Ready);
  ReportStartup(project, ui);
  EXPECT_TRUE(project.m_document.m_bStageOpen);
  EXPECT_TRUE(ui.m_notices.empty());
  EXPECT_EQ(cStartFixture::Log(), logBefore);
  EXPECT_TRUE(StartupRepairsText(project.m_warnings).empty());
}

TEST(StartupRepairs, ATornLastStageIsRestoredFromItsWorkCopyWithTheRecoveryMessage) {
  cStartFixture f;
  const std::string stage = test::ReadFile("data/stg4/Stage1.stg4_513");
  test::WriteFile("data/work/Stage1.stg4_513", stage);
  test::WriteFile("data/stg4/Stage1.stg4_513", stage.substr(0, stage.size() / 2));
  cProject project;
  cNoticeUi ui;
  ASSERT_EQ(InitializeProject(project, ui, 800, 600), eStartup::Ready);
  ReportStartup(project, ui);
  EXPECT_TRUE(project.m_document.m_bStageOpen);
  EXPECT_EQ(test::ReadFile("data/stg4/Stage1.stg4_513"), stage);
  EXPECT_FALSE(fs::exists("data/work/Stage1.stg4_513"));
  ASSERT_EQ(ui.m_notices.size(), 1u);
  EXPECT_EQ(ui.m_notices[0].first, "ファイルの復旧");
  const std::string message = std::string("破損ファイル ") + kStage1 +
                              " を復旧しました！\n※ただし、前回の更新内容が保存されていない可能性があります…";
  EXPECT_EQ(ui.m_notices[0].second, message);
  EXPECT_NE(cStartFixture::Log().find(message + "\n"), std::string::npos);
}

TEST(StartupRepairs, UnreadableEditorSettingsAreKeptAndTheDefaultsUsed) {
  cStartFixture f;
  test::WriteFile("e_data/EditConfig.dat", "\x01\x02\x03\x04\x05");
  cProject project;
  cNoticeUi ui;
  ASSERT_EQ(InitializeProject(project, ui, 800, 600), eStartup::Ready);
  EXPECT_EQ(test::ReadFile("e_data/EditConfig.dat.broken"), "\x01\x02\x03\x04\x05");
  EXPECT_TRUE(project.m_editConfig.m_strLastStage.empty());
  ReportStartup(project, ui);
  ASSERT_EQ(ui.m_notices.size(), 1u);
  EXPECT_NE(ui.m_notices[0].second.find("e_data\\EditConfig.dat.broken"), std::string::npos);
}

TEST(StartupRepairs, KeptFilesAreNumberedAndNeverReplaced) {
  test::cTestFolder folder;
  test::WriteFile("data/x.dat", "third");
  test::WriteFile("data/x.dat.broken", "first");
  test::WriteFile("data/x.dat.broken2", "second");
  EXPECT_EQ(record::KeepUnreadableFile("data\\x.dat"), "data\\x.dat.broken3");
  EXPECT_EQ(test::ReadFile("data/x.dat.broken"), "first");
  EXPECT_EQ(test::ReadFile("data/x.dat.broken2"), "second");
  EXPECT_EQ(test::ReadFile("data/x.dat.broken3"), "third");
  EXPECT_FALSE(fs::exists("data/x.dat"));
}

}  // namespace
}  // namespace mn::app
