#include "app/main_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMetaObject>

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

}  // namespace mn::editor
