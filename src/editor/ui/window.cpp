/*
 * An editor window built on QDialog that turns Qt events into its own virtual hooks. Resizes
 * recompute the view rectangle from the layout, paints go to OnDraw, and mouse events on the
 * window or its view widget become view-relative samples before the matching hook runs. The tool
 * bar and status bar are made on first request and placed by UpdateLayout, and commands from tool
 * buttons run through RunCommand and m_guard.
 */
#include "ui/window.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include "base/error_log.h"

namespace mn::editor {

cWindow::cWindow(cWindow* placer, bool centre, ePlacer by)
    : QDialog(nullptr), m_lpParentClass(placer), m_pPlacer(placer), m_bCentre(centre),
      m_ePlaceBy(by) {
  // Until SetLayout runs there are no tool bar rows, no status bar and zero-size scroll bars, so
  // the view fills the window.
  m_layout = cViewLayout(cLayoutInput{}, BarMetrics(0, 0));
}

cWindow::~cWindow() = default;

bool cWindow::RunCommand(int command) {
  return m_guard.Run([&] { OnCommand(command); });
}

void cWindow::SetLayout(const cLayoutInput& input) {
  // The scroll bar size comes from the current style so the layout matches the bars Qt draws. The
  // minimum is applied when either value is positive; the maximum and the initial size only when
  // both are.
  const int scrollExtent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  m_layout = cViewLayout(input, BarMetrics(scrollExtent, scrollExtent));
  const cSize minimum = m_layout.MinClient();
  const cSize maximum = m_layout.MaxClient();
  if (input.m_nMinWidth > 0 || input.m_nMinHeight > 0)
    setMinimumSize(minimum.m_nWidth, minimum.m_nHeight);
  if (input.m_nMaxWidth > 0 && input.m_nMaxHeight > 0)
    setMaximumSize(maximum.m_nWidth, maximum.m_nHeight);
  if (input.m_nClientWidth > 0 && input.m_nClientHeight > 0) {
    const cSize client = m_layout.InitialClient();
    resize(client.m_nWidth, client.m_nHeight);
  }
  UpdateLayout();
}

void cWindow::UpdateLayout() {
  int x, y, w, h;
  m_layout.ViewRect(width(), height(), x, y, w, h);
  m_viewRect = QRect(x, y, w, h);
  if (m_pToolBar) m_pToolBar->setGeometry(0, 0, width(), m_layout.ToolBarHeight());
  if (m_pStatusBar)
    m_pStatusBar->setGeometry(0, height() - m_layout.StatusHeight(), w, m_layout.StatusHeight());
}

void cWindow::resizeEvent(QResizeEvent* event) {
  // UpdateLayout must run before OnSize so the hook sees the new view rectangle.
  QDialog::resizeEvent(event);
  UpdateLayout();
  OnSize();
}

void cWindow::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  OnDraw(painter);
}

void cWindow::SetRememberedPosition(int x, int y) {
  m_nRememberedX = x;
  m_nRememberedY = y;
}

// Gathers the placer's frame and client size when there is a placer, the remembered position, this
// window's own geometry and the screen's work area, then lets PlaceWindow choose. Only the
// position changes here.
void cWindow::Place() {
  cPlacementInput in;
  if (m_pPlacer) {
    const QRect frame = m_pPlacer->frameGeometry();
    in.m_placer = cRect{frame.x(), frame.y(), frame.width(), frame.height()};
    in.m_nPlacerClientWidth = m_pPlacer->width();
    in.m_nPlacerClientHeight = m_pPlacer->height();
    in.m_bCentre = m_bCentre;
  }
  in.m_nRememberedX = m_nRememberedX;
  in.m_nRememberedY = m_nRememberedY;
  const QRect frame = frameGeometry();
  in.m_current = cRect{frame.x(), frame.y(), frame.width(), frame.height()};
  in.m_nClientWidth = width();
  in.m_nClientHeight = height();
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  // Falls back to a 640 x 480 area at the origin when no screen is known.
  const QRect work = screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
  in.m_workArea = cRect{work.x(), work.y(), work.width(), work.height()};
  const cRect placed = PlaceWindow(in);
  move(placed.m_nX, placed.m_nY);
}

void cWindow::SetViewWidget(QWidget* view) {
  // Moving the filter from the old view to the new one leaves one view feeding mouse events. Mouse
  // tracking makes moves arrive without a button held.
  if (m_pView) m_pView->removeEventFilter(this);
  m_pView = view;
  if (m_pView) {
    m_pView->installEventFilter(this);
    m_pView->setMouseTracking(true);
  }
}

