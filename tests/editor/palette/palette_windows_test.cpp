#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMenu>
#include <QWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "app/editor_app.h"
#include "model/palette/palette_inheritance.h"
#include "palette/group_info_window.h"
#include "palette/palette_command_ids.h"
#include "palette/palette_window.h"
#include "palette/palette_windows.h"
#include "palette/range_dialog.h"
#include "stage/stage_command_ids.h"
#include "editor/support/editor_fixture.h"
#include "editor/ui/ui_test_support.h"
#include "stage/palette_picture.h"
#include "text/cp932.h"
#include "ui/ask_dialogs.h"
#include "ui/beeper.h"
#include "ui/window_manager.h"

namespace mn::editor {
namespace {

using model::kPaletteCommon;
using model::kPaletteStage;

// The editor started on the sample project, with its stage window and tool windows.
class PaletteWindows : public test::cEditorTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(MakeProject());
    ASSERT_TRUE(StartEditor());
    m_pStage = m_editor->StageWindow();
    m_pWindows = m_pStage->findChild<cPaletteWindows*>();
    ASSERT_NE(m_pWindows, nullptr);
    m_pWindows->SetBeeper(&m_beeper);
  }
  cPaletteWindow& Window(int palette, int kind) { return *m_pWindows->Window(palette, kind); }
  model::cEntryList<model::cEdBlock>& CommonBlocks() { return Project().m_commonPalette.m_listBlocks; }
  // Gives the common block list count usable entries named "b1", "b2", ..., entry i
  // showing block picture i (so that a wrong cell shows the wrong picture).
  void NameCommonBlocks(int count) {
    auto& list = CommonBlocks();
    const model::cEdBlock sample = list[1];
    list.resize(static_cast<std::size_t>(count + 1), sample);
    for (int i = 1; i <= count; ++i) {
      model::cEdBlock& entry = list[static_cast<std::size_t>(i)];
      entry.m_strName = "b" + std::to_string(i);
      entry.m_nGraphicKind = model::kGraphicBlock;
      entry.m_nGraphicNo = static_cast<std::int16_t>(i);
    }
    m_pWindows->RefreshAll();
  }
  // Copies entry from of window from and pastes it over entry to of window to.
  void CopyPaste(cPaletteWindow& from, int fromIndex, cPaletteWindow& to, int toIndex) {
    from.SetSelected(fromIndex);
    ASSERT_TRUE(from.SendCommand(kPalCmdCopy));
    to.SetSelected(toIndex);
    ASSERT_TRUE(to.SendCommand(kPalCmdPaste));
  }
  std::vector<std::string> CommonBlockNames() {
    std::vector<std::string> names;
    for (std::size_t i = 1; i < CommonBlocks().size(); ++i) names.push_back(CommonBlocks()[i].m_strName);
    return names;
  }

  cStageWindow* m_pStage = nullptr;
  cPaletteWindows* m_pWindows = nullptr;
  cCountingBeeper m_beeper;
};

