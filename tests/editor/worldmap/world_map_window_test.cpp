// The world map window on the sample project, driven through its view, palettes,
// dialogs and commands: painting and picking chips, placing and editing events with
// each palette option, the popup menu, undo, the settings and closing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "app/editor_app.h"
#include "app/editor_windows.h"
#include "editor/support/editor_fixture.h"
#include "editor/ui/ui_test_support.h"
#include "media/editor_colours.h"
#include "stage/stage_command_ids.h"
#include "ui/spin_edit.h"
#include "ui/surface_paint.h"
#include "worldmap/chip_palette_window.h"
#include "worldmap/event_palette_window.h"
#include "worldmap/world_event_dialog.h"
#include "worldmap/world_map_command_ids.h"
#include "worldmap/world_map_commands.h"
#include "worldmap/world_map_file.h"
#include "worldmap/world_map_opener.h"
#include "worldmap/world_map_settings_dialog.h"
#include "worldmap/world_map_view.h"
#include "worldmap/world_map_view_area.h"
#include "worldmap/world_map_view_widget.h"
#include "worldmap/world_map_window.h"

namespace mn::editor {
namespace {

using worldmap::cWorldEvent;

// The user puts text into a field at once (as a paste does).
void TypeInto(QLineEdit* edit, const QString& text) {
  // In Qt, setText alone does not emit textEdited, so the signal is emitted by hand to reach
  // handlers that listen only for user edits.
  edit->setText(text);
  emit edit->textEdited(text);
}

// Runs answer once the modal dialog of type T (or the popup menu) has come up: the
// dialogs open inside mouse handlers and commands, so the test waits for them.
template <class T>
void WhenShown(QObject* context, std::function<void(T&)> answer) {
  // The timer is parented to context, so it is deleted with it if no matching widget ever shows.
  // It polls every 5 ms and checks an open popup menu before the modal widget.
  auto* timer = new QTimer(context);
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, context, [timer, answer] {
    QWidget* shown = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                       : QApplication::activeModalWidget();
    auto* widget = dynamic_cast<T*>(shown);
    // Polling goes on until a widget of type T is active.
    if (!widget) return;
    // The timer is stopped before answer runs, so answer runs only once, even if it opens another
    // dialog of the same type.
    timer->stop();
    timer->deleteLater();
    answer(*widget);
  });
  timer->start();
}

// The sample project with the world map window open over the whole 20 x 15 map.
struct cWorldMapEditing : test::cEditorTest {
  // Constructing this member registers it as the message boxes for the whole test, so every
  // question is recorded instead of shown.
  test::cRecordedBoxes m_boxes;
  // The QPointer becomes null once the window is deleted; TearDown and the closing test rely on
  // this.
  QPointer<cWorldMapWindow> m_pWindow;
  cWorldMapViewWidget* m_pView = nullptr;
  bool m_bHiddenDuringDialog = false;

  void SetUp() override {
    ASSERT_TRUE(MakeProject(".\\data\\stg4\\Default.stg4_513"));
    ASSERT_TRUE(StartEditor());
    // The world map is opened the way a user would, through the stage window's command.
    ASSERT_TRUE(m_editor->StageWindow()->SendCommand(kCmdWorldMap));
    m_pWindow = WorldMapWindowOf(*m_editor->StageWindow());
    ASSERT_NE(m_pWindow, nullptr);
    // The window is made large enough that the whole 20 x 15 map is visible, as the asserts below
    // require.
    m_pWindow->resize(760, 640);
    QApplication::processEvents();
    m_pView = m_pWindow->ViewArea()->View();
    ASSERT_GE(m_pView->VisibleColumns(), 20);
    ASSERT_GE(m_pView->VisibleRows(), 15);
  }
  void TearDown() override {
    if (m_pWindow) {
      // Clearing the modified flag lets close go through without a question that would block
      // TearDown.
      Session().SetModified(false);
      m_pWindow->close();
    }
    cEditorTest::TearDown();
  }

