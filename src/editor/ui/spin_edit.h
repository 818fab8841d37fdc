#pragma once
// The widget of a numeric edit: a line edit with an optional pair of spin arrows.
// It passes on only the keys a number needs, turns full-width digits, minus and point
// from the input method into their ASCII forms, and reports spin clicks and focus loss
// to the control bound to it.
#include <QAbstractSpinBox>
#include <functional>

namespace mn::editor {

// The finished input-method string reduced to what a number field takes: "０"-"９",
// "－" and "．" become '0'-'9', '-' and '.', everything else is dropped.
QString NumberFromInputMethod(const QString& committed);

class cSpinEdit : public QAbstractSpinBox {
 public:
  explicit cSpinEdit(QWidget* parent = nullptr);

  void SetSpin(bool on);
  QLineEdit* Edit() const { return lineEdit(); }

  std::function<void(int delta)> m_fnStep;
  std::function<void()> m_fnFocusLost;

  void stepBy(int steps) override;
  // Wide enough for six digits and a sign beside the arrows, however short the text.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
  void focusOutEvent(QFocusEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QSize WidthFor(const QString& sample, QSize base) const;
  bool m_bForwarding = false;  // the filtered input-method event on its way to the edit
};

}  // namespace mn::editor