TEST_F(PaletteWindows, PictureShowsEachBlockInItsCellAndFramesThePickedEntry) {
  cPaletteWindow& window = Window(kPaletteCommon, model::kKindBlock);
  NameCommonBlocks(44);
  // Three rows show, so that the list scrolls.
  window.resize(window.width(), window.height() - window.ViewRect().height() + 96);
  ASSERT_TRUE(m_pStage->Session().PickEntry(kPaletteCommon, model::kKindBlock, 11));
  const media::cSurface& sheet = Project().m_images->m_aSurfaces[media::kImageBlock];

  for (int scroll : {0, 1}) {
    window.SetScrollRow(scroll);
    ASSERT_EQ(window.ScrollRow(), scroll);
    const media::cSurface& picture = window.Compose();
    ASSERT_EQ(picture.Height(), 96);
    for (int index : {1, 7, 9, 12, 20}) {
      const int x = (index % 8) * 32, y = (index / 8 - scroll) * 32;
      if (y < 0) continue;
      const int sx = 32 * (index / 15), sy = 32 * (index % 15);
      int differing = 0;
      for (int dy = 4; dy < 28; ++dy)
        for (int dx = 4; dx < 28; ++dx)
          if (!(picture.ColourAt(x + dx, y + dy) == sheet.ColourAt(sx + dx, sy + dy))) ++differing;
      EXPECT_EQ(differing, 0) << "entry " << index << " scroll " << scroll;
    }
    // Entry 0 is empty: its cell stays black.
    if (scroll == 0) {
      EXPECT_EQ(picture.ColourAt(16, 16), media::Rgb(0, 0, 0));
    }
    // Entry 11 (column 3, row 1) has the solid 2-dot white frame on every side.
    const int fx = 3 * 32, fy = (1 - scroll) * 32;
    const media::cColour white = media::Rgb(255, 255, 255);
    for (const auto& [px, py] : std::vector<std::pair<int, int>>{{fx, fy + 16},      {fx + 1, fy + 16},
                                                                 {fx + 31, fy + 16}, {fx + 30, fy + 16},
                                                                 {fx + 16, fy},      {fx + 16, fy + 1},
                                                                 {fx + 16, fy + 31}, {fx + 16, fy + 30}})
      EXPECT_EQ(picture.ColourAt(px, py), white) << px << "," << py;
  }
  // Beyond the list nothing is drawn.
  window.SetScrollRow(3);
  ASSERT_EQ(window.ScrollRow(), 3);
  const media::cSurface& picture = window.Compose();
  EXPECT_EQ(picture.ColourAt(5 * 32 + 16, 2 * 32 + 16), media::Rgb(0, 0, 0));  // entry 45
}

TEST_F(PaletteWindows, ClickingACellPicksTheEntryWithThePlacingInheritance) {
  NameCommonBlocks(10);
  cPaletteWindow& window = Window(kPaletteCommon, model::kKindBlock);
  window.SetScrollRow(0);
  const QPoint view = window.ViewRect().topLeft();
  QTest::mouseClick(&window, Qt::LeftButton, {}, view + QPoint(2 * 32 + 10, 1 * 32 + 10));  // entry 10

  const cPickedEntry& picked = m_pStage->Session().Picked();
  EXPECT_EQ(picked.m_nPalette, kPaletteCommon);
  EXPECT_EQ(picked.m_nKind, model::kKindBlock);
  EXPECT_EQ(picked.m_nIndex, 10);
  const auto* cell = m_pStage->Session().Brush().Cell<model::cEdBlock>(0, 0);
  ASSERT_TRUE(cell && *cell);
  model::cEdBlock expected = CommonBlocks()[10];
  const model::cProjectOption& options = Project().m_options;
  model::SetInheritance(expected, options.DefPalette(model::kSituationCommonPlace, model::kKindBlock), 10,
                        options.DefInherit(model::kSituationCommonPlace, model::kKindBlock),
                        Project().m_commonPalette, &Project().m_stage.m_palette);
  EXPECT_EQ((*cell)->m_nInheritPalette, kPaletteCommon);
  EXPECT_EQ((*cell)->m_nInheritData, 10);
  EXPECT_EQ((*cell)->m_bbInherit, expected.m_bbInherit);
  EXPECT_TRUE(**cell == expected);
  EXPECT_EQ((*cell)->m_strName, "b10");
  // The status line of this window names it; the stage block window says nothing.
  EXPECT_EQ(window.StatusText(), QStringLiteral("10 : b10"));
  EXPECT_EQ(window.findChild<QStatusBar*>()->currentMessage(), QStringLiteral("10 : b10"));
  EXPECT_TRUE(Window(kPaletteStage, model::kKindBlock).StatusText().isEmpty());

  // Entry 0 picks the empty entry, which erases when stamped.
  QTest::mouseClick(&window, Qt::LeftButton, {}, view + QPoint(5, 5));
  EXPECT_EQ(m_pStage->Session().Picked().m_nIndex, 0);
  cell = m_pStage->Session().Brush().Cell<model::cEdBlock>(0, 0);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(*cell, nullptr);  // the brush holds an empty cell
}

