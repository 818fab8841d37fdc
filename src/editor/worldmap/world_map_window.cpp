/*
 * Hosts the world map editor: a main window over the project's world map session. It holds the
 * view area in the middle, a menu bar, a popup menu kept in a hidden bar, a tool bar and two
 * palette windows, of which only the current mode's palette is shown. Menus, tool buttons and the
 * popup send through the command table, and each command that ran triggers a full refresh of
 * scroll ranges, tool bar state and palettes. Event dialogs run modally on a copy, with the window
 * and palettes hidden. A close goes through the session's confirm step, and the closing state is
 * stored once.
 */
#include "worldmap/world_map_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <iterator>
#include <memory>

#include "app/project.h"
#include "base/error_log.h"
#include "record/record_file.h"
#include "ui/message_box.h"
#include "ui/stored_placement.h"
#include "ui/tool_strip.h"
#include "ui/view_scroll_keys.h"
#include "worldmap/chip_palette_window.h"
#include "worldmap/event_palette_window.h"
#include "worldmap/world_event_dialog.h"
#include "worldmap/world_map_command_ids.h"
#include "worldmap/world_map_commands.h"
#include "worldmap/world_map_menu.h"
#include "worldmap/world_map_saving.h"
#include "worldmap/world_map_view.h"
#include "worldmap/world_map_view_area.h"
#include "worldmap/world_map_view_widget.h"

