/*
 * Shows one palette list as a grid of entry cells in a tool window and turns clicks, keys and menu
 * commands on it into picks, selection moves and list operations. The window holds only view
 * state: its selection, scroll row, animation tick and composed surface. The palette data, the
 * picked brush, the tool and the right-click mode come from the owning cPaletteWindows and its
 * session. List commands go from the window's command table to cPaletteWindows::RunCommand, and
 * cPaletteWindows::RefreshAll calls Refresh on every window after tool or list changes. Painting
 * composes the picture for the current scroll row and marks, then blits it into the view.
 */
#include "palette/palette_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "app/project.h"
#include "palette/palette_command_ids.h"
#include "palette/palette_windows.h"
#include "stage/stage_session.h"
#include "text/cp932.h"
#include "ui/menu_bar.h"
#include "ui/surface_paint.h"
#include "ui/window_manager.h"

namespace mn::editor {
namespace {

constexpr int kViewWidth = stage::kPaletteColumns * stage::kPaletteCell;
constexpr int kDefaultRows = 8;

// Button index, command and check group per pen tool; the order matches the tool numbers 0 to 4
// that BuildToolBar registers.
constexpr cToolButton kPenButtons[] = {
    {0, kPalCmdToolPen, 0, kToolCheckGroup, "普通"},
    {1, kPalCmdToolLine, 0, kToolCheckGroup, "直線"},
    {2, kPalCmdToolRect, 0, kToolCheckGroup, "矩形"},
    {3, kPalCmdToolFill, 0, kToolCheckGroup, "塗り潰し"},
    {4, kPalCmdToolEdit, 0, kToolCheckGroup, "パラメーターの編集"},
};
// The first row is a separator, so BuildToolBar skips index 0 when it maps these buttons to
// actions.
constexpr cToolButton kRightClickButtons[] = {
    {0, 0, 0, kToolSeparator, ""},
    {0, kPalCmdRightEdit, 0, kToolCheckGroup, "右クリックでパレットデータの編集"},
    {1, kPalCmdRightMenu, 0, kToolCheckGroup, "右クリックでメニュー"},
};

// The list operations, as the window's menu and its right-click menu.
constexpr cMenuItem kPaletteMenu[] = {
    {kMenuPopup, "編集(&E)", 0, nullptr},
    {kMenuItem, "データ数(&N)", kPalCmdCount, nullptr},
    {kMenuSeparator, nullptr, 0, nullptr},
    {kMenuItem, "新規挿入(&I)", kPalCmdInsertNew, "Ctrl+I"},
    {kMenuItem, "コピー(&C)", kPalCmdCopy, "Ctrl+C"},
    {kMenuItem, "切り取り(&T)", kPalCmdCut, "Ctrl+X"},
    {kMenuItem, "貼り付け(&P)", kPalCmdPaste, "Ctrl+V"},
    {kMenuItem, "挿入貼り付け(&S)", kPalCmdInsertPaste, nullptr},
    {kMenuItem, "最後に貼り付け(&A)", kPalCmdAppend, nullptr},
    {kMenuItem, "削除(&D)", kPalCmdDelete, "Delete"},
    {kMenuSeparator, nullptr, 0, nullptr},
    {kMenuItem, "データの移動(&M)", kPalCmdRange, nullptr},
    {kMenuSeparator, nullptr, 0, nullptr},
    {kMenuItem, "パラメーターの編集(&E)", kPalCmdEdit, nullptr},
    {kMenuEnd, nullptr, 0, nullptr},
};

}  // namespace

cPaletteWindow::cPaletteWindow(cPaletteWindows& owner, int palette, int kind, QWidget* toolOwner)
    : cDialog(nullptr, false), m_owner(owner), m_nPalette(palette), m_nKind(kind) {
  // The width is fixed: minimum, maximum and client width are all kViewWidth. The height can range
  // from one cell row to kPaletteMaxRows rows and starts at kDefaultRows rows.
  setParent(toolOwner, Qt::Tool);
  setWindowTitle(TitleOf(palette, kind));
  setObjectName(QStringLiteral("PaletteWindow%1_%2").arg(palette).arg(kind));
  cLayoutInput layout;
  layout.m_nClientWidth = kViewWidth;
  layout.m_nClientHeight = kDefaultRows * stage::kPaletteCell;
  layout.m_nMinWidth = kViewWidth;
  layout.m_nMinHeight = stage::kPaletteCell;
  layout.m_nMaxWidth = kViewWidth;
  layout.m_nMaxHeight = stage::kPaletteMaxRows * stage::kPaletteCell;
  layout.m_nToolBarRows = 1;
  layout.m_nStatusMode = 1;
  layout.m_nViewScroll = kViewScrollV;
  SetLayout(layout);
  // BuildMenu must follow BuildToolBar, because it puts its menu button on the first QToolBar
  // child it finds.
  BuildToolBar();
  BuildMenu();
  m_pStatus = AddStatusBar();
}

// Takes the window out of the window manager's animation set so that no frame calls reach it after
// it is gone.
cPaletteWindow::~cPaletteWindow() { cWindowManager::Instance().SetAnimating(this, false); }

QString cPaletteWindow::TitleOf(int palette, int kind) {
  static const char* const kKinds[] = {"ブロック", "キャラ", "アイテム"};
  const char* owner = palette == model::kPaletteCommon ? "[コモン]" : "[ステージ]";
  // The kind is clamped to 0..2, so an out-of-range kind still names one of the three kinds and
  // never reads past kKinds.
  return QString::fromUtf8(owner) + QString::fromUtf8(kKinds[std::clamp(kind, 0, 2)]) +
         QStringLiteral("パレット");
}

void cPaletteWindow::BuildToolBar() {
  QToolBar* bar = AddToolButtons(kPenButtons, static_cast<int>(std::size(kPenButtons)), "e_bmp\\ToolBar_Pen.bmp");
  // The action count after the pen buttons is where the right-click buttons begin in the same
  // bar's action list.
  const int before = static_cast<int>(bar->actions().size());
  AddToolButtons(kRightClickButtons, static_cast<int>(std::size(kRightClickButtons)), "e_bmp\\ToolBar_PltEdit.bmp");
  const QList<QAction*> actions = bar->actions();
  for (int i = 0; i < static_cast<int>(std::size(kPenButtons)); ++i)
    m_aToolActions.emplace_back(kPenButtons[i].m_nCommand, actions[i]);
  // Starts at 1 to skip the separator row, which sits at actions[before]. For that reason entry i
  // is found at actions[before + i].
  for (int i = 1; i < static_cast<int>(std::size(kRightClickButtons)); ++i)
    m_aToolActions.emplace_back(kRightClickButtons[i].m_nCommand, actions[before + i]);

  cStageSession& session = m_owner.Session();
  // The tool commands are taken as consecutive ids from kPalCmdToolPen, one per tool 0 to 4. Each
  // one is checked while the session's tool equals that number.
  for (int tool = 0; tool <= 4; ++tool)
    m_commands.AddCheck(kPalCmdToolPen + tool,
                        [this, &session, tool] {
                          session.SetPaletteTool(tool);
                          m_owner.RefreshAll();  // also while a region copy holds the tool back
                        },
                        [&session, tool] { return session.PaletteTool() == tool; });
  for (int mode : {kRightClickEdit, kRightClickMenu})
    m_commands.AddCheck(mode == kRightClickEdit ? kPalCmdRightEdit : kPalCmdRightMenu,
                        [this, &session, mode] {
                          session.SetRightClickMode(mode);
                          m_owner.RefreshAll();
                        },
                        [&session, mode] { return session.RightClickMode() == mode; });
  // Sets the initial checked state of the buttons from the check predicates just registered.
  SyncToolButtons();
}

void cPaletteWindow::BuildMenu() {
  // Every menu item, not a popup or separator, runs through the owner, so the list operations
  // share its clipboards and refresh.
  for (const cMenuItem& item : kPaletteMenu)
    if (item.m_eKind == kMenuItem)
      m_commands.Add(item.m_nCommand, [this, command = item.m_nCommand] { m_owner.RunCommand(*this, command); });
  m_pMenus = new QMenuBar(this);
  // The menu bar is never shown; it only builds the popup, whose first action holds the edit menu
  // used by the tool button and right clicks.
  m_pMenus->hide();
  BuildMenuBar(*m_pMenus, kPaletteMenu, static_cast<int>(std::size(kPaletteMenu)), m_commands,
               [this](int command) { SendCommand(command); });
  m_pEditMenu = m_pMenus->actions().front()->menu();
  // The shortcuts work in this window; the menu opens from the tool bar.
  addActions(m_pEditMenu->actions());
  m_pMenuButton = new QToolButton(this);
  m_pMenuButton->setText(m_pEditMenu->title());
  m_pMenuButton->setMenu(m_pEditMenu);
  m_pMenuButton->setPopupMode(QToolButton::InstantPopup);
  findChild<QToolBar*>()->addWidget(m_pMenuButton);
}

bool cPaletteWindow::event(QEvent* event) {
  // The menu's mnemonic opens the menu here, also where the stage window's own menu of
  // the same letter would take it as a shortcut.
  if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Only a plain Alt with the title's mnemonic letter matches; Alt+Shift or Ctrl+Alt fall
    // through to the base class.
    if (key->modifiers() == Qt::AltModifier &&
        QKeySequence(key->keyCombination()) == QKeySequence::mnemonic(m_pEditMenu->title())) {
      // Accepting the ShortcutOverride keeps the key from being used as a shortcut elsewhere, so
      // the KeyPress that follows reaches this window and opens the menu.
      event->accept();
      if (event->type() == QEvent::KeyPress) m_pMenuButton->showMenu();
      return true;
    }
  }
  return cDialog::event(event);
}