// From the keyboard: the arrow keys move the selection (scrolled into view, framed while
// the window is active), Enter picks it as the brush and Alt+E opens the window's menu.
TEST_F(PaletteWindows, TheKeyboardMovesTheSelectionPicksItAndOpensTheMenu) {
  NameCommonBlocks(44);
  cPaletteWindow& window = Window(kPaletteCommon, model::kKindBlock);
  window.resize(window.width(), window.height() - window.ViewRect().height() + 96);  // three rows
  window.SetScrollRow(0);
  window.SetSelected(6);
  window.show();
  // The palette window itself becomes the active window, as a click on it makes it (a
  // tool window of the active window only counts as active before that).
  for (int i = 0; i < 250 && QApplication::activeWindow() != &window; ++i) {
    window.windowHandle()->requestActivate();  // again should the stage window's own come after
    QTest::qWait(20);
  }
  ASSERT_EQ(QApplication::activeWindow(), &window);
  // Keys as the system sends them: each with its own time.
  unsigned long time = 1000;
  const auto press = [&](Qt::Key key) {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent event(type, key, Qt::NoModifier);
      event.setTimestamp(++time);
      QApplication::sendEvent(&window, &event);
    }
    QApplication::processEvents();  // the key reaches the window after the focused widget
  };
  press(Qt::Key_Right);
  EXPECT_EQ(window.Selected(), 7);
  press(Qt::Key_Down);
  press(Qt::Key_Down);
  EXPECT_EQ(window.Selected(), 23);
  EXPECT_EQ(window.ScrollRow(), 0);
  press(Qt::Key_Down);
  EXPECT_EQ(window.Selected(), 31);
  EXPECT_EQ(window.ScrollRow(), 1);  // row 3 scrolled into view
  press(Qt::Key_Left);
  EXPECT_EQ(window.Selected(), 30);
  const media::cSurface& picture = window.Compose();
  EXPECT_EQ(picture.ColourAt(6 * 32 + 3, 2 * 32 + 16), stage::kPaletteCursorColour);
  EXPECT_NE(m_pStage->Session().Picked().m_nIndex, 30);
  press(Qt::Key_Return);
  EXPECT_EQ(m_pStage->Session().Picked().m_nPalette, kPaletteCommon);
  EXPECT_EQ(m_pStage->Session().Picked().m_nIndex, 30);
  EXPECT_EQ((*m_pStage->Session().Brush().Cell<model::cEdBlock>(0, 0))->m_strName, "b30");

  bool opened = false;
  QTimer::singleShot(0, [&] {
    opened = QApplication::activePopupWidget() == window.EditMenu();
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  });
  QTest::keyClick(&window, Qt::Key_E, Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_TRUE(opened);
}

TEST_F(PaletteWindows, TheWindowsOfThePaletteTypeShowPerTheirFlags) {
  cStageSession& session = m_pStage->Session();
  const auto shown = [&] {
    std::string s;
    for (int kind : {0, 1, 2})
      for (int palette : {kPaletteCommon, kPaletteStage}) s += Window(palette, kind).isVisible() ? '1' : '0';
    return s + (m_pWindows->GroupWindow()->isVisible() ? "g" : "-");
  };
  EXPECT_EQ(shown(), "110000g");
  // A modal dialog that hides the other windows shows them all again when it ends;
  // the ones that do not belong shown go away again.
  QCoreApplication::processEvents();
  cWindowManager::Instance().ShowAll(false);
  cWindowManager::Instance().ShowAll(true);
  QCoreApplication::processEvents();
  EXPECT_EQ(shown(), "110000g");

  session.SetPaletteType(model::kKindItem);
  EXPECT_EQ(shown(), "000011g");

  EXPECT_TRUE(m_pStage->Commands().Checked(kCmdShowCommonPalette));
  ASSERT_TRUE(m_pStage->SendCommand(kCmdShowCommonPalette));
  EXPECT_EQ(shown(), "000001g");
  EXPECT_FALSE(m_pStage->Commands().Checked(kCmdShowCommonPalette));
  // One flag for the three windows of a palette.
  for (int slot : {app::kPlaceCommonBlock, app::kPlaceCommonChara, app::kPlaceCommonItem})
    EXPECT_EQ(Project().m_editConfig.m_aPlacements[static_cast<std::size_t>(slot)].m_nOpen, 0);
  ASSERT_TRUE(m_pStage->SendCommand(kCmdShowGroupInfo));
  EXPECT_EQ(shown(), "000001-");
  ASSERT_TRUE(m_pStage->SendCommand(kCmdPaletteChara));
  EXPECT_EQ(session.PaletteType(), model::kKindChara);
  EXPECT_EQ(shown(), "000100-");

  // Minimising the stage window hides its tool windows; restoring brings back the same.
  m_pStage->setWindowState(Qt::WindowMinimized);
  EXPECT_EQ(shown(), "000000-");
  EXPECT_FALSE(m_editor->IdleLoop().Running());
  m_pStage->setWindowState(Qt::WindowNoState);
  EXPECT_EQ(shown(), "000100-");
  ASSERT_TRUE(m_pStage->SendCommand(kCmdShowCommonPalette));
  ASSERT_TRUE(m_pStage->SendCommand(kCmdShowGroupInfo));
  EXPECT_EQ(shown(), "001100g");

  // Closing a palette window turns its palette off like the menu item.
  Window(kPaletteStage, model::kKindChara).close();
  EXPECT_EQ(shown(), "001000g");
  EXPECT_EQ(Project().m_editConfig.m_aPlacements[app::kPlaceStageItem].m_nOpen, 0);
}

