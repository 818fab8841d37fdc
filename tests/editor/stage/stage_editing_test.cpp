// The stage window's editing on the sample project: the tools driven by mouse input on
// the view, undo and redo, region copy and the region keys, the clears, the options,
// scrolling, the status bar and the tool bar.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>
#include <filesystem>
#include <map>
#include <memory>

#include "app/editor_app.h"
#include "editor/support/editor_fixture.h"
#include "entries/entry_editor.h"
#include "ui/property_sheet.h"
#include "editor/ui/ui_test_support.h"
#include "record/record_file.h"
#include "stage/line_tool.h"
#include "stage/stage_command_ids.h"
#include "ui/form_dialog.h"
#include "stage/stage_view_area.h"
#include "stage/stage_view_widget.h"
#include "ui/ask_dialogs.h"
#include "ui/spin_edit.h"

namespace mn::editor {
namespace {

std::shared_ptr<const model::cEdBlock> UniqueBlock(int graphic, const char* name) {
  model::cEdBlock block;
  block.m_nGraphicNo = static_cast<std::int16_t>(graphic);
  block.m_strName = name;
  return std::make_shared<const model::cEdBlock>(block);
}

// The sample project with its last stage open in the stage window, scrolled to the
// top-left corner, with three undo levels.
struct cStageEditing : test::cEditorTest {
  test::cRecordedBoxes m_boxes;
  cStageWindow* m_pWindow = nullptr;
  cStageViewWidget* m_pView = nullptr;

