#pragma once
// A text field bound to a record text (CP932) with a buffer size, characters per line
// and a line count. An edit that breaks the line count is undone; a stored text over
// the limits is wrapped and cut when it is shown, and the record holds the cut text
// from then on. Otherwise the record text is written only when the user changed it,
// so an untouched text keeps its exact bytes.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <string>

#include "ui/control.h"
#include "ui/line_limits.h"

namespace mn::editor {

class cTextEdit : public cControl {
 public:
  // 0 for bufferSize, lineChars or maxLines takes 4096, 1024 and 32.
  void Attach(cDialog& owner, QPlainTextEdit* edit, int id, std::string* variable,
              std::size_t bufferSize = 0, int lineChars = 0, int maxLines = 0,
              bool charCount = false);
  // One line of at most maxBytes CP932 bytes.
  void Attach(cDialog& owner, QLineEdit* edit, int id, std::string* variable, int maxBytes);

  cTextEdit() = default;
  ~cTextEdit() override;

  void Load() override;
  void Store() override;
  void OnChange() override;
  const std::string& AcceptedText() const { return m_previous.m_strText; }


 private:
  void Start(cDialog& owner, QWidget* widget, int id, std::string* variable);
  QString Shown() const;
  void Show(const QString& text);
  void Selection(int& start, int& end) const;
  void SetSelection(int start, int end);

  QPlainTextEdit* m_pPlain = nullptr;
  QLineEdit* m_pLine = nullptr;
  std::string* m_pVariable = nullptr;
  cTextLimits m_limits;
  cTextState m_previous;
  bool m_bBusy = false;
  bool m_bEdited = false;
  bool m_bBackspace = false;
  class cKeyWatch;
  QPointer<cKeyWatch> m_pKeyWatch;
};

}  // namespace mn::editor
