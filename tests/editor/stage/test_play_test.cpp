// Test play from the stage window: the sample project's own game program (the player,
// headless here) and stand-in programs of the test build, with the end report coming
// through the report socket or not at all.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTest>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/play_report.h"
#include "app/test_play.h"
#include "stage/stage_command_ids.h"
#include "stage/stage_window.h"
#include "stage/test_play_commands.h"
#include "editor/support/editor_fixture.h"
#include "editor/ui/ui_test_support.h"
#include "support/test_folder.h"

namespace mn::editor {
namespace {
namespace fs = std::filesystem;

constexpr const char* kStage1 = ".\\data\\stg4\\Stage1.stg4_513";
// Time allowed for a game program to end, in milliseconds.
constexpr int kWaitMs = 20000;

class TestPlay : public test::cEditorTest {
 protected:
  void SetUp() override {
    // The project opens with Stage1, so F5 has a stage to play.
    ASSERT_TRUE(MakeProject(kStage1));
    ASSERT_TRUE(StartEditor());
    m_window = m_editor->StageWindow();
    m_play = m_window->TestPlay();
  }
  void TearDown() override {
    // These variables are process-wide, so they are unset to keep them out of later tests.
    for (const char* name : {"MILNESTA_PLAY_SECONDS", "MILNESTA_PLAY_REPORT", "MILNESTA_DECOY_MS"})
      qunsetenv(name);
    test::cEditorTest::TearDown();
  }
  // The project's game program replaced by a stand-in.
  static void UseDecoy(const char* program) {
    // With Game.exe removed and the program copied in as decoy.exe, the tests expect the editor to
    // run decoy.exe.
    fs::remove("Game.exe");
    fs::copy_file(program, "decoy.exe");
  }
  // The stand-in's runs: its working folder and arguments, a line each.
  static std::string DecoyRuns() {
    // Empty when the decoy never ran.
    return fs::exists("decoy_run.txt") ? ::mn::test::ReadFile("decoy_run.txt") : std::string();
  }
  // QTRY polls while processing events, and fails once kWaitMs passes with the play still running.
  void WaitForEnd() { QTRY_VERIFY_WITH_TIMEOUT(!m_play->Running(), kWaitMs); }

