#include "app/qt_startup_ui.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/message_box.h"

namespace mn::editor {

bool cQtStartupUi::AskYesNo(const std::string& text, const std::string& caption) {
  if (m_bQuitting) return false;
  return QMessageBox::question(nullptr, QString::fromStdString(caption), QString::fromStdString(text),
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void cQtStartupUi::ShowError(const std::string& text) {
  if (m_bQuitting) return;
  QMessageBox::critical(nullptr, QStringLiteral("エラー"), QString::fromStdString(text));
}

// Notices come once the windows are up: through the editor's boxes, owned by the
// window in front.
void cQtStartupUi::ShowNotice(const std::string& text, const std::string& caption) {
  if (m_bQuitting) return;
  MessageBoxes().Show(QApplication::activeWindow(), QString::fromStdString(text), QString::fromStdString(caption));
}

}  // namespace mn::editor
