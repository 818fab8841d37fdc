#pragma once
// The two small input boxes: a number within a range ("値の入力") and a one-line text
// of limited length ("文字列の入力"). The caller's caption replaces the box's own.
#include <QString>
#include <string>

#include "ui/dialog.h"
#include "ui/edit_val.h"
#include "ui/text_edit.h"

class QBoxLayout;
class QLineEdit;
class QVBoxLayout;

namespace mn::editor {

// Control IDs of the boxes.
enum eAskIds : int { kAskOk = 1000, kAskCancel = 1001, kAskField = 1003, kAskSpin = 1011 };

// A dialog that ends with OK (the controls store their values, result 1) or Cancel
// (result 0). AddOkCancel puts the two buttons into its layout.
class cOkCancelDialog : public cDialog {
 public:
  using cDialog::cDialog;
  void OnCommand(int command) override;
};

class cAskValueDialog : public cOkCancelDialog {
 public:
  explicit cAskValueDialog(cWindow* owner);
  // value in and out; true for OK.
  bool Ask(const QString& caption, int& value, int min, int max);
  void OnInitDialog() override;
  cSpinEdit* Field() const { return m_pField; }

 private:
  cSpinEdit* m_pField;
  cEditVal<int> m_value;
  int m_nValue = 0;
  int m_nMin = 0;
  int m_nMax = 0;
};

class cAskTextDialog : public cOkCancelDialog {
 public:
  explicit cAskTextDialog(cWindow* owner);
  // text (CP932) in and out; maxBytes counts CP932 bytes. true for OK.
  bool Ask(const QString& caption, std::string& text, int maxBytes);
  void OnInitDialog() override;
  QLineEdit* Field() const { return m_pField; }

 private:
  QLineEdit* m_pField;
  cTextEdit m_text;
  std::string m_strText;
  int m_nMaxBytes = 0;
};

// OK and Cancel buttons at the end of layout, sending the two commands to dialog.
void AddOkCancel(cDialog& dialog, QBoxLayout* layout, int okCommand = kAskOk, int cancelCommand = kAskCancel);

bool AskValue(cWindow* owner, const QString& caption, int& value, int min, int max);
bool AskText(cWindow* owner, const QString& caption, std::string& text, int maxBytes);

}  // namespace mn::editor
