#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "app/editor_app.h"
#include "base/fatal_close.h"
#include "record/checked_container.h"
#include "record/record_file.h"
#include "stage/stage_view_widget.h"
#include "support/factory_project.h"
#include "support/test_folder.h"

namespace mn::editor {
namespace {

class cYesUi : public app::cStartupUi {
 public:
  bool AskYesNo(const std::string&, const std::string&) override { return true; }
  void ShowError(const std::string& text) override { m_errors.push_back(text); }
  std::vector<std::string> m_errors;
};

TEST(StartupWindows, HiddenMainWindowAndStageWindowComeUpAndCloseInOrder) {
  test::cTestFolder folder;
  ASSERT_TRUE(test::MakeFactoryProject(true));
  cYesUi ui;
  {
    cEditorApp editor;
    ASSERT_TRUE(editor.Initialize(ui));
    ASSERT_NE(editor.MainWindow(), nullptr);
    EXPECT_EQ(editor.MainWindow()->windowTitle(), QStringLiteral("ミルネスタ"));
    EXPECT_FALSE(editor.MainWindow()->isVisible());
    ASSERT_NE(editor.StageWindow(), nullptr);
    EXPECT_TRUE(editor.StageWindow()->isVisible());
    EXPECT_EQ(editor.StageWindow()->windowTitle(), QStringLiteral("ミルネスタ"));
    // Nothing animates: the idle loop waits for events and uses no processor time.
    EXPECT_FALSE(editor.IdleLoop().Running());

    QSignalSpy closing(editor.MainWindow(), &cMainWindow::Closing);
    editor.StageWindow()->move(40, 30);
    editor.StageWindow()->close();
    EXPECT_TRUE(closing.wait(2000));
    editor.Shutdown();
  }
  app::cEditConfig config;
  ASSERT_TRUE(record::LoadRecord(config, app::kEditConfigPath));
  EXPECT_EQ(config.m_aPlacements[app::kPlaceStage].m_nStored, 1);
  EXPECT_TRUE(ui.m_errors.empty());
}

TEST(StartupWindows, TheStageWindowShowsTheLastStage) {
  test::cTestFolder folder;
  ASSERT_TRUE(test::MakeFactoryProject(true, ".\\data\\stg4\\Default.stg4_513"));
  cYesUi ui;
  cEditorApp editor;
  ASSERT_TRUE(editor.Initialize(ui));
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

TEST(StartupWindows, BadIndexClosesTheMainWindow) {
  test::cTestFolder folder;
  ASSERT_TRUE(test::MakeFactoryProject(true));
  cYesUi ui;
  cEditorApp editor;
  ASSERT_TRUE(editor.Initialize(ui));
  QSignalSpy closing(editor.MainWindow(), &cMainWindow::Closing);
  record::cCheckedVector<int> values = {1, 2};
  EXPECT_EQ(values.At(5), 1);
  EXPECT_TRUE(closing.wait(2000));
}

TEST(StartupWindows, AFatalCloseEndsTheLoopWithToolWindowsOpenAndStoresTheirPlacements) {
  test::cTestFolder folder;
  ASSERT_TRUE(test::MakeFactoryProject(true));
  cYesUi ui;
  cEditorApp editor;
  ASSERT_TRUE(editor.Initialize(ui));
  // The palette windows of the sample project are showing: closing the main window
  // must still end the main loop (a refused close of any window would keep it going).
  QTimer::singleShot(0, [&editor] { editor.MainWindow()->RequestClose(); });
  QTimer::singleShot(5000, [] { QCoreApplication::exit(7); });
  EXPECT_EQ(QCoreApplication::exec(), 0);
  editor.Shutdown();
  app::cEditConfig config;
  ASSERT_TRUE(record::LoadRecord(config, app::kEditConfigPath));
  EXPECT_EQ(config.m_aPlacements[app::kPlaceStage].m_nStored, 1);
  EXPECT_EQ(config.m_aPlacements[app::kPlaceCommonBlock].m_nStored, 1);
}

TEST(StartupWindows, IdleLoopRunsOnlyWhileSomethingAnimates) {
  cIdleLoop loop;
  int frames = 0;
  loop.AddStep([&frames] { ++frames; });
  int source = 0;
  loop.SetAnimating(&source, true);
  EXPECT_TRUE(loop.Running());
  QTest::qWait(200);
  EXPECT_GT(frames, 3);
  loop.SetAnimating(&source, false);
  EXPECT_FALSE(loop.Running());
  const int stopped = frames;
  QTest::qWait(100);
  EXPECT_EQ(frames, stopped);
}

}  // namespace
}  // namespace mn::editor