bool cWindow::SampleMouse(bool force) {
  cMouseInput in;
  const QPoint global = QCursor::pos();
  // Polls the current cursor and buttons instead of reading an event, in coordinates relative to
  // the view rectangle's top-left corner.
  const QPoint local = mapFromGlobal(global) - m_viewRect.topLeft();
  in.m_nViewX = local.x();
  in.m_nViewY = local.y();
  in.m_nScreenX = global.x();
  in.m_nScreenY = global.y();
  const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
  in.m_bLeftDown = buttons & Qt::LeftButton;
  in.m_bRightDown = buttons & Qt::RightButton;
  return editor::SampleMouse(m_mouse, in, m_viewRect.width(), m_viewRect.height(), force);
}

void cWindow::MouseEvent(QEvent* event, const QPoint& windowPos) {
  auto* mouse = static_cast<QMouseEvent*>(event);
  // The previous sample is saved before this event updates m_mouse, so the hooks can compare the
  // two.
  m_prevMouse = m_mouse;
  cMouseInput in;
  in.m_nViewX = windowPos.x() - m_viewRect.x();
  in.m_nViewY = windowPos.y() - m_viewRect.y();
  const QPoint global = mouse->globalPosition().toPoint();
  in.m_nScreenX = global.x();
  in.m_nScreenY = global.y();
  in.m_bLeftDown = mouse->buttons() & Qt::LeftButton;
  in.m_bRightDown = mouse->buttons() & Qt::RightButton;
  editor::SampleMouse(m_mouse, in, m_viewRect.width(), m_viewRect.height(), false);
  // Any button other than the right one, middle included, goes to the left-button hooks.
  const bool right = mouse->button() == Qt::RightButton;
  switch (event->type()) {
    case QEvent::MouseMove: OnMouseMove(); break;
    case QEvent::MouseButtonPress: right ? OnRButtonDown() : OnLButtonDown(); break;
    case QEvent::MouseButtonRelease: right ? OnRButtonUp() : OnLButtonUp(); break;
    case QEvent::MouseButtonDblClick: right ? OnRButtonDblClk() : OnLButtonDblClk(); break;
    default: break;
  }
}

static bool IsMouseEvent(QEvent::Type type) {
  return type == QEvent::MouseMove || type == QEvent::MouseButtonPress ||
         type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick;
}

bool cWindow::event(QEvent* event) {
  if (m_bTrace) base::TraceText(TraceLine(m_strTraceName, static_cast<int>(event->type())));
  if (IsMouseEvent(event->type())) {
    // Every mouse event sent to the window itself is consumed here and never reaches QDialog's
    // handling.
    MouseEvent(event, static_cast<QMouseEvent*>(event)->position().toPoint());
    return true;
  }
  return QDialog::event(event);
}

bool cWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_pView && IsMouseEvent(event->type())) {
    const QPoint inView = static_cast<QMouseEvent*>(event)->position().toPoint();
    // View positions are mapped into window coordinates so both paths share MouseEvent's
    // view-rectangle offset.
    MouseEvent(event, m_pView->mapTo(this, inView));
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

QAction* cWindow::TrackPopup(QMenu& menu) {
  // The menu opens at the screen position of the last mouse sample, not at the live cursor.
  return menu.exec(QPoint(m_mouse.m_nScreenX, m_mouse.m_nScreenY));
}

QToolBar* cWindow::ToolBar() {
  if (!m_pToolBar) {
    m_pToolBar = new QToolBar(this);
    m_pToolBar->setIconSize(QSize(16, 15));
    UpdateLayout();
    m_pToolBar->show();
  }
  return m_pToolBar;
}

QToolBar* cWindow::AddToolButtons(const cToolButton* buttons, int count, const char* storedStrip) {
  // Each button's command goes through RunCommand, so it runs under the same guard as any other
  // command.
  AddToolBarButtons(*ToolBar(), buttons, count, ToolStripImages(storedStrip),
                    [this](int command) { RunCommand(command); });
  return m_pToolBar;
}

QToolBar* cWindow::AddStdToolButtons(const cToolButton* buttons, int count) {
  AddToolBarButtons(*ToolBar(), buttons, count, StandardToolImages(),
                    [this](int command) { RunCommand(command); });
  return m_pToolBar;
}

QStatusBar* cWindow::AddStatusBar() {
  if (!m_pStatusBar) {
    m_pStatusBar = new QStatusBar(this);
    m_pStatusBar->setSizeGripEnabled(false);
    UpdateLayout();
    m_pStatusBar->show();
  }
  return m_pStatusBar;
}

std::string TraceLine(const std::string& windowName, int eventType) {
  const QMetaEnum names = QMetaEnum::fromType<QEvent::Type>();
  // An event type with no name in the enum falls back to its number, so a custom type prints as
  // its integer.
  const char* name = names.valueToKey(eventType);
  return base::Format("%s | msg:%s", windowName.c_str(),
                     name ? name : std::to_string(eventType).c_str());
}

}  // namespace mn::editor