namespace mn::editor {
namespace {

// Image strip for the two mode buttons, apart from the standard images the file buttons use.
constexpr const char* kPaletteStrip = "e_bmp\\ToolBar_WorldPalette.bmp";

// Separator rows carry command 0 and no image.
constexpr cToolButton kFileButtons[] = {
    {kStdSave, kWmCmdSave, 0, kToolButton, "上書き保存"},
    {0, 0, 0, kToolSeparator, ""},
    {kStdUndo, kWmCmdUndo, 0, kToolButton, "元に戻す"},
    {kStdRedo, kWmCmdRedo, 0, kToolButton, "やり直し"},
    {0, 0, 0, kToolSeparator, ""},
};
// Check-group buttons are checkable; each refresh sets their check state from the table's check
// tests.
constexpr cToolButton kPaletteButtons[] = {
    {0, kWmCmdChipModeButton, 0, kToolCheckGroup, "マップチップパレット"},
    {1, kWmCmdEventModeButton, 0, kToolCheckGroup, "イベントパレット"},
};

// Rows of the event picture, for the graphic selector of the event dialog.
int EventGraphicRows(const app::cProject& project) {
  // The picture's height divided by the cell size. With 32-pixel cells, for example, a
  // 256-pixel-high picture gives 8 rows.
  return project.m_images->m_aSurfaces[media::kImageWorldEvent].Height() / worldmap::kWorldCell;
}

// Any answer other than Yes or No becomes Cancel, so closing a box counts as cancelling.
stage::eAnswer AnswerOf(eBoxAnswer answer) {
  return answer == eBoxAnswer::Yes ? stage::eAnswer::Yes : answer == eBoxAnswer::No ? stage::eAnswer::No
                                                                                     : stage::eAnswer::Cancel;
}

}  // namespace

// m_rules is built from m_context, so m_context must be declared before m_rules for this
// initialisation order to hold.
cWorldMapWindow::cWorldMapWindow(app::cProject& project, QWidget* owner)
    : QMainWindow(owner, Qt::Window),
      m_project(project),
      m_session(project.m_worldMap),
      m_context(project),
      m_rules(m_context.Names(), EventGraphicRows(project)) {
  setObjectName(QStringLiteral("WorldMapWindow"));
  setWindowTitle(QStringLiteral("ワールドマップ"));
  const int* view = project.m_editConfig.m_anWorldView;
  // The three stored flags, written as 0 or 1 by StoreClosingState, become the palette options in
  // the same order.
  m_session.Options() = {view[0] != 0, view[1] != 0, view[2] != 0};

  m_pArea = new cWorldMapViewArea(project, m_session, this);
  setCentralWidget(m_pArea);
  connect(m_pArea, &cWorldMapViewArea::CursorMoved, this,
          [this](int x, int y) { statusBar()->showMessage(QStringLiteral("座標 (%1,%2)").arg(x).arg(y)); });
  connect(m_pArea, &cWorldMapViewArea::Edited, this, [this] { RefreshState(); });
  m_pArea->SetEventDialogHandler([this](const worldmap::cLeftSample& sample) { OpenEventDialog(sample); });
  m_pArea->SetPopupHandler([this](const QPoint& global) { ShowPopup(global); });

  // A close asked for while a command ran ("終了", or the title bar during a dialog)
  // comes once the command has returned.
  m_commands.SetAfterSend([this] {
    // Cleared before close(), so a close the confirmation refuses is not retried after the next
    // command.
    if (!m_bCloseAfterCommand) return;
    m_bCloseAfterCommand = false;
    close();
  });
  // Registered before the bars are built, because building them queries enable and check state.
  RegisterWorldMapCommands(*this);
  BuildMenuAndBars();
  statusBar()->setFixedHeight(project.m_editConfig.m_nStatusBarHeight);
  statusBar()->showMessage(QStringLiteral("座標 (0,0)"));
  resize(sizeHint());
  // The placement is restored after the default size, so a stored placement wins.
  RestoreWindowPlacement(*this, project.m_editConfig.m_aPlacements[app::kPlaceWorldMap]);

  // Watching the owner lets this window refuse the owner's close when its own close is refused
  // (see eventFilter).
  if (owner) owner->installEventFilter(this);

  m_pChipPalette = new cChipPaletteWindow(*this);
  m_pEventPalette = new cEventPaletteWindow(*this);
  // Both palettes start just right of the window's frame, top-aligned. The filter watches their
  // show events.
  for (QWidget* palette : {static_cast<QWidget*>(m_pChipPalette), static_cast<QWidget*>(m_pEventPalette)}) {
    palette->move(frameGeometry().right() + 1, frameGeometry().top());
    palette->installEventFilter(this);
  }
}

cWorldMapWindow::~cWorldMapWindow() {
  // Also stored here for a destruction with no accepted close event; the flag inside keeps it to
  // one run.
  StoreClosingState();
  // The tool windows call into this window: they go while its members still exist.
  delete m_pChipPalette;
  m_pChipPalette = nullptr;
  delete m_pEventPalette;
  m_pEventPalette = nullptr;
}

void cWorldMapWindow::BuildMenuAndBars() {
  int count = 0;
  const cMenuItem* menu = WorldMapMenuItems(count);
  const auto send = [this](int command) { SendCommand(command); };
  // Every menu item goes through SendCommand, so a command that ran also refreshes the window.
  BuildMenuBar(*menuBar(), menu, count, m_commands, send);

  // The popup is the one menu of a bar that never shows.
  auto* hidden = new QMenuBar(this);
  hidden->hide();
  const cMenuItem* popup = WorldMapPopupItems(count);
  BuildMenuBar(*hidden, popup, count, m_commands, send);
  // The hidden bar's first action opens the event popup; ShowPopup runs that menu at a screen
  // position.
  m_pPopup = hidden->actions().front()->menu();

  auto* bar = new QToolBar(QStringLiteral("ツールバー"), this);
  bar->setObjectName(QStringLiteral("WorldMapToolBar"));
  bar->setIconSize(QSize(16, 15));
  bar->setMovable(false);
  // A shared pointer lets the refresh lambda keep the action list after this function returns.
  auto actions = std::make_shared<std::vector<QAction*>>(
      AddToolBarButtons(*bar, kFileButtons, static_cast<int>(std::size(kFileButtons)), StandardToolImages(), send));
  const std::vector<QAction*> modes = AddToolBarButtons(
      *bar, kPaletteButtons, static_cast<int>(std::size(kPaletteButtons)), ToolStripImages(kPaletteStrip), send);
  actions->insert(actions->end(), modes.begin(), modes.end());
  addToolBar(Qt::TopToolBarArea, bar);
  m_fnRefreshBar = [actions, this] {
    for (QAction* action : *actions) {
      // Null entries in the list are skipped.
      if (!action) continue;
      // Each action's data holds its command number.
      const int command = action->data().toInt();
      action->setEnabled(m_commands.Enabled(command));
      if (action->isCheckable()) action->setChecked(m_commands.Checked(command));
    }
  };
  // Sets the first enabled and checked states as soon as the bar exists.
  m_fnRefreshBar();
}

bool cWorldMapWindow::SendCommand(int command) {
  const bool ran = m_commands.Send(command);
  // When the table did not run the command, the refresh is skipped.
  if (ran) Refresh();
  return ran;
}

void cWorldMapWindow::Refresh() {
  // The full update: bar ranges first, then state. The event palette is refreshed only here, while
  // RefreshState, run on every edit from the view, covers the bar and the chip palette.
  m_pArea->UpdateRanges();
  RefreshState();
  if (m_pEventPalette) m_pEventPalette->Refresh();
}

void cWorldMapWindow::RefreshState() {
  if (m_fnRefreshBar) m_fnRefreshBar();
  UpdatePalettes();
  if (m_pChipPalette) m_pChipPalette->Refresh();
}

bool cWorldMapWindow::PaletteWanted(const QObject* palette) const {
  // No palette shows while the window is invisible, hidden by RunModal, or minimised.
  if (!isVisible() || m_bHidden || m_bMinimised) return false;
  // In event mode only the event palette is wanted; otherwise only the chip palette is.
  return palette == (m_session.EventMode() ? static_cast<const QObject*>(m_pEventPalette) : m_pChipPalette);
}

void cWorldMapWindow::UpdatePalettes() {
  // Does nothing until both palettes exist, as during construction.
  if (!m_pChipPalette || !m_pEventPalette) return;
  m_pChipPalette->setVisible(PaletteWanted(m_pChipPalette));
  m_pEventPalette->setVisible(PaletteWanted(m_pEventPalette));
}

bool cWorldMapWindow::RunModal(const std::function<bool()>& run) {
  // If the window is already hidden, as in a nested modal run, this call neither hides nor shows
  // it, so the outer call restores visibility.
  const bool hide = !m_bHidden;
  if (hide) ShowWithPalettes(false);
  const bool result = run();
  if (hide) {
    ShowWithPalettes(true);
    activateWindow();
  }
  // Refreshes whatever the dialog returned.
  Refresh();
  return result;
}

void cWorldMapWindow::ShowWithPalettes(bool show) {
  m_bHidden = !show;
  setVisible(show);
  UpdatePalettes();
}

bool cWorldMapWindow::EditEvent(worldmap::cWorldEvent& event) {
  return RunModal([&] {
    cWorldEventDialog dialog(this, m_project, m_context, m_rules);
    return dialog.Run(event);
  });
}

void cWorldMapWindow::EditPlacedEvent(int x, int y) {
  const worldmap::cWorldEvent* placed = m_session.Map().EventAt(x, y);
  if (!placed) return;
  // Edited on a copy: the placed event changes only through CommitPlacedEvent, after the dialog
  // returns true.
  worldmap::cWorldEvent work = *placed;
  if (EditEvent(work)) m_session.CommitPlacedEvent(x, y, work);
  Refresh();
}

void cWorldMapWindow::EditAndPlace(worldmap::cWorldEvent work, int x, int y) {
  // work is taken by value, so a dialog that returns false discards its edits.
  if (EditEvent(work)) m_session.PlaceEditedEvent(work, x, y);
  Refresh();
}

void cWorldMapWindow::OpenEventDialog(const worldmap::cLeftSample& sample) {
  // EditPlaced reopens the event already on the sample's cell. Any other action edits the sample's
  // prepared event and places it.
  if (sample.m_eAction == worldmap::eEventBrushAction::EditPlaced) EditPlacedEvent(sample.m_nX, sample.m_nY);
  else EditAndPlace(sample.m_prepared, sample.m_nX, sample.m_nY);
}

void cWorldMapWindow::ShowPopup(const QPoint& global) { m_pPopup->exec(global); }

void cWorldMapWindow::keyPressEvent(QKeyEvent* event) {
  // Only Ctrl and Alt count here, so Shift+Space also toggles the mode.
  const bool plain = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
  if (plain && event->key() == Qt::Key_Space) {
    m_session.ToggleMode();
    Refresh();
    return;
  }
  // Scroll keys move the bars directly; any other key goes to the base class.
  if (plain && ScrollViewByKey(event->key(), m_pArea->ScrollBar(Qt::Horizontal), m_pArea->ScrollBar(Qt::Vertical)))
    return;
  QMainWindow::keyPressEvent(event);
}

void cWorldMapWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) {
    // Minimising the window takes its palettes with it.
    m_bMinimised = isMinimized();
    UpdatePalettes();
  } else if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    emit Activated();
  }
}

