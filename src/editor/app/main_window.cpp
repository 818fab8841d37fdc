#include "app/main_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMetaObject>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace mn::editor {

cMainWindow::cMainWindow() {
  setWindowTitle(QStringLiteral("ミルネスタ"));
  setObjectName(QStringLiteral("Milnesta"));
  resize(1, 1);
  move(9999, 9999);
}

void cMainWindow::RequestClose() {
  QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
}

void cMainWindow::closeEvent(QCloseEvent* event) {
  emit Closing();
  event->accept();
}

void cMainWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    RequestClose();
    return;
  }
  QWidget::keyPressEvent(event);
}

#ifdef Q_OS_WIN
// Game programs made for this editor report the end of a test play with a copy-data
// message to this window: the record's kind is the message's data number.
bool cMainWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
  const MSG* msg = static_cast<const MSG*>(message);
  if (msg != nullptr && msg->message == WM_COPYDATA && msg->lParam != 0) {
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(msg->lParam);
    emit EndReport(static_cast<int>(data->dwData));
    *result = TRUE;
    return true;
  }
  return QWidget::nativeEvent(eventType, message, result);
}
#endif

}  // namespace mn::editor