void cPaletteWindow::SyncToolButtons() {
  // Each tool button mirrors its command's check predicate, so session changes made from any
  // window show in all of them after a Refresh.
  for (auto& [command, action] : m_aToolActions) action->setChecked(m_commands.Checked(command));
}

bool cPaletteWindow::SendCommand(int command) { return RunCommand(command); }

void cPaletteWindow::OnCommand(int command) {
  cDialog::OnCommand(command);
  m_commands.Run(command);
}

const model::cPaletteLists& cPaletteWindow::Lists() const {
  return app::PaletteListsOf(m_owner.Session().Project(), m_nPalette);
}

int cPaletteWindow::EntryCount() const {
  const model::cPaletteLists& lists = Lists();
  // WithEntryKind picks the list type by m_nKind, so the count is that of the block, character or
  // item list of this window's palette.
  return WithEntryKind(m_nKind, [&]<class E>() { return static_cast<int>(lists.List<E>().size()); });
}

// Entry 0 is never selected. For example, with 10 entries the selection stays in 1..9, and with 0
// or 1 entries it is 1.
void cPaletteWindow::SetSelected(int index) { m_nSelected = std::clamp(index, 1, std::max(1, EntryCount() - 1)); }

int cPaletteWindow::ScrollRow() const {
  const QScrollBar* bar = ViewScrollBar(Qt::Vertical);
  return bar ? bar->value() : 0;
}