TEST_F(PaletteWindows, CopyAndPasteThroughTheWindowCommandsMarkTheEditedPalette) {
  NameCommonBlocks(4);
  cPaletteWindow& common = Window(kPaletteCommon, model::kKindBlock);
  cPaletteWindow& stagePalette = Window(kPaletteStage, model::kKindBlock);
  stage::cStageDocument& document = Project().m_document;
  document.m_bStageModified = false;
  document.m_bCommonPaletteModified = false;

  // Paste before any copy is refused with a beep.
  common.SetSelected(2);
  EXPECT_FALSE(common.SendCommand(kPalCmdPaste) && m_beeper.m_nBeeps == 0);
  EXPECT_EQ(m_beeper.m_nBeeps, 1);

  common.SetSelected(1);
  ASSERT_TRUE(common.SendCommand(kPalCmdCopy));
  EXPECT_EQ(common.Compose().ColourAt(32 + 16, 0), media::Rgb(255, 255, 255));  // dotted frame at entry 1
  EXPECT_FALSE(document.m_bCommonPaletteModified);
  common.SetSelected(3);
  ASSERT_TRUE(common.SendCommand(kPalCmdPaste));
  EXPECT_EQ(CommonBlockNames(), (std::vector<std::string>{"b1", "b2", "b1", "b4"}));
  EXPECT_TRUE(document.m_bCommonPaletteModified);
  EXPECT_FALSE(document.m_bStageModified);

  // The same clipboard serves the stage palette's block window: append adds at the end.
  document.m_bCommonPaletteModified = false;
  const std::size_t stageCount = Project().m_stage.m_palette.m_listBlocks.size();
  ASSERT_TRUE(stagePalette.SendCommand(kPalCmdAppend));
  ASSERT_EQ(Project().m_stage.m_palette.m_listBlocks.size(), stageCount + 1);
  EXPECT_EQ(Project().m_stage.m_palette.m_listBlocks.back().m_strName, "b1");
  EXPECT_TRUE(document.m_bStageModified);
  EXPECT_FALSE(document.m_bCommonPaletteModified);

  // Delete keeps at least one usable entry.
  NameCommonBlocks(1);
  common.SetSelected(1);
  const int beeps = m_beeper.m_nBeeps;
  common.SendCommand(kPalCmdDelete);
  EXPECT_EQ(CommonBlocks().size(), 2u);
  EXPECT_EQ(m_beeper.m_nBeeps, beeps + 1);
}

