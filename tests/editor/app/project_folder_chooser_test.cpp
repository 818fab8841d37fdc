// The folder chooser of a start outside any project: a project folder is taken as it
// is, an empty or new folder gets a new project, anything else is refused with a
// message and the chooser comes back where the user was; cancelling gives up.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "app/project_folder_chooser.h"
#include "support/test_folder.h"
#include "editor/ui/ui_test_support.h"

namespace mn::editor {
namespace {
namespace fs = std::filesystem;

// A small installed tree whose game program is the given stand-in.
app::cInstalledFactory SmallFactory(const char* gameProgram) {
  mn::test::WriteFile("prefix/share/milnesta/default/System.dat", "system");
  fs::create_directories("prefix/bin");
  fs::copy_file(gameProgram, "prefix/bin/milnesta-play");
  return {fs::absolute("prefix/share/milnesta"), fs::absolute("prefix/bin/milnesta-play")};
}

// Answers the chooser's questions from a list (an empty answer cancels) and records
// where each question started.
struct cScriptedAsk {
  std::deque<std::string> m_answers;
  std::vector<QString> m_starts;
  std::optional<fs::path> operator()(const QString& start) {
    m_starts.push_back(start);
    if (m_answers.empty() || m_answers.front().empty()) return std::nullopt;
    const fs::path answer = fs::absolute(m_answers.front());
    m_answers.pop_front();
    return answer;
  }
};

TEST(ProjectFolderChooser, RefusesOtherFoldersThenWritesTheNewProject) {
  mn::test::cTestFolder folder;
  test::cRecordedBoxes boxes;
  mn::test::WriteFile("papers/notes.txt", "mine");
  cScriptedAsk ask{{"papers", "games/first"}, {}};
  cProjectFolderChooser chooser(SmallFactory(MILNESTA_DECOY_GAME), std::ref(ask));
  const auto chosen = chooser.Choose("/start");
  ASSERT_TRUE(chosen);
  EXPECT_EQ(*chosen, fs::absolute("games/first"));
  EXPECT_EQ(mn::test::ReadFile("games/first/data/System.dat"), "system");
  EXPECT_TRUE(fs::exists("games/first/Game.exe"));
  ASSERT_EQ(boxes.m_astrTexts.size(), 1u);
  EXPECT_EQ(boxes.m_astrTexts[0], QString::fromUtf8(kNotAProjectFolder).arg(QString::fromStdString(fs::absolute("papers").string())));
  EXPECT_EQ(boxes.m_astrCaptions[0], QStringLiteral("エラー"));
  EXPECT_EQ(mn::test::ReadFile("papers/notes.txt"), "mine");
  EXPECT_EQ(fs::directory_iterator("papers")->path().filename(), "notes.txt");
  ASSERT_EQ(ask.m_starts.size(), 2u);
  EXPECT_EQ(ask.m_starts[0], "/start");
  EXPECT_EQ(ask.m_starts[1], QString::fromStdString(fs::absolute("papers").string())) << "asked again where it was";
}

TEST(ProjectFolderChooser, AProjectIsOpenedAsItIsAndCancelGivesUp) {
  mn::test::cTestFolder folder;
  test::cRecordedBoxes boxes;
  mn::test::WriteFile("mine/data/System.dat", "my own");
  const app::cInstalledFactory factory = SmallFactory(MILNESTA_DECOY_GAME);
  cScriptedAsk ask{{"mine"}, {}};
  cProjectFolderChooser chooser(factory, std::ref(ask));
  EXPECT_EQ(chooser.Choose("/start"), fs::absolute("mine"));
  EXPECT_FALSE(fs::exists("mine/Game.exe")) << "nothing written into a project";
  EXPECT_EQ(mn::test::ReadFile("mine/data/System.dat"), "my own");

  cScriptedAsk cancel{{""}, {}};
  cProjectFolderChooser gaveUp(factory, std::ref(cancel));
  EXPECT_FALSE(gaveUp.Choose("/start"));
  EXPECT_TRUE(boxes.m_astrTexts.empty());
}

TEST(ProjectFolderChooser, AFailedWriteIsToldAndLeavesTheFolderEmpty) {
  mn::test::cTestFolder folder;
  test::cRecordedBoxes boxes;
  fs::create_directories("empty");
  // A program that carries "game", not the game marker, cannot be a project's game.
  cScriptedAsk ask{{"empty", ""}, {}};
  cProjectFolderChooser chooser(SmallFactory(MILNESTA_DECOY_LOWERCASE), std::ref(ask));
  EXPECT_FALSE(chooser.Choose("/start"));
  ASSERT_EQ(boxes.m_astrTexts.size(), 1u);
  EXPECT_TRUE(boxes.m_astrTexts[0].startsWith(QString::fromUtf8(kNewProjectFailed).arg(QString()))) << boxes.m_astrTexts[0].toStdString();
  EXPECT_TRUE(boxes.m_astrTexts[0].contains("not a game program"));
  EXPECT_TRUE(fs::is_empty("empty"));
  EXPECT_EQ(ask.m_starts.size(), 2u);
}

}  // namespace
}  // namespace mn::editor
