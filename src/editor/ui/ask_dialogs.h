#pragma once
// The two small input boxes: a number within a range ("値の入力") and a one-line text
// of limited length ("文字列の入力"). The caller's caption replaces the box's own.
#include <QString>
#include <string>

#include "ui/dialog.h"
#include "ui/edit_val.h"
#include "ui/text_edit.h"

class QLineEdit;
class QVBoxLayout;

namespace mn::editor {

// Control IDs of the boxes.
enum eAskIds : int { kAskOk = 1000, kAskCancel = 1001, kAskField = 1003, kAskSpin = 1011 };

class cAskValueDialog : public cDialog {
 public:
  explicit cAskValueDialog(cWindow* owner);
  // value in and out; true for OK.
  bool Ask(const QString& caption, int& value, int min, int max);
  void OnInitDialog() override;
  void OnCommand(int command) override;
  cSpinEdit* Field() const { return m_pField; }

 private:
  cSpinEdit* m_pField;
  cEditVal<int> m_value;
  int m_nValue = 0;
  int m_nMin = 0;
  int m_nMax = 0;
};

class cAskTextDialog : public cDialog {
 public:
  explicit cAskTextDialog(cWindow* owner);
  // text (CP932) in and out; maxBytes counts CP932 bytes. true for OK.
  bool Ask(const QString& caption, std::string& text, int maxBytes);
  void OnInitDialog() override;
  void OnCommand(int command) override;
  QLineEdit* Field() const { return m_pField; }

 private:
  QLineEdit* m_pField;
  cTextEdit m_text;
  std::string m_strText;
  int m_nMaxBytes = 0;
};

// An OK and a Cancel button under layout, sending kAskOk and kAskCancel to dialog.
void AddOkCancel(cDialog& dialog, QVBoxLayout* layout);

bool AskValue(cWindow* owner, const QString& caption, int& value, int min, int max);
bool AskText(cWindow* owner, const QString& caption, std::string& text, int maxBytes);

}  // namespace mn::editor