  worldmap::cWorldMapSession& Session() { return m_pWindow->Session(); }
  worldmap::cWorldMap& Map() { return Session().Map(); }
  // Cells are 32 px square and Pos gives a cell's centre, so (3, 5) is the point (112, 176).
  QPoint Pos(int x, int y) const { return QPoint(x * 32 + 16, y * 32 + 16); }
  void Press(Qt::MouseButton button, int x, int y) { QTest::mousePress(m_pView, button, {}, Pos(x, y)); }
  // A move while a button is held goes to the view that grabbed the mouse; a move without
  // one is sent to the view itself, whatever window the platform finds under the cursor.
  void Move(int x, int y) { QTest::mouseMove(m_pView, Pos(x, y)); }
  void Hover(int x, int y) {
    QMouseEvent move(QEvent::MouseMove, Pos(x, y), m_pView->mapToGlobal(Pos(x, y)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(m_pView, &move);
  }
  void Release(Qt::MouseButton button, int x, int y) { QTest::mouseRelease(m_pView, button, {}, Pos(x, y)); }
  void Click(int x, int y) {
    Press(Qt::LeftButton, x, y);
    Release(Qt::LeftButton, x, y);
  }
  // Event mode with template row chosen and the three options set.
  void EventMode(int row, bool editIfPlaced, bool editBeforePlacing, bool autoNumber) {
    ASSERT_TRUE(m_pWindow->SendCommand(kWmCmdEventMode));
    cEventPaletteWindow* palette = m_pWindow->EventPalette();
    palette->List()->setCurrentRow(row);
    palette->Option(0)->setChecked(editIfPlaced);
    palette->Option(1)->setChecked(editBeforePlacing);
    palette->Option(2)->setChecked(autoNumber);
  }
  // Answers the next event dialog: a new name when given, then OK or Cancel.
  void AnswerEventDialog(bool ok, const char* name = nullptr) {
    WhenShown<cWorldEventDialog>(m_pWindow, [this, ok, name](cWorldEventDialog& dialog) {
      // Records whether the map window and the event palette were both hidden while the dialog was
      // up.
      m_bHiddenDuringDialog = !m_pWindow->isVisible() && !m_pWindow->EventPalette()->isVisible();
      // Field 0 of the event form is taken to be the name line edit.
      if (name) TypeInto(static_cast<QLineEdit*>(dialog.EventForm().Widgets(0).m_pMain), name);
      dialog.RunCommand(ok ? kAskOk : kAskCancel);
    });
  }
  std::map<QString, QAction*> ToolButtons() {
    std::map<QString, QAction*> byText;
    auto* bar = m_pWindow->findChild<QToolBar*>(QStringLiteral("WorldMapToolBar"));
    for (QAction* action : bar->actions())
      if (!action->isSeparator()) byText[action->text()] = action;
    return byText;
  }
};

TEST_F(cWorldMapEditing, ChipsArePickedWithTheRightButtonAndPaintedClippedAtTheEdge) {
  Map().ClearCells();
  // The cells 3 to 5 by 5 to 7 get distinct values, so each cell of a picked brush can be traced.
  for (int y = 5; y <= 7; ++y)
    for (int x = 3; x <= 5; ++x) Map().SetCell(x, y, (x + y) % 10);
  // Right-dragging from (5, 5) to (3, 7) makes a 3 x 3 brush from (3, 5).
  Press(Qt::RightButton, 5, 5);
  Move(4, 6);
  // The frame runs from the pressed cell to the cursor, whichever way the drag goes: pressing at
  // (5, 5) and moving to (4, 6) gives left 4, top 5, width 2, height 2.
  EXPECT_EQ(Session().CursorFrame(), (worldmap::cCellRect{4, 5, 2, 2}));
  Release(Qt::RightButton, 3, 7);
  ASSERT_EQ(Session().ChipBrush().Width(), 3);
  EXPECT_EQ(Session().ChipBrush().ChipAt(0, 0), Map().Cell(3, 5));
  EXPECT_EQ(Session().ChipBrush().ChipAt(2, 2), Map().Cell(5, 7));
  // A pick of more than one cell leaves no single chip selected.
  EXPECT_EQ(Session().SelectedChip(), -1);

  // A one-cell pick is chosen in the chip palette; a click there picks a 1 x 1 brush.
  Press(Qt::RightButton, 4, 6);
  Release(Qt::RightButton, 4, 6);
  EXPECT_EQ(Session().SelectedChip(), Map().Cell(4, 6));
  cChipPaletteWindow* palette = m_pWindow->ChipPalette();
  EXPECT_TRUE(palette->isVisible());
  // The point sits 5 px inside the palette's third chip (column 2) of its top row.
  const QPoint chip2 = palette->ViewRect().topLeft() + QPoint(2 * 32 + 5, 5);
  QTest::mouseClick(palette, Qt::LeftButton, {}, chip2);
  EXPECT_EQ(Session().SelectedChip(), 2);

  // A 2 x 2 pick (7 0 / 0 8) painted at the last cell lands there only; the stroke
  // goes on to the cell up and left, which the whole brush covers.
  Map().SetCell(10, 10, 7);
  Map().SetCell(11, 11, 8);
  Press(Qt::RightButton, 10, 10);
  Release(Qt::RightButton, 11, 11);
  Session().SetModified(false);
  const worldmap::cWorldMap before = Map();
  // The brush's top-left lands on the pressed cell, so only (19, 14) gets the 7. The parts beyond
  // the edge are clipped and the map keeps its size.
  Press(Qt::LeftButton, 19, 14);
  EXPECT_EQ(Map().Cell(19, 14), 7);
  EXPECT_EQ(Map().m_anCells.size(), before.m_anCells.size());
  // The stroke paints the brush again with its top-left at (18, 13): 7 there, 0 at (19, 13), and
  // its 8 overwrites (19, 14).
  Move(18, 13);
  Release(Qt::LeftButton, 18, 13);
  EXPECT_EQ(Map().Cell(18, 13), 7);
  EXPECT_EQ(Map().Cell(19, 13), 0);
  EXPECT_EQ(Map().Cell(19, 14), 8);
  EXPECT_TRUE(Session().Modified());
  EXPECT_EQ(Session().History().UndoCount(), 1u);  // one snapshot for the stroke
  EXPECT_TRUE(ToolButtons()[QStringLiteral("元に戻す")]->isEnabled());
  // One undo takes back the whole stroke.
  ASSERT_TRUE(m_pWindow->SendCommand(kWmCmdUndoKey));
  EXPECT_EQ(Map().m_anCells, before.m_anCells);
  // The status bar shows the cell of the last cursor position.
  EXPECT_EQ(m_pWindow->statusBar()->currentMessage(), QStringLiteral("座標 (18,13)"));
}

TEST_F(cWorldMapEditing, EventsArePlacedAndEditedAsThePaletteOptionsSay) {
  EventMode(1, false, false, false);  // "ワールド"
  ASSERT_NE(Session().EventBrush(), nullptr);
  EXPECT_EQ(Session().EventBrush()->m_strName, Map().m_aTemplates[1].m_strName);
  Click(1, 1);
  ASSERT_NE(Map().EventAt(1, 1), nullptr);
  // Without automatic numbering, the placed world keeps the template's number, 0.
  EXPECT_EQ(Map().EventAt(1, 1)->m_aPages[0].m_nWorldNumber, 0);
  m_pWindow->EventPalette()->Option(2)->setChecked(true);  // worlds 1 ... 4 are placed
  Click(2, 1);
  // Automatic numbering gives the next number after the worlds already placed, 1 to 4.
  EXPECT_EQ(Map().EventAt(2, 1)->m_aPages[0].m_nWorldNumber, 5);
  EXPECT_TRUE(m_pWindow->EventPalette()->isVisible());
  EXPECT_FALSE(m_pWindow->ChipPalette()->isVisible());

  // Before placing: the dialog edits the numbered copy, the window hidden meanwhile.
  m_pWindow->EventPalette()->Option(1)->setChecked(true);
  const std::size_t undo = Session().History().UndoCount();
  AnswerEventDialog(true, "new");
  Click(3, 1);
  EXPECT_TRUE(m_bHiddenDuringDialog);
  EXPECT_TRUE(m_pWindow->isVisible());
  EXPECT_TRUE(m_pWindow->EventPalette()->isVisible());
  ASSERT_NE(Map().EventAt(3, 1), nullptr);
  EXPECT_EQ(Map().EventAt(3, 1)->m_strName, "new");
  EXPECT_EQ(Map().EventAt(3, 1)->m_aPages[0].m_nWorldNumber, 6);
  // The history grows by one but holds at most three steps.
  EXPECT_EQ(Session().History().UndoCount(), std::min<std::size_t>(undo + 1, 3));
  // A cancelled dialog places nothing.
  AnswerEventDialog(false, "dropped");
  Click(4, 1);
  EXPECT_EQ(Map().EventAt(4, 1), nullptr);

  // Edit if placed: the dialog opens on the world already there.
  m_pWindow->EventPalette()->Option(0)->setChecked(true);
  AnswerEventDialog(true, "renamed");
  Click(4, 7);
  ASSERT_NE(Map().EventAt(4, 7), nullptr);
  EXPECT_EQ(Map().EventAt(4, 7)->m_strName, "renamed");
  EXPECT_EQ(Map().EventAt(4, 7)->m_aPages[0].m_nWorldNumber, 1);
  ASSERT_TRUE(m_pWindow->SendCommand(kWmCmdUndo));
  // Undo brings back the earlier name.
  EXPECT_NE(Map().EventAt(4, 7)->m_strName, "renamed");
}

TEST_F(cWorldMapEditing, PopupMenuCommandsActOnTheCellUnderTheCursor) {
  EventMode(1, false, false, true);
  std::map<int, bool> enabled;
  // Records each action's enabled state under its command id (id 0 is skipped), then triggers the
  // cut and closes the menu.
  WhenShown<QMenu>(m_pWindow, [&](QMenu& popup) {
    EXPECT_EQ(&popup, m_pWindow->Popup());
    for (QAction* action : popup.actions())
      if (action->data().toInt() != 0) enabled[action->data().toInt()] = action->isEnabled();
    for (QAction* action : popup.actions())
      if (action->data().toInt() == kWmCmdCutEvent) action->trigger();
    popup.close();
  });
  // In event mode, a right click on a cell holding a world opens the popup menu.
  Press(Qt::RightButton, 4, 7);  // world 1
  Release(Qt::RightButton, 4, 7);
  EXPECT_TRUE(enabled[kWmCmdEditEvent]);
  EXPECT_TRUE(enabled[kWmCmdCutEvent]);
  // Paste is disabled because the clipboard is still empty before the cut.
  EXPECT_FALSE(enabled[kWmCmdPasteEvent]);
  EXPECT_TRUE(enabled[kWmCmdNewEvent]);
  EXPECT_EQ(Map().EventAt(4, 7), nullptr);
  ASSERT_TRUE(Session().Clipboard().Filled());

  // On an empty cell only paste and new are offered.
  Hover(1, 13);
  EXPECT_FALSE(m_pWindow->Commands().Enabled(kWmCmdDeleteEvent));
  EXPECT_FALSE(m_pWindow->Commands().Enabled(kWmCmdCopyEvent));
  ASSERT_TRUE(m_pWindow->SendCommand(kWmCmdPasteEvent));
  ASSERT_NE(Map().EventAt(1, 13), nullptr);
  EXPECT_EQ(Map().EventAt(1, 13)->m_aPages[0].m_nWorldNumber, 1);  // the number it left
  ASSERT_TRUE(m_pWindow->SendCommand(kWmCmdDeleteEvent));
  EXPECT_EQ(Map().EventAt(1, 13), nullptr);
  AnswerEventDialog(true, "made");
  // The dialog answer is set up beforehand because the new-event command opens the event dialog.
  ASSERT_TRUE(m_pWindow->SendCommand(kWmCmdNewEvent));
  ASSERT_NE(Map().EventAt(1, 13), nullptr);
  EXPECT_EQ(Map().EventAt(1, 13)->m_strName, "made");

  // What was cut can become a template.
  cEventPaletteWindow* palette = m_pWindow->EventPalette();
  const int templates = Map().m_aTemplates.Count();
  // Template 0 is selected, and the clipboard's event is pasted as a new template at that place.
  palette->Templates().Select(0, true);
  ASSERT_EQ(palette->Templates().Paste(), 1);
  ASSERT_EQ(Map().m_aTemplates.Count(), templates + 1);
  EXPECT_EQ(Map().m_aTemplates[0].m_strName, Session().Clipboard().Event().m_strName);
}

TEST_F(cWorldMapEditing, UndoAndRedoThroughTheToolBarKeepThreeSteps) {
  auto buttons = ToolButtons();
  // Each of the five named buttons exists exactly once.
  for (const char* text : {"上書き保存", "元に戻す", "やり直し", "マップチップパレット", "イベントパレット"})
    ASSERT_EQ(buttons.count(QString::fromUtf8(text)), 1u) << text;
  EXPECT_FALSE(buttons[QStringLiteral("マップチップパレット")]->icon().isNull());
  // The window starts in chip mode, with its button checked.
  EXPECT_TRUE(buttons[QStringLiteral("マップチップパレット")]->isChecked());
  EXPECT_FALSE(buttons[QStringLiteral("元に戻す")]->isEnabled());

  Session().PickChip(9);
  Map().ClearCells();
  // Four clicks make four steps but only three are kept, so after three undos (0, 0) still holds 9
  // and undo is disabled.
  for (int x = 0; x < 4; ++x) Click(x, 0);
  EXPECT_TRUE(buttons[QStringLiteral("元に戻す")]->isEnabled());
  for (int i = 0; i < 3; ++i) buttons[QStringLiteral("元に戻す")]->trigger();
  EXPECT_EQ(Map().Cell(0, 0), 9);
  EXPECT_EQ(Map().Cell(1, 0), 0);
  EXPECT_FALSE(buttons[QStringLiteral("元に戻す")]->isEnabled());
  ASSERT_TRUE(buttons[QStringLiteral("やり直し")]->isEnabled());
  buttons[QStringLiteral("やり直し")]->trigger();
  EXPECT_EQ(Map().Cell(1, 0), 9);

  // Space and the tool bar change the palette mode together.
  QTest::keyClick(m_pView, Qt::Key_Space);
  EXPECT_TRUE(Session().EventMode());
  EXPECT_TRUE(buttons[QStringLiteral("イベントパレット")]->isChecked());
  buttons[QStringLiteral("マップチップパレット")]->trigger();
  EXPECT_FALSE(Session().EventMode());
}

TEST_F(cWorldMapEditing, TheSettingsDialogShrinksTheMapAndEmptiesTheHistory) {
  // The map is enlarged and an event placed where the later shrink will cut it off. Refresh makes
  // the view take the new size.
  Map().SetSize(40, 30);
  Map().PlaceEvent(cWorldEvent(), 30, 20);
  m_pWindow->Refresh();
  Session().PickChip(3);
  Click(1, 1);
  ASSERT_TRUE(Session().History().CanUndo());
  // The modified flag is cleared so the test can see the settings set it.
  Session().SetModified(false);

  QImage preview;
  WhenShown<cWorldMapSettingsDialog>(m_pWindow, [&](cWorldMapSettingsDialog& shown) {
    cWorldMapSettingsDialog* dialog = &shown;
    cFieldForm& form = dialog->Form();
    // Finds the spin edit of the field with the given key.
    const auto spin = [&](const char* key) { return static_cast<cSpinEdit*>(form.Widgets(form.IndexOf(key)).m_pMain); };
    EXPECT_EQ(spin("m_nWidth")->Edit()->text(), QStringLiteral("40"));
    TypeInto(spin("m_nWidth")->Edit(), QStringLiteral("20"));
    TypeInto(spin("m_nHeight")->Edit(), QStringLiteral("15"));
    TypeInto(spin("m_nBackColor")->Edit(), QStringLiteral("100"));
    // The preview is read after the colour is typed and before OK closes the dialog.
    preview = dialog->ColourPreview();
    dialog->RunCommand(kAskOk);
  });
  ASSERT_TRUE(m_pWindow->SendCommand(kWmCmdSettings));
  EXPECT_EQ(Map().m_nWidth, 20);
  EXPECT_EQ(Map().m_nHeight, 15);
  EXPECT_EQ(Map().m_nBackColor, 100);
  // Shrinking keeps cells inside the new size, drops the event at (30, 20) and empties the
  // history.
  EXPECT_EQ(Map().Cell(1, 1), 3);
  EXPECT_EQ(Map().EventAt(30, 20), nullptr);
  EXPECT_FALSE(Session().History().CanUndo());
  EXPECT_TRUE(Session().Modified());
  const media::cColour colour = media::EditorColours().ColourNumber(100);
  // The preview shows editor colour 100.
  EXPECT_EQ(preview.pixelColor(5, 5), QColor(colour.m_nRed, colour.m_nGreen, colour.m_nBlue));
  // The horizontal scroll bar's maximum is 0 because all 20 columns fit.
  EXPECT_EQ(m_pWindow->ViewArea()->ScrollBar(Qt::Horizontal)->maximum(), 0);
}

TEST_F(cWorldMapEditing, TheEventDialogEditsPagesVariablesAndTheStartStage) {
  // The file dialog is replaced: it checks the chooser's title and returns Stage2 under the
  // current directory.
  m_pWindow->FormContext().SetFileDialog([](QWidget*, const record::cFileChooserDesc& chooser) {
    EXPECT_STREQ(chooser.m_szTitle, "ステージファイルの選択");
    return std::optional<std::filesystem::path>(std::filesystem::current_path() / "data/stg4/Stage2.stg4_513");
  });
  // EditEvent works on this copy and writes back into it only when OK is pressed.
  cWorldEvent event = *Map().EventAt(4, 7);
  QStringList rows;
  QString noVariable;
  bool previewMatches = false;
  WhenShown<cWorldEventDialog>(m_pWindow, [&](cWorldEventDialog& shown) {
    cWorldEventDialog* dialog = &shown;
    QListWidget* list = dialog->Pages().List();
    cFieldForm& page = dialog->PageForm();
    auto* variable = static_cast<QComboBox*>(page.Widgets(page.IndexOf("m_nVariable")).m_pMain);
    noVariable = variable->itemText(0);
    // The inserted page becomes row 0, ahead of the world 1 page. The list ends with three rows,
    // while the event ends with two pages.
    ASSERT_TRUE(dialog->RunCommand(cWorldEventDialog::kInsertPage));
    auto* number = static_cast<cSpinEdit*>(page.Widgets(page.IndexOf("m_nWorldNumber")).m_pMain);
    TypeInto(number->Edit(), QStringLiteral("77"));
    // The side button opens the replaced file dialog. The chosen absolute path is stored relative
    // to the project, with backslashes.
    page.Widgets(page.IndexOf("m_strStageFile")).m_pSide->click();
    for (int row = 0; row < list->count(); ++row) rows << list->item(row)->text();
    media::cSurface expected;
    expected.CreateSurface(64, 64, 32, false);
    // The expected picture is drawn with the same function from the dialog's working page 0, and
    // compared with the dialog's preview.
    worldmap::DrawEventPreview(expected, &Project().m_images->m_aSurfaces[media::kImageWorldEvent],
                               dialog->Work().m_aPages[0]);
    previewMatches = dialog->Preview() == ImageOf(expected);
    dialog->RunCommand(kAskOk);
  });
  ASSERT_TRUE(m_pWindow->EditEvent(event));
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[0], QStringLiteral("1 ワールド番号 77"));
  EXPECT_EQ(rows[1], QStringLiteral("2 ワールド番号 1"));
  EXPECT_EQ(noVariable, QStringLiteral("変数条件なし"));
  EXPECT_TRUE(previewMatches);
  ASSERT_EQ(event.m_aPages.size(), 2u);
  EXPECT_EQ(event.m_aPages[0].m_nWorldNumber, 77);
  EXPECT_EQ(event.m_aPages[0].m_strStageFile, "data\\stg4\\Stage2.stg4_513");
  EXPECT_EQ(event.m_aPages[1].m_nWorldNumber, 1);

  // Cancel hands nothing back.
  const cWorldEvent before = event;
  AnswerEventDialog(false, "gone");
  EXPECT_FALSE(m_pWindow->EditEvent(event));
  EXPECT_EQ(event.m_strName, before.m_strName);
}

TEST_F(cWorldMapEditing, ClosingAsksAndNoReadsTheSavedMapAgainWhileYesSavesIt) {
  Session().PickChip(9);
  Click(0, 0);
  ASSERT_EQ(Map().Cell(0, 0), 9);
  m_boxes.m_eChoice = eBoxAnswer::Cancel;
  // Cancel keeps the window open after exactly one question.
  EXPECT_FALSE(m_pWindow->close());
  ASSERT_EQ(m_boxes.m_astrTexts.size(), 1u);
  EXPECT_EQ(m_boxes.m_astrTexts[0], QStringLiteral("ワールドマップが変更された可能性があります。\n保存しますか？"));
  EXPECT_EQ(m_boxes.m_astrCaptions[0], QStringLiteral("保存確認"));
  // The stage window's close (the end of the editor) asks the world map first.
  EXPECT_FALSE(m_editor->StageWindow()->close());
  EXPECT_TRUE(m_pWindow->isVisible());

  m_boxes.m_eChoice = eBoxAnswer::No;
  // No closes without saving, so the project's map keeps its saved cell. The window's placement is
  // recorded as stored once.
  EXPECT_TRUE(m_pWindow->close());
  EXPECT_NE(Project().m_worldMap.Cell(0, 0), 9);
  EXPECT_EQ(Project().m_editConfig.m_aPlacements[app::kPlaceWorldMap].m_nStored, 1);
  // The window is deleted later, so posted deletions are processed before the QPointer is checked.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(m_pWindow.isNull());

  ASSERT_TRUE(m_editor->StageWindow()->SendCommand(kCmdWorldMap));
  m_pWindow = WorldMapWindowOf(*m_editor->StageWindow());
  ASSERT_NE(m_pWindow, nullptr);
  // The view pointer is fetched again because the old view went with the closed window.
  m_pView = m_pWindow->ViewArea()->View();
  Session().PickChip(9);
  Click(0, 0);
  m_boxes.m_eChoice = eBoxAnswer::Yes;
  EXPECT_TRUE(m_pWindow->close());
  worldmap::cWorldMap saved;
  // The map is read back from disk, which shows that Yes saved it.
  ASSERT_TRUE(worldmap::ReloadWorldMap(saved));
  EXPECT_EQ(saved.Cell(0, 0), 9);
  EXPECT_EQ(Project().m_worldMap.Cell(0, 0), 9);
}

// A save asks nothing: the status bar says it was done.
TEST_F(cWorldMapEditing, SavingSaysSoInTheStatusBar) {
  Session().PickChip(9);
  Click(0, 0);
  ASSERT_TRUE(m_pWindow->SendCommand(kWmCmdSave));
  // The save reports only through the status bar, with no message box.
  EXPECT_EQ(m_pWindow->statusBar()->currentMessage(), QString::fromUtf8(kSavedMessage));
  worldmap::cWorldMap saved;
  ASSERT_TRUE(worldmap::ReloadWorldMap(saved));
  EXPECT_EQ(saved.Cell(0, 0), 9);
  EXPECT_TRUE(m_boxes.m_astrTexts.empty());
}

TEST_F(cWorldMapEditing, WhileOpenTheWorldMapIsTheFrontEditor) {
  EXPECT_EQ(cEditorWindows::Instance().FrontEditor(), kEditorWorldMap);
  // Minimised, it takes its palette along; restored, both return.
  m_pWindow->showMinimized();
  QApplication::processEvents();
  EXPECT_FALSE(m_pWindow->ChipPalette()->isVisible());
  m_pWindow->showNormal();
  QApplication::processEvents();
  EXPECT_TRUE(m_pWindow->ChipPalette()->isVisible());
  EXPECT_FALSE(m_pWindow->EventPalette()->isVisible());

  EXPECT_TRUE(m_pWindow->close());  // nothing was changed: no question
  EXPECT_TRUE(m_boxes.m_astrTexts.empty());
  EXPECT_EQ(cEditorWindows::Instance().FrontEditor(), kEditorStage);
}

}  // namespace
}  // namespace mn::editor