  test::cRecordedBoxes m_boxes;
  cStageWindow* m_window = nullptr;
  cTestPlayCommands* m_play = nullptr;
};

TEST_F(TestPlay, F5SavesTheStagePlaysItInTheSampleGameProgramAndTheReportRestoresUndo) {
  ASSERT_TRUE(Project().m_document.m_bStageOpen);
  // Read by the game program: how many seconds to play, and the file to write its report to.
  qputenv("MILNESTA_PLAY_SECONDS", "1");
  qputenv("MILNESTA_PLAY_REPORT", "report.json");
  // A modified flag and an undo step let the test see F5 save the stage and empty the history.
  Project().m_document.MarkStageModified();
  ASSERT_TRUE(Project().m_undo.RecordUndoStep(Project().m_stage, stage::kUndoAllLayers));

  ASSERT_TRUE(m_window->Commands().Enabled(kCmdTestPlay));
  ASSERT_TRUE(m_window->SendCommand(kCmdTestPlay));
  EXPECT_TRUE(m_play->Running());
  EXPECT_TRUE(m_boxes.m_astrTexts.empty());
  EXPECT_FALSE(Project().m_document.m_bStageModified);
  EXPECT_EQ(Project().m_undo.UndoCount(), 0);
  // While the play runs, recording undo is refused, and the idle loop is stopped.
  EXPECT_FALSE(Project().m_undo.RecordUndoStep(Project().m_stage, stage::kUndoAllLayers));
  EXPECT_FALSE(Editor().IdleLoop().Running());

  WaitForEnd();
  // After the play ends, undo can be recorded again.
  EXPECT_TRUE(Project().m_undo.RecordUndoStep(Project().m_stage, stage::kUndoAllLayers));
  // Passing false turns off exceptions, so bad JSON gives a discarded value that fails is_object.
  const auto report = nlohmann::json::parse(::mn::test::ReadFile("report.json"), nullptr, false);
  ASSERT_TRUE(report.is_object());
  // The only argument is the stage path in stored form.
  EXPECT_EQ(report["arguments"], nlohmann::json::array({kStage1}));
  EXPECT_TRUE(fs::equivalent(report["working_folder"].get<std::string>(), m_folder.Path()));
  EXPECT_EQ(report["ended"], "seconds");
}

TEST_F(TestPlay, F7StartsTheWholeGameWithoutAnArgumentFromTheProjectFolder) {
  UseDecoy(MILNESTA_DECOY_GAME);
  ASSERT_TRUE(m_window->SendCommand(kCmdTestPlayAll));
  ASSERT_TRUE(m_play->Running());
  WaitForEnd();
  // F7 records just the working folder, with no arg line.
  EXPECT_EQ(DecoyRuns(), "cwd=" + fs::current_path().string() + "\n");
  EXPECT_TRUE(m_boxes.m_astrTexts.empty());
}

TEST_F(TestPlay, TheEndReportEndsThePlayWhileTheProgramStillRuns) {
  UseDecoy(MILNESTA_DECOY_GAME);
  // The decoy runs for 60 s, so only the report can end the play within kWaitMs.
  qputenv("MILNESTA_DECOY_MS", "60000");
  ASSERT_TRUE(m_window->SendCommand(kCmdTestPlay));
  ASSERT_TRUE(m_play->Running());
  ASSERT_NE(m_play->Process(), nullptr);
  // What the game program finds in its environment reaches the editor.
  const QString socket = m_play->Process()->processEnvironment().value(app::kPlayReportVariable);
  ASSERT_FALSE(socket.isEmpty());
  qputenv(app::kPlayReportVariable, socket.toUtf8());
  // Kind 1 with four zero bytes; the play must still be running 200 ms later.
  EXPECT_TRUE(app::SendPlayReport(app::kReportReserved, std::string(4, '\0')));
  QTest::qWait(200);
  EXPECT_TRUE(m_play->Running()) << "kind 1 is read and ignored";
  EXPECT_TRUE(app::SendPlayReport(app::kReportPlayEnded, std::string(4, '\0')));
  qunsetenv(app::kPlayReportVariable);
  WaitForEnd();
  EXPECT_EQ(m_play->Process(), nullptr) << "the ended play's program is no longer watched";
}

TEST_F(TestPlay, F5TwiceStartsOnceSilentlyAndAProgramEndingWithoutReportClearsTheFlag) {
  UseDecoy(MILNESTA_DECOY_GAME);
  // Each decoy run lasts 1.5 s.
  qputenv("MILNESTA_DECOY_MS", "1500");
  ASSERT_TRUE(m_window->SendCommand(kCmdTestPlay));
  // A second F5 during a play shows no message, and the log below holds a single run.
  ASSERT_TRUE(m_window->SendCommand(kCmdTestPlay));
  EXPECT_TRUE(m_boxes.m_astrTexts.empty());
  EXPECT_TRUE(m_play->Running());
  // The stand-in never reports: its end is the end of the play.
  WaitForEnd();
  EXPECT_EQ(DecoyRuns(), "cwd=" + fs::current_path().string() + "\narg=" + kStage1 + "\n");
  // A program ending without a report clears the running state, so undo records again.
  EXPECT_TRUE(Project().m_undo.RecordUndoStep(Project().m_stage, stage::kUndoAllLayers));
}

TEST_F(TestPlay, WithoutAGameProgramNothingStartsAndTheMessageSaysSo) {
  // Without Game.exe and with only a lowercase decoy, nothing starts. One message appears and the
  // decoy log stays empty.
  fs::remove("Game.exe");
  UseDecoy(MILNESTA_DECOY_LOWERCASE);
  ASSERT_TRUE(m_window->SendCommand(kCmdTestPlayAll));
  EXPECT_FALSE(m_play->Running());
  ASSERT_EQ(m_boxes.m_astrTexts.size(), 1u);
  EXPECT_EQ(m_boxes.m_astrTexts[0], QString::fromUtf8(app::kNoGameProgram));
  EXPECT_TRUE(DecoyRuns().empty());
}

}  // namespace
}  // namespace mn::editor
