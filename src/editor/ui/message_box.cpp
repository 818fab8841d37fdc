/*
 * Routes every editor message box through one replaceable iMessageBoxes object: MessageBoxes()
 * hands out the one set by SetMessageBoxes or, when none is set, a built-in one that opens modal
 * QMessageBox dialogs. The printf-style error helpers format their text into a fixed buffer and
 * show it under one error caption; the framework variant shows it only while tracing is on. The
 * cursor helpers push a wait cursor and clear the whole cursor stack.
 */
#include "ui/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdarg>
#include <cstdio>

#include "base/error_log.h"
#include "base/fatal_close.h"
#include "ui/beeper.h"

namespace mn::editor {

namespace {

class cQtMessageBoxes : public iMessageBoxes {
 public:
  void Show(QWidget* owner, const QString& text, const QString& caption) override {
    QMessageBox::warning(owner, caption, text, QMessageBox::Ok);
  }
  void Report(QWidget* owner, const QString& text, const QString& caption, eBoxIcon icon) override {
    if (icon == eBoxIcon::Information) QMessageBox::information(owner, caption, text, QMessageBox::Ok);
    else QMessageBox::warning(owner, caption, text, QMessageBox::Ok);
  }
  bool AskYesNo(QWidget* owner, const QString& text, const QString& caption) override {
    return QMessageBox::question(owner, caption, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
  }
  // Any button other than Yes or No, including closing the box with Escape, counts as Cancel.
  eBoxAnswer AskYesNoCancel(QWidget* owner, const QString& text, const QString& caption) override {
    switch (QMessageBox::question(owner, caption, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
      case QMessageBox::Yes: return eBoxAnswer::Yes;
      case QMessageBox::No: return eBoxAnswer::No;
      default: return eBoxAnswer::Cancel;
    }
  }
};

// Null means the built-in Qt boxes are used; nothing in this file deletes the object it points to.
iMessageBoxes* g_pBoxes = nullptr;

const QString kErrorCaption = QStringLiteral("エラー");

QString Formatted(const char* format, va_list args) {
  // vsnprintf writes at most 1023 bytes plus the terminator, so a longer message is cut rather
  // than overflowing the buffer.
  char buffer[1024];
  std::vsnprintf(buffer, sizeof buffer, format, args);
  return QString::fromUtf8(buffer);
}

}  // namespace

iMessageBoxes& MessageBoxes() {
  static cQtMessageBoxes real;
  return g_pBoxes ? *g_pBoxes : real;
}

void SetMessageBoxes(iMessageBoxes* boxes) { g_pBoxes = boxes; }

void ShowError(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const QString text = Formatted(format, args);
  va_end(args);
  MessageBoxes().Show(QApplication::activeWindow(), text, kErrorCaption);
}

void ShowFrameworkError(const char* format, ...) {
  // Returns before the variadic arguments are read, so with tracing off nothing is formatted or
  // shown.
  if (!base::TraceEnabled()) return;
  va_list args;
  va_start(args, format);
  const QString text = Formatted(format, args);
  va_end(args);
  MessageBoxes().Show(QApplication::activeWindow(), text, kErrorCaption);
}

void ShowErrorFor(QWidget* owner, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const QString text = Formatted(format, args);
  va_end(args);
  MessageBoxes().Show(owner, text, kErrorCaption);
}

void ReportOutOfMemory() {
  ShowError("メモリが不足しています！");
  base::RequestFatalClose(base::eFatalClose::PostRequest);
}

void ReportNoResources() {
  ShowFrameworkError("システムリソース不足です！");
  SystemBeeper().Beep();
  base::RequestFatalClose(base::eFatalClose::PostRequest);
}

bool ConfirmExit(QWidget* owner) {
  return MessageBoxes().AskYesNo(owner, QStringLiteral("終了しますか？\n"),
                                 QStringLiteral("終了確認"));
}

void SetWaitCursor() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
}

// Pops every stacked override cursor, so one call undoes any number of SetWaitCursor calls.
void SetArrowCursor() {
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

}  // namespace mn::editor
