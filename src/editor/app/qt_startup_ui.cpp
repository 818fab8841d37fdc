#include "app/qt_startup_ui.h"

#include <QMessageBox>

namespace mn::editor {

bool cQtStartupUi::AskYesNo(const std::string& text, const std::string& caption) {
  return QMessageBox::question(nullptr, QString::fromStdString(caption), QString::fromStdString(text),
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void cQtStartupUi::ShowError(const std::string& text) {
  QMessageBox::critical(nullptr, QStringLiteral("エラー"), QString::fromStdString(text));
}

}  // namespace mn::editor
