#pragma once
// A scroll bar control with its range and page; the right button does nothing on it.
#include <QAbstractButton>
#include <QScrollBar>

#include "ui/control.h"

namespace mn::editor {

class cScrollCtrl : public cControl {
 public:
  void Attach(cDialog& owner, QScrollBar* bar, int id, int min, int max, int page);
  void SetRange(int min, int max, int page);
  int Position() const { return m_pBar->value(); }
  QScrollBar* Bar() const { return m_pBar; }

 private:
  QScrollBar* m_pBar = nullptr;
};

// A push button that sends its ID as a command to the dialog.
class cButtonCtrl : public cControl {
 public:
  void Attach(cDialog& owner, QAbstractButton* button, int id);
};

}  // namespace mn::editor
