/*
 * cWaitWindow becomes Current while it exists and takes the given title. Keys typed at another
 * widget while it is up are discarded, except between Pause and Resume, and Current is cleared
 * once it is gone.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "ui/wait_window.h"

namespace mn::editor {
namespace {

TEST(WaitWindow, InputWhileItIsUpIsThrownAwayNotQueued) {
  QLineEdit edit;
  edit.show();
  {
    cWaitWindow wait(&edit, "ステージを読み込んでいます...", "ステージの読み込み");
    EXPECT_EQ(cWaitWindow::Current(), &wait);
    EXPECT_EQ(wait.windowTitle(), QStringLiteral("ステージの読み込み"));
    QTest::keyClicks(&edit, "lost");
    // A file dialog in between gets the input.
    wait.Pause();
    QTest::keyClicks(&edit, "x");
    wait.Resume();
    QTest::keyClicks(&edit, "lost");
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(cWaitWindow::Current(), nullptr);
  QTest::keyClicks(&edit, "y");
  EXPECT_EQ(edit.text(), QStringLiteral("xy"));
}

}  // namespace
}  // namespace mn::editor
