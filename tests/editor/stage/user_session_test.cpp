// What a user does in one sitting, through the windows only: pick an entry in a palette
// window, paint it on the stage, copy a region, undo and redo, save, close the stage and
// open it again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <memory>

#include "app/editor_app.h"
#include "editor/support/editor_fixture.h"
#include "editor/ui/ui_test_support.h"
#include "palette/palette_window.h"
#include "palette/palette_windows.h"
#include "record/record_file.h"
#include "stage/stage_command_ids.h"
#include "stage/stage_file_commands.h"
#include "stage/stage_view_area.h"
#include "stage/stage_view_widget.h"

namespace mn::editor {
namespace {

using UserSession = test::cEditorTest;

TEST_F(UserSession, PickPaintCopyUndoSaveCloseAndReopen) {
  test::cRecordedBoxes boxes;
  ASSERT_TRUE(MakeProject(".\\data\\stg4\\Default.stg4_513"));
  ASSERT_TRUE(StartEditor());
  cStageWindow& window = *Editor().StageWindow();
  app::cProject& project = Project();
  stage::cStage& stage = project.m_stage;
  window.resize(800, 700);
  QApplication::processEvents();
  window.ViewArea()->ScrollTo(0, 0);
  window.Session().ForceAllLayers(0);
  cStageViewWidget& view = *window.View();
  const auto cell = [&view](int x, int y) {
    return QPoint((x - view.FirstColumn()) * 32 + 16, (y - view.FirstRow()) * 32 + 16);
  };
  const auto blockAt = [&stage](int x, int y) { return stage.Block(stage.CellIndex(x, y)); };

  // Pick common block 3 (brick) in its palette window.
  auto* palettes = window.findChild<cPaletteWindows*>();
  ASSERT_NE(palettes, nullptr);
  cPaletteWindow& blocks = *palettes->Window(model::kPaletteCommon, model::kKindBlock);
  blocks.SetScrollRow(0);
  QTest::mouseClick(&blocks, Qt::LeftButton, {}, blocks.ViewRect().topLeft() + QPoint(3 * 32 + 10, 10));
  ASSERT_EQ(window.Session().Picked().m_nIndex, 3);
  const int brick = project.m_commonPalette.m_listBlocks.At(3).m_nGraphicNo;
  ASSERT_NE(blockAt(1, 1).m_nGraphicNo, brick);
  ASSERT_NE(blockAt(2, 1).m_nGraphicNo, brick);

  // Paint two cells with the pen.
  window.Session().SetPaletteTool(stage::kToolPen);
  QTest::mousePress(&view, Qt::LeftButton, {}, cell(1, 1));
  QTest::mouseMove(&view, cell(2, 1));
  QTest::mouseRelease(&view, Qt::LeftButton, {}, cell(2, 1));
  EXPECT_EQ(blockAt(1, 1).m_nGraphicNo, brick);
  EXPECT_EQ(blockAt(2, 1).m_nGraphicNo, brick);
  EXPECT_EQ(blockAt(1, 1).m_nInheritPalette, model::kPaletteCommon);
  EXPECT_EQ(blockAt(1, 1).m_nInheritData, 3);

  // Copy the two cells with a right drag and stamp the 2 x 1 brush further down.
  QTest::mousePress(&view, Qt::RightButton, {}, cell(1, 1));
  QTest::mouseMove(&view, cell(2, 1));
  QTest::mouseRelease(&view, Qt::RightButton, {}, cell(2, 1));
  EXPECT_EQ(window.Session().Brush().Width(), 2);
  QTest::mouseClick(&view, Qt::LeftButton, {}, cell(5, 3));
  EXPECT_EQ(blockAt(5, 3).m_nGraphicNo, brick);
  EXPECT_EQ(blockAt(6, 3).m_nGraphicNo, brick);

  // Undo the stamp, redo it.
  ASSERT_TRUE(window.SendCommand(kCmdUndo));
  EXPECT_NE(blockAt(5, 3).m_nGraphicNo, brick);
  EXPECT_EQ(blockAt(1, 1).m_nGraphicNo, brick);
  ASSERT_TRUE(window.SendCommand(kCmdRedo));
  EXPECT_EQ(blockAt(6, 3).m_nGraphicNo, brick);

  // Save over the stage file, close the stage, open the file again.
  ASSERT_TRUE(window.SendCommand(kCmdSaveStage));
  EXPECT_FALSE(project.m_document.m_bStageModified);
  ASSERT_TRUE(window.SendCommand(kCmdCloseStage));
  EXPECT_FALSE(project.m_document.m_bStageOpen);
  EXPECT_NE(blockAt(1, 1).m_nGraphicNo, brick);
  window.FileCommands()->m_fnChooseFile = [](const stage::cFileRequest&) {
    return std::optional<std::filesystem::path>(std::filesystem::absolute("data/stg4/Default.stg4_513"));
  };
  ASSERT_TRUE(window.SendCommand(kCmdOpenStage));
  ASSERT_TRUE(project.m_document.m_bStageOpen);
  for (const auto& [x, y] : {std::pair{1, 1}, {2, 1}, {5, 3}, {6, 3}}) {
    EXPECT_EQ(blockAt(x, y).m_nGraphicNo, brick) << x << "," << y;
    EXPECT_EQ(blockAt(x, y).m_nInheritData, 3) << x << "," << y;
  }
  for (const QString& caption : boxes.m_astrCaptions) EXPECT_NE(caption, QStringLiteral("エラー"));
  StopEditor();  // while the boxes are still recorded
}

}  // namespace
}  // namespace mn::editor