  void SetUp() override {
    ASSERT_TRUE(MakeProject(".\\data\\stg4\\Default.stg4_513"));
    ASSERT_TRUE(StartEditor());
    m_pWindow = m_editor->StageWindow();
    m_pView = m_pWindow->View();
    ASSERT_TRUE(Project().m_document.m_bStageOpen);
    m_pWindow->resize(800, 700);
    QApplication::processEvents();
    m_pWindow->ViewArea()->ScrollTo(0, 0);
    Project().m_stage.m_nUndoLevels = 3;
    Project().m_undo.SetupUndoHistory(Project().m_stage);
    Project().m_document.m_bStageModified = false;
    Session().ForceAllLayers(0);
  }
  stage::cStage& Stage() { return Project().m_stage; }
  cStageSession& Session() { return m_pWindow->Session(); }
  const model::cEdBlock* BlockAt(int x, int y) { return Stage().m_layerBlocks.Shared(Stage().CellIndex(x, y)).get(); }
  // The centre of a cell in view coordinates.
  QPoint Pos(int x, int y) const {
    return QPoint((x - m_pView->FirstColumn()) * 32 + 16, (y - m_pView->FirstRow()) * 32 + 16);
  }
  void Press(Qt::MouseButton button, int x, int y) { QTest::mousePress(m_pView, button, {}, Pos(x, y)); }
  void Move(int x, int y) { QTest::mouseMove(m_pView, Pos(x, y)); }
  void Release(Qt::MouseButton button, int x, int y) { QTest::mouseRelease(m_pView, button, {}, Pos(x, y)); }
  // A 1 x 1 brush of a block no cell holds yet.
  const model::cEdBlock* BrushBlock(int graphic, const char* name) {
    Session().Brush().SetSize(1, 1);
    Session().Brush().Of<model::cEdBlock>() = {UniqueBlock(graphic, name)};
    return Session().Brush().Of<model::cEdBlock>()[0].get();
  }
};

TEST_F(cStageEditing, EachToolPaintsThroughTheMouseAndUndoRedoRestoreTheCells) {
  Stage().m_layerBlocks.ClearAll();
  Session().SetPaletteType(stage::kPaletteTypeBlock);
  const model::cEdBlock* pen = BrushBlock(3, "pen");

  // Pen: the press and every move with the button held stamp; a move without does not.
  Session().SetPaletteTool(stage::kToolPen);
  Press(Qt::LeftButton, 2, 2);
  Move(3, 2);
  Move(4, 3);
  Release(Qt::LeftButton, 4, 3);
  Move(6, 3);
  for (auto [x, y] : {std::pair{2, 2}, {3, 2}, {4, 3}}) EXPECT_EQ(BlockAt(x, y), pen) << x << "," << y;
  EXPECT_EQ(BlockAt(6, 3), nullptr);
  EXPECT_TRUE(Project().m_document.m_bStageModified);
  EXPECT_EQ(Project().m_undo.UndoCount(), 1);

  // Line: nothing until the release, then the walk from the press cell.
  const model::cEdBlock* line = BrushBlock(4, "line");
  Session().SetPaletteTool(stage::kToolLine);
  Press(Qt::LeftButton, 1, 6);
  Move(4, 7);
  EXPECT_TRUE(m_pWindow->Tools().ViewState().m_bDragging);
  EXPECT_EQ(BlockAt(1, 6), nullptr);
  Release(Qt::LeftButton, 7, 8);
  for (auto [x, y] : stage::LineWalk(1, 6, 7, 8)) EXPECT_EQ(BlockAt(x, y), line) << x << "," << y;
  EXPECT_EQ(Project().m_undo.UndoCount(), 2);

  // Rectangle: every cell between the corners, dragged up and left.
  const model::cEdBlock* rectangle = BrushBlock(5, "rectangle");
  Session().SetPaletteTool(stage::kToolRectangle);
  Press(Qt::LeftButton, 12, 4);
  Move(11, 3);
  Release(Qt::LeftButton, 10, 2);
  for (int y = 2; y <= 4; ++y)
    for (int x = 10; x <= 12; ++x) EXPECT_EQ(BlockAt(x, y), rectangle) << x << "," << y;
  EXPECT_EQ(BlockAt(13, 2), nullptr);

  // Fill: the empty cells connected to the clicked one, not the painted ones.
  const model::cEdBlock* fill = BrushBlock(6, "fill");
  Session().SetPaletteTool(stage::kToolFill);
  Press(Qt::LeftButton, 0, 0);
  Release(Qt::LeftButton, 0, 0);
  EXPECT_EQ(BlockAt(0, 0), fill);
  EXPECT_EQ(BlockAt(Stage().m_nWidth - 1, Stage().m_nHeight - 1), fill);
  EXPECT_EQ(BlockAt(2, 2), pen);
  EXPECT_EQ(BlockAt(11, 3), rectangle);

  // Undo through the command goes back one tool at a time; redo comes forward again.
  ASSERT_TRUE(m_pWindow->SendCommand(kCmdUndo));
  EXPECT_EQ(BlockAt(0, 0), nullptr);
  EXPECT_EQ(BlockAt(11, 3), rectangle);
  ASSERT_TRUE(m_pWindow->SendCommand(kCmdUndoKey));
  EXPECT_EQ(BlockAt(11, 3), nullptr);
  EXPECT_EQ(BlockAt(1, 6), line);
  ASSERT_TRUE(m_pWindow->SendCommand(kCmdRedo));
  EXPECT_EQ(BlockAt(11, 3), rectangle);
  EXPECT_EQ(BlockAt(0, 0), nullptr);
  ASSERT_TRUE(m_pWindow->SendCommand(kCmdRedoKey));
  EXPECT_EQ(BlockAt(0, 0), fill);

  // Without an open stage there is nothing to undo, and the mouse does nothing.
  Project().m_document.m_bStageOpen = false;
  EXPECT_FALSE(m_pWindow->SendCommand(kCmdUndo));
  Session().SetPaletteTool(stage::kToolPen);
  Press(Qt::LeftButton, 20, 1);
  Release(Qt::LeftButton, 20, 1);
  EXPECT_EQ(BlockAt(20, 1), fill);
}

TEST_F(cStageEditing, RightDragCopiesTheRegionIntoTheBrushAndDCutsIt) {
  Session().ForceAllLayers(1);
  Stage().m_layerBlocks.Set(Stage().CellIndex(2, 2), UniqueBlock(7, "corner"));
  Press(Qt::RightButton, 2, 2);
  EXPECT_EQ(Session().Tool(), stage::kToolRegion);
  Move(4, 3);
  // The brush size follows the dragged region.
  EXPECT_EQ(Session().Brush().Width(), 3);
  EXPECT_EQ(Session().Brush().Height(), 2);
  Release(Qt::RightButton, 4, 3);
  EXPECT_EQ(Session().Tool(), stage::kToolPen);
  EXPECT_EQ(Session().Brush().Width(), 3);
  EXPECT_EQ(Session().Brush().Height(), 2);
  EXPECT_EQ(Session().Brush().Of<model::cEdBlock>().size(), 6u);
  EXPECT_EQ(Session().Brush().Of<model::cEdChara>().size(), 6u);
  EXPECT_EQ(Session().Brush().Of<model::cEdItem>().size(), 6u);
  EXPECT_EQ(Session().Brush().Of<model::cEdBlock>()[0].get(), BlockAt(2, 2));

  // D while the right button holds a region: cut into the brush, and the release that
  // follows keeps the cut cells in the brush.
  const model::cEdBlock* corner = BlockAt(2, 2);
  Session().ForceAllLayers(0);
  Press(Qt::RightButton, 2, 2);
  Move(3, 2);
  QTest::keyClick(m_pView, Qt::Key_D);
  EXPECT_EQ(BlockAt(2, 2), nullptr);
  EXPECT_EQ(Session().Tool(), stage::kToolPen);
  Release(Qt::RightButton, 3, 2);
  ASSERT_EQ(Session().Brush().Width(), 2);
  EXPECT_EQ(Session().Brush().Of<model::cEdBlock>()[0].get(), corner);
  ASSERT_TRUE(m_pWindow->SendCommand(kCmdUndo));
  EXPECT_EQ(BlockAt(2, 2), corner);
}

TEST_F(cStageEditing, ClearCommandsAskFirstAndClearOnlyOnYes) {
  Stage().m_layerBlocks.Set(Stage().CellIndex(1, 1), UniqueBlock(2, "kept"));
  const int charas = Stage().m_layerCharas.CountSet();
  m_boxes.m_bAnswer = false;
  ASSERT_TRUE(m_pWindow->SendCommand(kCmdClearBlocks));
  ASSERT_EQ(m_boxes.m_astrTexts.size(), 1u);
  EXPECT_EQ(m_boxes.m_astrTexts[0], QStringLiteral("全てのブロックをクリアしますか？"));
  EXPECT_EQ(m_boxes.m_astrCaptions[0], QStringLiteral("データクリアの確認"));
  EXPECT_TRUE(Stage().m_layerBlocks.AnySet());
  EXPECT_FALSE(Project().m_document.m_bStageModified);

  m_boxes.m_bAnswer = true;
  ASSERT_TRUE(m_pWindow->SendCommand(kCmdClearBlocks));
  EXPECT_FALSE(Stage().m_layerBlocks.AnySet());
  EXPECT_EQ(Stage().m_layerCharas.CountSet(), charas);
  EXPECT_TRUE(Project().m_document.m_bStageModified);
  ASSERT_TRUE(m_pWindow->SendCommand(kCmdUndo));
  EXPECT_NE(BlockAt(1, 1), nullptr);
  ASSERT_TRUE(m_pWindow->SendCommand(kCmdClearAll));
  EXPECT_EQ(m_boxes.m_astrTexts.back(), QStringLiteral("全ての配置データ（ブロック・キャラ・アイテム）をクリアしますか？"));
  EXPECT_FALSE(Stage().m_layerBlocks.AnySet() || Stage().m_layerCharas.AnySet() || Stage().m_layerItems.AnySet());
}

TEST_F(cStageEditing, TheEditToolEditsACopyOfThePlacedEntryInItsCellOnly) {
  const auto shared = UniqueBlock(2, "shared");
  Stage().m_layerBlocks.Set(Stage().CellIndex(3, 1), shared);
  Stage().m_layerBlocks.Set(Stage().CellIndex(4, 1), shared);
  Stage().m_layerCharas.Clear(Stage().CellIndex(3, 1));
  Stage().m_layerItems.Clear(Stage().CellIndex(3, 1));
  Stage().m_layerBlocks.Clear(Stage().CellIndex(5, 1));
  Stage().m_layerCharas.Clear(Stage().CellIndex(5, 1));
  Stage().m_layerItems.Clear(Stage().CellIndex(5, 1));
  int edits = 0;
  // The block editor that comes up is given a new name and closed with OK.
  const auto rename = [this, &edits] {
    QTimer::singleShot(0, m_pWindow, [&edits] {
      cEntryEditor* editor = cEntryEditor::Of(QApplication::activeModalWidget());
      ASSERT_NE(editor, nullptr);
      ++edits;
      EXPECT_EQ(editor->Subject().m_nKind, stage::kPaletteTypeBlock);
      cFieldForm* form = editor->FormWith("m_strName");
      auto* name = qobject_cast<QLineEdit*>(form->Widgets(form->IndexOf("m_strName")).m_pMain);
      name->setText(QStringLiteral("edited"));
      emit name->textEdited(name->text());
      editor->Sheet().Sheet().accept();
    });
  };
  Session().SetPaletteType(stage::kPaletteTypeItem);  // the empty item cell falls back to the block
  Session().SetPaletteTool(stage::kToolEdit);
  rename();
  Press(Qt::LeftButton, 3, 1);
  Release(Qt::LeftButton, 3, 1);
  EXPECT_EQ(edits, 1);
  EXPECT_EQ(Session().PaletteType(), stage::kPaletteTypeBlock);
  EXPECT_EQ(BlockAt(3, 1)->m_strName, "edited");
  EXPECT_EQ(BlockAt(4, 1)->m_strName, "shared");
  EXPECT_EQ(shared->m_strName, "shared");
  ASSERT_TRUE(m_pWindow->SendCommand(kCmdUndo));
  EXPECT_EQ(BlockAt(3, 1), shared.get());

  // An empty cell opens nothing, yet the press marks the stage modified.
  Project().m_document.m_bStageModified = false;
  QApplication::processEvents();
  Press(Qt::LeftButton, 5, 1);
  Release(Qt::LeftButton, 5, 1);
  EXPECT_EQ(edits, 1);
  EXPECT_TRUE(Project().m_document.m_bStageModified);
  // A right double-click edits in any tool.
  Session().SetPaletteTool(stage::kToolPen);
  rename();
  QTest::mouseDClick(m_pView, Qt::RightButton, {}, Pos(4, 1));
  EXPECT_EQ(edits, 2);
  EXPECT_EQ(BlockAt(4, 1)->m_strName, "edited");
}

TEST_F(cStageEditing, StatusBarWheelAndInitialViewFollowTheStage) {
  m_pWindow->ViewArea()->ScrollTo(1, 0);
  Move(5, 3);
  EXPECT_EQ(m_pWindow->statusBar()->currentMessage(), QStringLiteral("座標 (5,3)"));
  QTest::mouseMove(m_pView, QPoint(40, 70));  // view cell (1, 2) seen from column 1
  EXPECT_EQ(m_pWindow->statusBar()->currentMessage(), QStringLiteral("座標 (2,2)"));

  stage::cStage& stage = Stage();
  stage.SetSize(100, 60, 0, 0);
  stage.m_layerCharas.ClearAll();  // the sample's own hero
  model::cEdChara hero;
  hero.m_nGraphicNo = 1;
  hero.m_nControl = 0;
  stage.m_layerCharas.SetCopy(stage.CellIndex(50, 40), hero);
  Session().StageReplaced();
  EXPECT_EQ(m_pView->FirstColumn(), 40);
  EXPECT_EQ(m_pView->FirstRow(), 33);

  struct Case {
    int direction, delta;
    int column, row;
  };
  const Case cases[] = {
      {0, 240, 38, 33},  // two notches back, to the left
      {0, -360, 39, 33},  // any negative delta is one step
      {1, 120, 39, 32},
      {1, 60, 39, 32},   // less than a notch
      {1, -120, 39, 33},
  };
  for (const Case& c : cases) {
    stage.m_nWheelDirection = c.direction;
    QWheelEvent wheel(QPointF(10, 10), m_pView->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, c.delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_pView, &wheel);
    EXPECT_EQ(m_pView->FirstColumn(), c.column) << c.delta;
    EXPECT_EQ(m_pView->FirstRow(), c.row) << c.delta;
    // The mouse rests over the view's first cell: the coordinates follow the scroll.
    EXPECT_EQ(m_pWindow->statusBar()->currentMessage(), QStringLiteral("座標 (%1,%2)").arg(c.column).arg(c.row));
  }

  // The scroll keys: arrows a cell, Page Up / Down a vertical page, Home / End a
  // horizontal page.
  {
    const int column = m_pView->FirstColumn(), row = m_pView->FirstRow();
    const int columns = m_pView->width() / 32, rows = m_pView->height() / 32;
    const struct {
      Qt::Key key;
      int column, row;
    } keys[] = {{Qt::Key_Right, column + 1, row}, {Qt::Key_Down, column + 1, row + 1},
                {Qt::Key_Left, column, row + 1},  {Qt::Key_Up, column, row},
                {Qt::Key_PageUp, column, row - rows}, {Qt::Key_End, column + columns, row - rows},
                {Qt::Key_Home, column, row - rows},   {Qt::Key_PageDown, column, row}};
    for (const auto& k : keys) {
      QTest::keyClick(m_pWindow, k.key);
      EXPECT_EQ(m_pView->FirstColumn(), k.column) << k.key;
      EXPECT_EQ(m_pView->FirstRow(), k.row) << k.key;
    }
  }
  // A drag more than 32 pixels beyond the left edge scrolls one column per mouse
  // message; the released line ends at the cell under the mouse.
  Session().SetPaletteTool(stage::kToolLine);
  const int column = m_pView->FirstColumn();
  QTest::mousePress(m_pView, Qt::LeftButton, {}, QPoint(100, 100));
  QTest::mouseMove(m_pView, QPoint(-40, 100));
  EXPECT_EQ(m_pView->FirstColumn(), column - 1);
  QTest::mouseMove(m_pView, QPoint(-40, 100));
  EXPECT_EQ(m_pView->FirstColumn(), column - 2);
  QTest::mouseRelease(m_pView, Qt::LeftButton, {}, QPoint(-40, 100));
  EXPECT_FALSE(m_pWindow->Tools().Dragging());
  EXPECT_EQ(m_pWindow->statusBar()->currentMessage(),
            QStringLiteral("座標 (%1,%2)").arg(column - 4).arg(m_pView->FirstRow() + 3));
  // The bars end at the stage's last whole view.
  EXPECT_EQ(m_pWindow->ViewArea()->ScrollBar(Qt::Horizontal)->maximum(), 100 - m_pView->width() / 32);

  // A stage smaller than the view: past its last cell the bar names no cell.
  stage.SetSize(8, 6, 0, 0);
  Session().StageReplaced();
  ASSERT_GT(m_pView->width(), 9 * 32);
  ASSERT_GT(m_pView->height(), 7 * 32);
  Move(7, 5);
  EXPECT_EQ(m_pWindow->statusBar()->currentMessage(), QStringLiteral("座標 (7,5)"));
  Move(8, 5);
  EXPECT_EQ(m_pWindow->statusBar()->currentMessage(), QString());
  Move(7, 6);
  EXPECT_EQ(m_pWindow->statusBar()->currentMessage(), QString());
}

TEST_F(cStageEditing, TheRenderedViewHasTheGuidesAndTheGrid) {
  m_pView->resize(640, 480);
  m_pView->Compose();
  const media::cSurface& shown = m_pView->Composed();
  for (int y : {5, 100, 470}) {
    EXPECT_EQ(shown.ColourAt(304, y), media::Rgb(255, 64, 32)) << y;
    EXPECT_EQ(shown.ColourAt(336, y), media::Rgb(255, 64, 32)) << y;
  }
  EXPECT_EQ(shown.ColourAt(100, 224), media::Rgb(255, 64, 32));
  EXPECT_EQ(shown.ColourAt(100, 256), media::Rgb(255, 64, 32));
  for (int x : {0, 32, 288, 352, 608}) EXPECT_EQ(shown.ColourAt(x, 100), media::kWhite) << x;
  for (int y : {0, 32, 192, 288}) EXPECT_EQ(shown.ColourAt(100, y), media::kWhite) << y;
  EXPECT_EQ(shown.ColourAt(639, 100), media::kWhite);  // the closing lines
  EXPECT_EQ(shown.ColourAt(100, 479), media::kWhite);
}

// Opens the options dialog through its command and answers it.
void AnswerOptions(cStageWindow& window, int levels, int direction) {
  QTimer::singleShot(0, &window, [levels, direction] {
    auto* dialog = dynamic_cast<cFormDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* spin = static_cast<cSpinEdit*>(dialog->Form().Widgets(0).m_pMain);
    spin->Edit()->clear();
    QTest::keyClicks(spin->Edit(), QString::number(levels));
    auto* combo = static_cast<QComboBox*>(dialog->Form().Widgets(1).m_pMain);
    combo->setCurrentIndex(direction);
    emit combo->activated(direction);
    dialog->RunCommand(kAskOk);
  });
  ASSERT_TRUE(window.SendCommand(kCmdStageOptions));
}

TEST_F(cStageEditing, StageOptionsChangeTheLevelsAndTheWheelUnlessMemoryIsShort) {
  Session().SetPaletteTool(stage::kToolPen);
  Press(Qt::LeftButton, 1, 1);
  Release(Qt::LeftButton, 1, 1);
  ASSERT_EQ(Project().m_undo.UndoCount(), 1);
  Project().m_document.m_bStageModified = false;
  AnswerOptions(*m_pWindow, 5, 1);
  EXPECT_EQ(Stage().m_nUndoLevels, 5);
  EXPECT_EQ(Project().m_undo.Levels(), 5);
  EXPECT_EQ(Project().m_undo.UndoCount(), 0);  // the history starts again
  EXPECT_EQ(Stage().m_nWheelDirection, 1);
  EXPECT_TRUE(Project().m_document.m_bStageModified);
  EXPECT_TRUE(m_boxes.m_astrTexts.empty());

  // Raising the levels needs memory for two snapshots per added level.
  Project().m_undo = stage::cUndoHistory([] { return 0.0; });
  AnswerOptions(*m_pWindow, 9, 0);
  EXPECT_EQ(Stage().m_nUndoLevels, 5);
  ASSERT_EQ(m_boxes.m_astrTexts.size(), 1u);
  EXPECT_EQ(m_boxes.m_astrTexts[0], QStringLiteral("メモリ不足により、「元に戻せる回数」が変更できませんでした！"));
}

TEST_F(cStageEditing, ToolBarButtonsSendTheirCommandsAndFollowThePaletteType) {
  auto* bar = m_pWindow->findChild<QToolBar*>(QStringLiteral("StageToolBar"));
  ASSERT_NE(bar, nullptr);
  QApplication::processEvents();
  std::map<QString, QAction*> byText;
  for (QAction* action : bar->actions())
    if (!action->isSeparator()) byText[action->text()] = action;
  for (const char* text : {"新規作成", "開く", "上書き保存", "元に戻す", "やり直し", "ブロックパレット", "キャラパレット",
                           "アイテムパレット", "テストプレイ", "ゲーム全体のテストプレイ"})
    ASSERT_EQ(byText.count(QString::fromUtf8(text)), 1u) << text;
  // The palette and test-play images are cut from their strips.
  for (const char* text : {"ブロックパレット", "アイテムパレット", "ゲーム全体のテストプレイ"})
    EXPECT_FALSE(byText[QString::fromUtf8(text)]->icon().isNull()) << text;
  EXPECT_TRUE(byText[QStringLiteral("元に戻す")]->isEnabled());

  byText[QStringLiteral("キャラパレット")]->trigger();
  EXPECT_EQ(Session().PaletteType(), stage::kPaletteTypeChara);
  QTest::keyClick(m_pView, Qt::Key_Space);
  EXPECT_EQ(Session().PaletteType(), stage::kPaletteTypeItem);
  EXPECT_TRUE(byText[QStringLiteral("アイテムパレット")]->isChecked());
  EXPECT_FALSE(byText[QStringLiteral("キャラパレット")]->isChecked());
  QTest::keyClick(m_pView, Qt::Key_Space);
  EXPECT_EQ(Session().PaletteType(), stage::kPaletteTypeBlock);
  EXPECT_TRUE(byText[QStringLiteral("ブロックパレット")]->isChecked());
  // Undo and redo need an open stage.
  Project().m_document.m_bStageOpen = false;
  Session().DocumentChanged();
  EXPECT_FALSE(byText[QStringLiteral("元に戻す")]->isEnabled());
}

}  // namespace
}  // namespace mn::editor