void cWorldMapWindow::closeEvent(QCloseEvent* event) {
  // Ignored by default and accepted only after the confirmation allows the close.
  event->ignore();
  // While a command runs, the close is deferred to the after-send hook instead of being asked now.
  if (m_commands.Guard().Busy()) {
    m_bCloseAfterCommand = true;
    return;
  }
  worldmap::cWorldMapClose answer;
  // The confirmation runs under the guard, so a close asked for while its message box is open is
  // deferred as well.
  m_commands.Guard().Run([&] {
    answer = worldmap::ConfirmWorldMapClose(
        m_session, *m_project.m_images, [this](const std::string& text, const std::string& caption) {
          return AnswerOf(
              MessageBoxes().AskYesNoCancel(this, QString::fromStdString(text), QString::fromStdString(caption)));
        });
  });
  // An error from the confirm step is shown even when the close then goes ahead.
  if (!answer.m_strError.empty()) ShowErrorFor(this, "%s", answer.m_strError.c_str());
  if (!answer.m_bMayClose) return;
  StoreClosingState();
  event->accept();
  // The palettes are separate windows, so they are hidden here along with the close.
  m_pChipPalette->hide();
  m_pEventPalette->hide();
  emit Closed();
}

bool cWorldMapWindow::eventFilter(QObject* watched, QEvent* event) {
  // When the owner is closing, this window tries to close first. If it refuses, the owner's close
  // is ignored too. A window that has already closed is not asked again.
  if (watched == parent() && event->type() == QEvent::Close && !IsClosed() && !close()) {
    event->ignore();
    return true;
  }
  // Whatever showed every tool window again (a dialog that hid them all), the palette
  // of the other mode hides again.
  if (event->type() == QEvent::Show && (watched == m_pChipPalette || watched == m_pEventPalette) &&
      !PaletteWanted(watched))
    QMetaObject::invokeMethod(this, [this] { UpdatePalettes(); }, Qt::QueuedConnection);
  return QMainWindow::eventFilter(watched, event);
}

void cWorldMapWindow::StoreClosingState() {
  // Runs only once per window, whether reached from closeEvent or from the destructor.
  if (m_bClosingStateStored) return;
  m_bClosingStateStored = true;
  app::cEditConfig& config = m_project.m_editConfig;
  StoreWindowPlacement(*this, config.m_aPlacements[app::kPlaceWorldMap]);
  const worldmap::cEventPaletteOptions& options = m_session.Options();
  config.m_anWorldView[0] = options.m_bEditIfPlaced ? 1 : 0;
  config.m_anWorldView[1] = options.m_bEditBeforePlacing ? 1 : 0;
  config.m_anWorldView[2] = options.m_bAutoNumber ? 1 : 0;
  std::string error;
  // A failed config write is only logged; closing goes on.
  if (!record::SaveRecord(config, app::kEditConfigPath, &error)) base::LogError(error);
  // The undo history is dropped once the closing state is stored.
  m_session.History().Reset();
}

}  // namespace mn::editor