TEST_F(PaletteWindows, ACommonPaletteEditReachesWhatInheritsFromIt) {
  NameCommonBlocks(3);
  stage::cStage& stage = Project().m_stage;
  ASSERT_TRUE(stage.Inside(1, 0));
  const auto inheriting = [](int palette, int index) {
    model::cEdBlock entry;
    entry.m_nGraphicNo = 1;
    entry.m_strName = "own";
    entry.m_nInheritPalette = static_cast<std::int8_t>(palette);
    entry.m_nInheritData = static_cast<std::int16_t>(index);
    entry.m_bbInherit.assign(entry.m_bbInherit.size(), std::int8_t{1});
    return entry;
  };
  stage.m_palette.m_listBlocks.resize(2);
  stage.m_palette.m_listBlocks[1] = inheriting(kPaletteCommon, 2);
  stage.m_layerBlocks.SetCopy(stage.CellIndex(0, 0), inheriting(kPaletteCommon, 2));
  stage.m_layerBlocks.SetCopy(stage.CellIndex(1, 0), inheriting(kPaletteStage, 1));

  cPaletteWindow& common = Window(kPaletteCommon, model::kKindBlock);
  CopyPaste(common, 3, common, 2);
  EXPECT_EQ(stage.m_palette.m_listBlocks[1].m_strName, "b3");
  EXPECT_EQ(stage.Block(stage.CellIndex(0, 0)).m_strName, "b3");
  EXPECT_EQ(stage.Block(stage.CellIndex(1, 0)).m_strName, "b3");
  EXPECT_EQ(stage.Block(stage.CellIndex(1, 0)).m_nGraphicNo, 3);

  // A stage palette edit reaches the objects placed from the stage palette only.
  Project().m_document.m_bCommonPaletteModified = false;
  CopyPaste(common, 1, Window(kPaletteStage, model::kKindBlock), 1);
  EXPECT_EQ(stage.m_palette.m_listBlocks[1].m_strName, "b1");
  EXPECT_EQ(stage.Block(stage.CellIndex(1, 0)).m_strName, "b1");
  EXPECT_EQ(stage.Block(stage.CellIndex(0, 0)).m_strName, "b3");
  EXPECT_TRUE(Project().m_document.m_bStageModified);
  EXPECT_FALSE(Project().m_document.m_bCommonPaletteModified);
}

TEST_F(PaletteWindows, CharactersAnimateOnlyWhileTheirWindowShows) {
  // Animation set 1 stands in two frames of 1/10 s (6 ticks each), cells 0 and 2.
  model::cAnimeSet& set = Project().m_database.m_listAnimeSet[1];
  ASSERT_FALSE(set.m_listPatterns.empty());
  auto& frames = set.m_listPatterns[0].m_listFrames;
  frames.resize(2);
  frames[0].m_nCell = 0;
  frames[0].m_nTime = 1;
  frames[1].m_nCell = 2;
  frames[1].m_nTime = 1;
  model::cEdChara& chara = Project().m_commonPalette.m_listCharas[1];
  chara.m_nGraphicKind = model::kGraphicChara;
  chara.m_nGraphicNo = 1;
  chara.m_nGraphicFrame = 1;
  chara.m_nAnimeSet = 1;
  const stage::cGraphicSources sources = m_pWindows->Sources();
  for (const auto& [tick, cell] : std::vector<std::pair<int, int>>{{0, 1}, {5, 1}, {6, 3}, {11, 3}, {12, 1}})
    EXPECT_EQ(stage::AnimatedCell(chara, model::kKindChara, tick, sources), cell) << tick;

  m_pWindows->RefreshAll();
  EXPECT_FALSE(m_editor->IdleLoop().Running());  // the block windows show: nothing moves
  m_pStage->Session().SetPaletteType(model::kKindChara);
  EXPECT_TRUE(m_editor->IdleLoop().Running());
  m_pStage->setWindowState(Qt::WindowMinimized);
  EXPECT_FALSE(m_editor->IdleLoop().Running());
  m_pStage->setWindowState(Qt::WindowNoState);
  EXPECT_TRUE(m_editor->IdleLoop().Running());
  m_pStage->Session().SetPaletteType(model::kKindItem);
  EXPECT_FALSE(m_editor->IdleLoop().Running());
}

