#pragma once
// A dialog of buttons, one per choice, and "キャンセル": the condition-kind
// chooser and the command choosers. Choosing a button ends the dialog with the
// button's value.
#include <QString>
#include <vector>

#include "ui/dialog.h"

class QPushButton;

namespace mn::editor {

struct cChoice {
  QString m_strText;
  int m_nValue;  // 1 and up
  bool m_bEnabled = true;
};

class cChooserDialog : public cDialog {
 public:
  cChooserDialog(QWidget* owner, const QString& title, const std::vector<cChoice>& choices, int columns);
  // The value of the chosen button, 0 when cancelled.
  int Choose();
  QPushButton* Button(int value) const;
  void OnCommand(int command) override;

 private:
  std::vector<QPushButton*> m_apButtons;
  std::vector<int> m_anValues;
};

}  // namespace mn::editor
