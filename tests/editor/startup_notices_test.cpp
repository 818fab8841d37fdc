// The editor's own start-up boxes: one message after a start that replaced files, none
// after a start on a whole project.
#include <gtest/gtest.h>

#include "app/editor_app.h"
#include "app/qt_startup_ui.h"
#include "editor/ui/ui_test_support.h"
#include "support/factory_project.h"
#include "support/test_folder.h"

namespace mn::editor {
namespace {

TEST(StartupNotices, RepairsAreToldInOneBoxOnceTheWindowsAreUp) {
  const std::string garbage(300, '\x5a');
  for (bool damaged : {false, true}) {
    SCOPED_TRACE(damaged);
    mn::test::cTestFolder folder;
    ASSERT_TRUE(mn::test::MakeFactoryProject(true));
    if (damaged) mn::test::WriteFile("data/System.dat", garbage);
    test::cRecordedBoxes boxes;
    cQtStartupUi ui;
    cEditorApp editor;
    ASSERT_TRUE(editor.Initialize(ui));
    EXPECT_TRUE(editor.StageWindow()->isVisible());
    ASSERT_EQ(boxes.m_astrTexts.size(), damaged ? 1u : 0u);
    if (!damaged) continue;
    EXPECT_EQ(boxes.m_astrCaptions[0], QStringLiteral("起動時の修復"));
    EXPECT_TRUE(boxes.m_astrTexts[0].contains(QStringLiteral("data\\System.dat.broken")))
        << boxes.m_astrTexts[0].toStdString();
    EXPECT_EQ(mn::test::ReadFile("data/System.dat.broken"), garbage);
    EXPECT_EQ(mn::test::ReadFile("data/System.dat"), mn::test::ReadFile("default/System.dat"));
  }
}

}  // namespace
}  // namespace mn::editor
