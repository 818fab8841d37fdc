#include "ui/window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include "app/error_log.h"

namespace mn::editor {

cWindow::cWindow(cWindow* placer, bool centre, ePlacer by)
    : QDialog(nullptr), m_lpParentClass(placer), m_pPlacer(placer), m_bCentre(centre),
      m_ePlaceBy(by) {
  m_layout = cViewLayout(cLayoutInput{}, BarMetrics(0, 0));
}

cWindow::~cWindow() = default;

bool cWindow::RunCommand(int command) {
  return m_guard.Run([&] { OnCommand(command); });
}

void cWindow::SetLayout(const cLayoutInput& input) {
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
  const QRect work = screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
  in.m_workArea = cRect{work.x(), work.y(), work.width(), work.height()};
  const cRect placed = PlaceWindow(in);
  move(placed.m_nX, placed.m_nY);
}

void cWindow::SetViewWidget(QWidget* view) {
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
  if (m_bTrace) app::TraceText(TraceLine(m_strTraceName, static_cast<int>(event->type())));
  if (IsMouseEvent(event->type())) {
    MouseEvent(event, static_cast<QMouseEvent*>(event)->position().toPoint());
    return true;
  }
  return QDialog::event(event);
}

bool cWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_pView && IsMouseEvent(event->type())) {
    const QPoint inView = static_cast<QMouseEvent*>(event)->position().toPoint();
    MouseEvent(event, m_pView->mapTo(this, inView));
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

QAction* cWindow::TrackPopup(QMenu& menu) {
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

QToolBar* cWindow::AddButtons(const cToolButton* buttons, int count,
                              const std::vector<QIcon>& images) {
  QToolBar* bar = ToolBar();
  QActionGroup* group = nullptr;
  for (int i = 0; i < count; ++i) {
    const cToolButton& b = buttons[i];
    if (b.m_nStyle == kToolSeparator) {
      bar->addSeparator();
      continue;
    }
    const QString text = QString::fromUtf8(b.m_szText);
    QAction* action = bar->addAction(text);
    if (b.m_nImage >= 0 && b.m_nImage < static_cast<int>(images.size()))
      action->setIcon(images[static_cast<std::size_t>(b.m_nImage)]);
    action->setToolTip(text);
    if (b.m_nStyle == kToolCheckGroup) {
      if (!group) group = new QActionGroup(bar);
      action->setCheckable(true);
      group->addAction(action);
    }
    const int command = b.m_nCommand;
    QObject::connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
  }
  return bar;
}

QToolBar* cWindow::AddToolButtons(const cToolButton* buttons, int count,
                                  const QString& stripBitmap) {
  // A strip of 16 x 15 images, one per button of the strip.
  const QPixmap strip(stripBitmap);
  std::vector<QIcon> images;
  for (int x = 0; x + 16 <= strip.width(); x += 16) images.emplace_back(strip.copy(x, 0, 16, 15));
  return AddButtons(buttons, count, images);
}

QToolBar* cWindow::AddStdToolButtons(const cToolButton* buttons, int count) {
  // The standard small set: cut, copy, paste, undo, redo, delete, new, open, save,
  // print preview, properties, help, find, replace, print.
  static const char* const kThemeNames[] = {
      "edit-cut", "edit-copy", "edit-paste", "edit-undo", "edit-redo", "edit-delete",
      "document-new", "document-open", "document-save", "document-print-preview",
      "document-properties", "help-contents", "edit-find", "edit-find-replace",
      "document-print"};
  std::vector<QIcon> images;
  for (const char* name : kThemeNames) images.push_back(QIcon::fromTheme(QString::fromLatin1(name)));
  return AddButtons(buttons, count, images);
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
  const char* name = names.valueToKey(eventType);
  return app::Format("%s | msg:%s", windowName.c_str(),
                     name ? name : std::to_string(eventType).c_str());
}

}  // namespace mn::editor
