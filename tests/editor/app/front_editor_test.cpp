// Which editor window is in front: the rules alone, and carried out on the stage window
// and a second editor window with its own tool window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "app/editor_windows.h"
#include "app/front_editor_rules.h"
#include "editor/support/editor_fixture.h"
#include "palette/palette_window.h"
#include "palette/palette_windows.h"
#include "stage/stage_window.h"

namespace mn::editor {
namespace {

using cStep = cFrontEditorRules::cStep;

bool Same(const cStep& a, const cStep& b) {
  return a.m_nHide == b.m_nHide && a.m_nShow == b.m_nShow && a.m_nHideTools == b.m_nHideTools &&
         a.m_nShowTools == b.m_nShowTools && a.m_nFocus == b.m_nFocus;
}

TEST(FrontEditorRules, AnEditorHiddenByAnotherComesBackWhenThatOneCloses) {
  cFrontEditorRules rules;
  rules.Register(kEditorStage);
  EXPECT_EQ(rules.Front(), kEditorStage);
  // The world map opens over the stage and hides it.
  EXPECT_TRUE(Same(rules.Open(kEditorWorldMap, true), {.m_nHide = kEditorStage, .m_nFocus = kEditorWorldMap}));
  EXPECT_EQ(rules.Front(), kEditorWorldMap);
  EXPECT_TRUE(rules.IsHidden(kEditorStage));
  EXPECT_TRUE(Same(rules.Activated(), {.m_nFocus = kEditorWorldMap}));
  // Minimised, its tools hide and the focus has nowhere to go; restored, both come back.
  EXPECT_TRUE(Same(rules.Minimised(kEditorWorldMap), {.m_nHideTools = kEditorWorldMap}));
  EXPECT_TRUE(Same(rules.Activated(), {}));
  EXPECT_TRUE(Same(rules.Restored(kEditorWorldMap), {.m_nShowTools = kEditorWorldMap, .m_nFocus = kEditorWorldMap}));
  // Closing it brings the stage back in front with the focus.
  EXPECT_TRUE(Same(rules.Closed(kEditorWorldMap), {.m_nShow = kEditorStage, .m_nFocus = kEditorStage}));
  EXPECT_EQ(rules.Front(), kEditorStage);
  EXPECT_FALSE(rules.IsHidden(kEditorStage));

  // An editor that opens beside the stage hides nothing; when it closes the stage is in
  // front again.
  EXPECT_TRUE(Same(rules.Open(kEditorDatabase, false), {.m_nFocus = kEditorDatabase}));
  EXPECT_TRUE(Same(rules.Closed(kEditorDatabase), {.m_nFocus = kEditorStage}));
  // An editor destroyed without closing still gives back what it hid.
  rules.Open(kEditorWorldMap, true);
  EXPECT_TRUE(Same(rules.Unregister(kEditorWorldMap), {.m_nShow = kEditorStage, .m_nFocus = kEditorStage}));
  EXPECT_FALSE(rules.IsRegistered(kEditorWorldMap));
  EXPECT_EQ(rules.Front(), kEditorStage);
  EXPECT_TRUE(Same(rules.BringToFront(kEditorStage), {.m_nShowTools = kEditorStage, .m_nFocus = kEditorStage}));
}

// A second editor window with one tool window of its own.
class cOtherEditorLink : public cEditorWindowLink {
 public:
  cOtherEditorLink(QWidget& window, QWidget& tool) : cEditorWindowLink(kEditorWorldMap, window), m_tool(tool) {}
  void ShowToolWindows(bool show) override { m_tool.setVisible(show); }
  void ProjectDataChanged() override { ++m_nReloads; }
  QWidget& m_tool;
  int m_nReloads = 0;
};

using FrontEditorWindows = test::cEditorTest;

TEST_F(FrontEditorWindows, TheStageWindowAndItsToolsGiveWayAndComeBack) {
  ASSERT_TRUE(MakeProject());
  ASSERT_TRUE(StartEditor());
  cStageWindow* stage = Editor().StageWindow();
  auto* palettes = stage->findChild<cPaletteWindows*>();
  ASSERT_NE(palettes, nullptr);
  QApplication::processEvents();
  const auto toolsShown = [&] {
    int shown = 0;
    for (int palette : {model::kPaletteCommon, model::kPaletteStage})
      for (int kind = 0; kind < 3; ++kind) shown += palettes->Window(palette, kind)->isVisible() ? 1 : 0;
    return shown;
  };
  const int tools = toolsShown();
  ASSERT_GT(tools, 0);
  cEditorWindows& windows = cEditorWindows::Instance();
  EXPECT_EQ(windows.FrontEditor(), kEditorStage);

  // Minimising the stage window hides its tool windows; restoring brings them back.
  stage->setWindowState(Qt::WindowMinimized);
  EXPECT_EQ(toolsShown(), 0);
  stage->setWindowState(Qt::WindowNoState);
  EXPECT_EQ(toolsShown(), tools);

  {
    QWidget other;
    QWidget otherTool;
    auto* link = new cOtherEditorLink(other, otherTool);
    other.show();
    otherTool.show();
    windows.Open(kEditorWorldMap, true);
    EXPECT_EQ(windows.FrontEditor(), kEditorWorldMap);
    EXPECT_FALSE(stage->isVisible());
    EXPECT_EQ(toolsShown(), 0);
    other.setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(otherTool.isVisible());
    other.setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(otherTool.isVisible());
    windows.ProjectDataChanged();
    EXPECT_EQ(link->m_nReloads, 1);

    windows.Closed(kEditorWorldMap);
    EXPECT_EQ(windows.FrontEditor(), kEditorStage);
    EXPECT_TRUE(stage->isVisible());
    EXPECT_EQ(toolsShown(), tools);
  }  // the second window goes; the stage stays in front
  EXPECT_EQ(windows.FrontEditor(), kEditorStage);
  EXPECT_EQ(windows.Link(kEditorWorldMap), nullptr);
}

}  // namespace
}  // namespace mn::editor
