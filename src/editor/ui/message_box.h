#pragma once
// The editor's message boxes. Every text the user can act on is a box with a fixed
// text, captioned "エラー" unless told otherwise. Framework consistency messages show
// only while the trace log is switched on. The boxes go through an interface so that
// tests can record them instead of blocking on a modal box.
#include <QString>

class QWidget;

namespace mn::editor {

enum class eBoxAnswer { Yes, No, Cancel };
enum class eBoxIcon { Information, Warning };

class iMessageBoxes {
 public:
  virtual ~iMessageBoxes() = default;
  // A box the user acts on (an error or a warning).
  virtual void Show(QWidget* owner, const QString& text, const QString& caption) = 0;
  // A report with the icon it calls for: information when all went well.
  virtual void Report(QWidget* owner, const QString& text, const QString& caption, eBoxIcon icon) {
    (void)icon;
    Show(owner, text, caption);
  }
  virtual bool AskYesNo(QWidget* owner, const QString& text, const QString& caption) = 0;
  // A yes / no / cancel question. Boxes that only know yes / no never answer cancel.
  virtual eBoxAnswer AskYesNoCancel(QWidget* owner, const QString& text, const QString& caption) {
    return AskYesNo(owner, text, caption) ? eBoxAnswer::Yes : eBoxAnswer::No;
  }
};

iMessageBoxes& MessageBoxes();
// nullptr goes back to the real boxes.
void SetMessageBoxes(iMessageBoxes* boxes);

// printf-style UTF-8 formats; the text is cut to 1023 bytes.
void ShowError(const char* format, ...) __attribute__((format(printf, 1, 2)));
void ShowFrameworkError(const char* format, ...) __attribute__((format(printf, 1, 2)));
void ShowErrorFor(QWidget* owner, const char* format, ...) __attribute__((format(printf, 2, 3)));

// "メモリが不足しています！", then a close request to the main window.
void ReportOutOfMemory();
// "システムリソース不足です！" (framework message), a beep, then a close request.
void ReportNoResources();
// Yes / No box "終了しますか？" captioned "終了確認"; true for Yes.
bool ConfirmExit(QWidget* owner);

void SetWaitCursor();
void SetArrowCursor();

}  // namespace mn::editor