void cPaletteWindow::SetScrollRow(int row) {
  if (QScrollBar* bar = ViewScrollBar(Qt::Vertical)) bar->setValue(row);
}

int cPaletteWindow::EntryAtView(int x, int y) const {
  // Negative positions are rejected first, because integer division would map, for example, x = -5
  // to column 0.
  if (x < 0 || y < 0) return -1;
  return stage::PaletteEntryAt(x / stage::kPaletteCell, y / stage::kPaletteCell, ScrollRow(), EntryCount());
}

stage::cPaletteMarks cPaletteWindow::Marks() const {
  stage::cPaletteMarks marks;
  const cPickedEntry& picked = m_owner.Session().Picked();
  // The picked mark shows only in the window of the picked entry's palette and kind.
  if (picked.m_nPalette == m_nPalette && picked.m_nKind == m_nKind) marks.m_nPicked = picked.m_nIndex;
  // The selection shows while the keyboard works in this window.
  if (isActiveWindow() && marks.m_nPicked != m_nSelected) marks.m_nCursor = m_nSelected;
  cPaletteClipboards& clips = m_owner.Clipboards();
  WithEntryKind(m_nKind, [&]<class E>() {
    const model::cPaletteClipboard<E>& clip = clips.Of<E>();
    // The clipboard mark shows only when the clipboard holds an entry and reports it as belonging
    // to this palette.
    if (clip.m_pEntry && clip.Marks(m_nPalette)) marks.m_nClipboard = clip.m_nIndex;
  });
  return marks;
}

