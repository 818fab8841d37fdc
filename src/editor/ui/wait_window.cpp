/*
 * Shows a modal wait window that, while active, filters events for the whole application and drops
 * the listed kinds of user input. Start and Stop pair up and are both guarded by m_bActive. Stop
 * runs from Pause and the destructor, and the file-level pointer tracks the active window for
 * Current.
 */
#include "ui/wait_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace mn::editor {
namespace {

// Holds the window started last; Stop clears it only while it still points to that window.
cWaitWindow* g_pCurrent = nullptr;

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

}  // namespace

cWaitWindow::cWaitWindow(QWidget* owner, const char* text, const char* caption)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("WaitWindow"));
  setWindowTitle(QString::fromUtf8(caption));
  setWindowModality(Qt::ApplicationModal);
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(QString::fromUtf8(text), this);
  label->setAlignment(Qt::AlignCenter);
  layout->addWidget(label);
  setMinimumWidth(280);
  adjustSize();
  if (owner) move(owner->geometry().center() - rect().center());
  Start();
  // Paint it before the work starts (the work may not return to the event loop).
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

cWaitWindow::~cWaitWindow() { Stop(); }

void cWaitWindow::Start() {
  if (m_bActive) return;
  m_bActive = true;
  g_pCurrent = this;
  // A filter on qApp sees events for every object before that object does, so input to any window
  // is dropped, this one included.
  qApp->installEventFilter(this);
  show();
}

void cWaitWindow::Stop() {
  if (!m_bActive) return;
  m_bActive = false;
  if (g_pCurrent == this) g_pCurrent = nullptr;
  qApp->removeEventFilter(this);
  hide();
}

void cWaitWindow::SetProgress(int percent) {
  if (!m_pProgress) {
    m_pProgress = new QProgressBar(this);
    m_pProgress->setRange(0, 100);
    layout()->addWidget(m_pProgress);
    // The bar is made on the first call only, and the window then regrows to fit it.
    adjustSize();
  }
  m_pProgress->setValue(percent);
}

void cWaitWindow::Pause() { Stop(); }
void cWaitWindow::Resume() { Start(); }

cWaitWindow* cWaitWindow::Current() { return g_pCurrent; }

bool cWaitWindow::eventFilter(QObject* watched, QEvent* event) {
  // Returning true drops the event; all other events go on to normal handling.
  if (IsUserInput(event->type())) return true;
  return QWidget::eventFilter(watched, event);
}

void cWaitWindow::closeEvent(QCloseEvent* event) {
  // Only its owner ends it.
  if (m_bActive) event->ignore();
  else QWidget::closeEvent(event);
}

}  // namespace mn::editor
