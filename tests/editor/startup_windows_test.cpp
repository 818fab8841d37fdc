#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>

#include "app/editor_app.h"
#include "app/fatal_close.h"
#include "record/checked_container.h"
#include "record/record_file.h"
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