TEST_F(PaletteWindows, TheRangeDialogMovesCopiesAndDeletes) {
  struct cCase {
    int m_nFirst, m_nLast, m_nDest, m_nOp;
    std::vector<std::string> m_expected;
  };
  const cCase cases[] = {
      {5, 7, 2, 0, {"b1", "b5", "b6", "b7", "b2", "b3", "b4", "b8", "b9", "b10"}},
      {5, 7, 11, 0, {"b1", "b2", "b3", "b4", "b8", "b9", "b10", "b5", "b6", "b7"}},
      {2, 3, 9, 1, {"b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b2", "b3", "b9", "b10"}},
      {3, 9, 1, 2, {"b1", "b2", "b10"}},
  };
  cPaletteWindow& window = Window(kPaletteCommon, model::kKindBlock);
  for (const cCase& c : cases) {
    NameCommonBlocks(10);
    Project().m_document.m_bCommonPaletteModified = false;
    window.SetSelected(4);
    // The modal dialog gets the values typed in and OK while it runs.
    QTimer::singleShot(0, [&c] {
      auto* dialog = dynamic_cast<cRangeDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->FirstField()->Edit()->text(), QStringLiteral("4"));
      dialog->FirstField()->Edit()->setText(QString::number(c.m_nFirst));
      dialog->LastField()->Edit()->setText(QString::number(c.m_nLast));
      dialog->DestField()->Edit()->setText(QString::number(c.m_nDest));
      dialog->OpField()->setCurrentIndex(c.m_nOp);
      dialog->RunCommand(kAskOk);
    });
    ASSERT_TRUE(window.SendCommand(kPalCmdRange));
    EXPECT_EQ(CommonBlockNames(), c.m_expected) << c.m_nFirst << ".." << c.m_nLast << " -> " << c.m_nDest;
    EXPECT_TRUE(Project().m_document.m_bCommonPaletteModified);
    EXPECT_LT(window.Selected(), static_cast<int>(CommonBlocks().size()));
  }
}

TEST_F(PaletteWindows, TheGroupWindowPassesStageCommandsAndSpaceOn) {
  cGroupInfoWindow* group = m_pWindows->GroupWindow();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->windowTitle(), QStringLiteral("キャラのグループ情報"));
  ASSERT_NE(group->GroupButton(59), nullptr);
  EXPECT_TRUE(group->GroupButton(59)->isCheckable());

  std::vector<int> ran;
  for (int command : {kCmdSaveStage, kCmdUndo, kCmdTestPlayAll})
    m_pStage->Commands().Add(command, [&ran, command] { ran.push_back(command); });
  // Through the window's own shortcut actions, as the keys reach them.
  for (QAction* action : group->actions())
    if (action->shortcut() == QKeySequence(QStringLiteral("Ctrl+S")) ||
        action->shortcut() == QKeySequence(QStringLiteral("F7")))
      action->trigger();
  EXPECT_TRUE(group->ForwardKey(Qt::Key_Z, true));
  EXPECT_FALSE(group->ForwardKey(Qt::Key_Z, false));
  std::sort(ran.begin(), ran.end());
  EXPECT_EQ(ran, (std::vector<int>{kCmdUndo, kCmdSaveStage, kCmdTestPlayAll}));

  EXPECT_TRUE(group->ForwardKey(Qt::Key_Space, false));
  EXPECT_EQ(m_pStage->Session().PaletteType(), model::kKindChara);
}

TEST_F(PaletteWindows, PlacementsAreStoredWhenTheStageWindowCloses) {
  Window(kPaletteStage, model::kKindBlock).move(123, 77);
  m_pStage->close();
  const app::cWindowPlacement& placement = Project().m_editConfig.m_aPlacements[app::kPlaceStageBlock];
  EXPECT_EQ(placement.m_nStored, 1);
  EXPECT_EQ(placement.m_nX, 123);
  EXPECT_EQ(placement.m_nY, 77);
  EXPECT_EQ(Project().m_editConfig.m_aPlacements[app::kPlaceGroupInfo].m_nStored, 1);
  // The next stage window puts its tool windows back there.
  cStageWindow again(Project());
  EXPECT_EQ(again.findChild<cPaletteWindows*>()->Window(kPaletteStage, model::kKindBlock)->pos(), QPoint(123, 77));
}

}  // namespace
}  // namespace mn::editor