const media::cSurface& cPaletteWindow::Compose() {
  const int w = std::max(1, ViewRect().width());
  const int h = std::max(1, ViewRect().height());
  // The 32-bit surface is recreated only when the view size changes, and it is never smaller than
  // 1 by 1.
  if (m_surface.Width() != w || m_surface.Height() != h) m_surface.CreateSurface(w, h, 32, false);
  const model::cPaletteLists& lists = Lists();
  const stage::cGraphicSources sources = m_owner.Sources();
  WithEntryKind(m_nKind, [&]<class E>() {
    // m_nTick, advanced by OnFrame, drives the animation frame of the drawn entries.
    stage::DrawPalettePicture(m_surface, lists.List<E>(), ScrollRow(), Marks(), sources, m_nTick);
  });
  return m_surface;
}

QString cPaletteWindow::StatusText() const {
  const cPickedEntry& picked = m_owner.Session().Picked();
  // The status line is empty unless the picked entry lies in this window's list and in range.
  // Otherwise it reads, for example, "3 : " followed by the entry's CP932 name converted to UTF-8.
  if (picked.m_nPalette != m_nPalette || picked.m_nKind != m_nKind) return {};
  if (picked.m_nIndex < 0 || picked.m_nIndex >= EntryCount()) return {};
  const model::cPaletteLists& lists = Lists();
  const std::string name = WithEntryKind(m_nKind, [&]<class E>() {
    return lists.List<E>()[static_cast<std::size_t>(picked.m_nIndex)].m_strName;
  });
  return QString::asprintf("%d : %s", picked.m_nIndex, text::Cp932ToUtf8(name).c_str());
}

void cPaletteWindow::Refresh() {
  if (QScrollBar* bar = ViewScrollBar(Qt::Vertical)) {
    const int visible = std::max(1, ViewRect().height() / stage::kPaletteCell);
    // The scroll range stops where the last row reaches the bottom. For example, with 20 rows and
    // 8 visible, the value runs from 0 to 12 and a page is 8 rows.
    bar->setRange(0, std::max(0, stage::PaletteRowCount(EntryCount()) - visible));
    bar->setPageStep(visible);
  }
  // Clamps again because the list may have shrunk since the selection was set.
  m_nSelected = std::clamp(m_nSelected, 1, std::max(1, EntryCount() - 1));
  if (m_pStatus) m_pStatus->showMessage(StatusText());
  SyncToolButtons();
  UpdateAnimating();
  update();
}

void cPaletteWindow::UpdateAnimating() {
  bool animating = false;
  if (isVisible()) {
    const model::cPaletteLists& lists = Lists();
    // One extra row counts the partly shown row at the bottom of the view.
    const int rows = ViewRect().height() / stage::kPaletteCell + 1;
    const stage::cGraphicSources sources = m_owner.Sources();
    animating = WithEntryKind(m_nKind, [&]<class E>() {
      return stage::PaletteAnimates(lists.List<E>(), ScrollRow(), rows, sources);
    });
  }
  // The window manager is told only when the state changes. A hidden window always reports false.
  if (animating == m_bAnimating) return;
  m_bAnimating = animating;
  cWindowManager::Instance().SetAnimating(this, animating);
}

