#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "app/editor_app.h"
#include "app/ui_font.h"
#include "base/fatal_close.h"
#include "editor/support/editor_fixture.h"
#include "record/checked_container.h"
#include "record/record_file.h"
#include "stage/stage_view_widget.h"

namespace mn::editor {
namespace {

using StartupWindows = test::cEditorTest;

TEST_F(StartupWindows, HiddenMainWindowAndStageWindowComeUpAndCloseInOrder) {
  ASSERT_TRUE(MakeProject());
  ASSERT_TRUE(StartEditor());
  cEditorApp& editor = Editor();
  ASSERT_NE(editor.MainWindow(), nullptr);
  EXPECT_EQ(editor.MainWindow()->windowTitle(), QStringLiteral("ミルネスタ"));
  EXPECT_FALSE(editor.MainWindow()->isVisible());
  ASSERT_NE(editor.StageWindow(), nullptr);
  EXPECT_TRUE(editor.StageWindow()->isVisible());
  EXPECT_EQ(editor.StageWindow()->windowTitle(), QStringLiteral("ミルネスタ"));
  // Nothing animates: the idle loop waits for events and uses no processor time.
  EXPECT_FALSE(editor.IdleLoop().Running());
  // Every window draws in the one Japanese face the set-up installs, kana included.
  ASSERT_FALSE(InstalledUiFontFamily().isEmpty());
  EXPECT_EQ(QApplication::font().family(), InstalledUiFontFamily());
  EXPECT_EQ(editor.StageWindow()->font().family(), InstalledUiFontFamily());
  const QFontInfo used(editor.StageWindow()->font());
  EXPECT_EQ(used.family(), InstalledUiFontFamily());

  QSignalSpy closing(editor.MainWindow(), &cMainWindow::Closing);
  editor.StageWindow()->move(40, 30);
  editor.StageWindow()->close();
  EXPECT_TRUE(closing.wait(2000));
  StopEditor();
  app::cEditConfig config;
  ASSERT_TRUE(record::LoadRecord(config, app::kEditConfigPath));
  EXPECT_EQ(config.m_aPlacements[app::kPlaceStage].m_nStored, 1);
}

TEST_F(StartupWindows, AnUnreadableImageIsReportedAndEndsStartUp) {
  ASSERT_TRUE(MakeProject());
  std::filesystem::remove("bmp/Mark.bmp");
  m_ui.ExpectError("bmp\\Mark.bmp が読み込めません！");
  m_ui.ExpectError(app::kProjectLoadFailed);
  EXPECT_FALSE(StartEditor());
}

TEST_F(StartupWindows, TheStageWindowShowsTheLastStage) {
  ASSERT_TRUE(MakeProject(".\\data\\stg4\\Default.stg4_513"));
  ASSERT_TRUE(StartEditor());
  cEditorApp& editor = Editor();
  EXPECT_EQ(editor.StageWindow()->windowTitle(), QStringLiteral("ミルネスタ  .\\data\\stg4\\Default.stg4_513"));
  auto* view = editor.StageWindow()->findChild<cStageViewWidget*>();
  ASSERT_NE(view, nullptr);
  view->resize(640, 480);
  view->Compose();
  const media::cSurface& shown = view->Composed();
  ASSERT_EQ(shown.Width(), 640);
  // The centre guides of the game screen and, somewhere, the stage's own pictures.
  EXPECT_EQ(shown.ColourAt(304, 100), media::Rgb(255, 64, 32));
  EXPECT_EQ(shown.ColourAt(336, 100), media::Rgb(255, 64, 32));
  int coloured = 0;
  for (int y = 0; y < 480; y += 3)
    for (int x = 0; x < 640; x += 3) {
      const media::cColour c = shown.ColourAt(x, y);
      if (!(c == media::Rgb(0, 0, 0)) && !(c == media::Rgb(255, 255, 255)) && !(c == media::Rgb(255, 64, 32)))
        ++coloured;
    }
  EXPECT_GT(coloured, 1000);
}

TEST_F(StartupWindows, BadIndexClosesTheMainWindow) {
  ASSERT_TRUE(MakeProject());
  ASSERT_TRUE(StartEditor());
  cEditorApp& editor = Editor();
  QSignalSpy closing(editor.MainWindow(), &cMainWindow::Closing);
  record::cCheckedVector<int> values = {1, 2};
  EXPECT_EQ(values.At(5), 1);
  EXPECT_TRUE(closing.wait(2000));
}

TEST_F(StartupWindows, AFatalCloseEndsTheLoopWithToolWindowsOpenAndStoresTheirPlacements) {
  ASSERT_TRUE(MakeProject());
  ASSERT_TRUE(StartEditor());
  cEditorApp& editor = Editor();
  // The palette windows of the sample project are showing: closing the main window
  // must still end the main loop (a refused close of any window would keep it going).
  QTimer::singleShot(0, [&editor] { editor.MainWindow()->RequestClose(); });
  QTimer::singleShot(5000, [] { QCoreApplication::exit(7); });
  EXPECT_EQ(QCoreApplication::exec(), 0);
  StopEditor();
  app::cEditConfig config;
  ASSERT_TRUE(record::LoadRecord(config, app::kEditConfigPath));
  EXPECT_EQ(config.m_aPlacements[app::kPlaceStage].m_nStored, 1);
  EXPECT_EQ(config.m_aPlacements[app::kPlaceCommonBlock].m_nStored, 1);
}

TEST(IdleLoop, TheTimerRunsFramesOnlyWhileSomethingAnimates) {
  std::int64_t now = 0;
  cIdleLoop loop([&now] { return now; });
  int frames = 0;
  // Each frame moves the test clock on by one frame, so every tick of the timer is one.
  loop.AddStep([&] {
    ++frames;
    now += 16;
  });
  EXPECT_FALSE(loop.Running());
  int source = 0;
  loop.SetAnimating(&source, true);
  EXPECT_TRUE(loop.Running());
  EXPECT_TRUE(QTest::qWaitFor([&frames] { return frames >= 3; }, 10000));
  loop.SetAnimating(&source, false);
  EXPECT_FALSE(loop.Running());
  const int stopped = frames;
  QCoreApplication::processEvents();
  EXPECT_EQ(frames, stopped);
}

TEST(IdleLoop, TicksBecomeFramesSixtyTimesASecondOfTheClock) {
  std::int64_t now = 1000;
  cIdleLoop loop([&now] { return now; });
  std::vector<std::int64_t> frames;
  loop.AddStep([&] { frames.push_back(now); });
  for (; now < 2100; ++now) loop.Tick();
  ASSERT_FALSE(frames.empty());
  EXPECT_EQ(frames[0], 1000);
  EXPECT_EQ(frames[1], 1016);
  EXPECT_EQ(frames.size(), 69u);  // 1000, 1016, ..., 2088
  EXPECT_EQ(loop.FrameNumber(), 69);
  EXPECT_EQ(loop.Fps(), 63);      // the frames of the whole second that ended at 2008
}

}  // namespace
}  // namespace mn::editor