void cPaletteWindow::OnFrame() {
  // Frames are ignored while stopped or hidden, so the tick only advances while the animation
  // shows.
  if (!m_bAnimating || !isVisible()) return;
  ++m_nTick;
  update();
}

void cPaletteWindow::OnKeyDown(int qtKey, bool ctrlHeld) {
  // Keys with Ctrl held skip the selection keys and go to the base class.
  if (!ctrlHeld) {
    switch (qtKey) {
      case Qt::Key_Left: MoveSelection(-1); return;
      case Qt::Key_Right: MoveSelection(1); return;
      case Qt::Key_Up: MoveSelection(-stage::kPaletteColumns); return;
      case Qt::Key_Down: MoveSelection(stage::kPaletteColumns); return;
      case Qt::Key_Return:
      case Qt::Key_Enter: m_owner.Session().PickEntry(m_nPalette, m_nKind, m_nSelected); return;
      default: break;
    }
  }
  cDialog::OnKeyDown(qtKey, ctrlHeld);
}

void cPaletteWindow::MoveSelection(int step) {
  SetSelected(m_nSelected + step);
  const int row = m_nSelected / stage::kPaletteColumns;
  const int visible = std::max(1, ViewRect().height() / stage::kPaletteCell);
  // Scrolls by the least amount that shows the row. For example, with 4 visible rows at scroll row
  // 0, a selection in row 5 scrolls to row 2.
  if (row < ScrollRow()) SetScrollRow(row);
  else if (row >= ScrollRow() + visible) SetScrollRow(row - visible + 1);
  update();
}

void cPaletteWindow::OnLButtonDown() {
  const int index = EntryAtView(Mouse().m_nX, Mouse().m_nY);
  if (index < 0) return;
  // Entry 0 can be picked but never becomes the selection, which stays at 1 or more.
  if (index > 0) m_nSelected = index;
  m_owner.Session().PickEntry(m_nPalette, m_nKind, index);
}

void cPaletteWindow::OnRButtonDown() {
  const int index = EntryAtView(Mouse().m_nX, Mouse().m_nY);
  // A right click on entry 0 or outside the entries does nothing.
  if (index < 1) return;
  m_nSelected = index;
  update();
  // The selection is set before the command or the menu runs, because the list operations act on
  // Selected().
  if (m_owner.Session().RightClickMode() == kRightClickEdit) SendCommand(kPalCmdEdit);
  else TrackPopup(*m_pEditMenu);
}

void cPaletteWindow::OnDraw(QPainter& painter) {
  PaintSurface(painter, ViewRect().topLeft(), Compose());
}

void cPaletteWindow::OnViewScroll(Qt::Orientation) {
  UpdateAnimating();
  update();
}

void cPaletteWindow::OnSize() {
  cDialog::OnSize();
  Refresh();
}

void cPaletteWindow::changeEvent(QEvent* event) {
  cDialog::changeEvent(event);
  // The cursor mark depends on isActiveWindow, so a change of activation must redraw.
  if (event->type() == QEvent::ActivationChange) update();
}

void cPaletteWindow::wheelEvent(QWheelEvent* event) {
  // The wheel anywhere over the entries scrolls them.
  if (QScrollBar* bar = ViewScrollBar(Qt::Vertical)) QApplication::sendEvent(bar, event);
}

void cPaletteWindow::closeEvent(QCloseEvent* event) {
  // Closing one window closes its palette's windows: the same as the 表示 menu item.
  event->ignore();
  m_owner.SetPaletteOpen(m_nPalette, false);
}

void cPaletteWindow::showEvent(QShowEvent* event) {
  cDialog::showEvent(event);
  // Refreshing on show brings the scroll range, status and tool buttons up to date after changes
  // made while hidden, and starts the animation if needed.
  Refresh();
}

void cPaletteWindow::hideEvent(QHideEvent* event) {
  cDialog::hideEvent(event);
  // Hiding stops the animation, since UpdateAnimating reports false for a window that is not
  // visible.
  UpdateAnimating();
}

}  // namespace mn::editor
