#pragma once
// The widgets of one form field, made by the form builder for each kind of field.
#include <QString>

class QGridLayout;
class QWidget;

namespace mn::editor {

class cSpinEdit;

enum class eFieldKind { Number, Combo, Text, Line, Check, Slider, Label };

struct cFieldWidgets {
  QWidget* m_pLabel = nullptr;  // the label column (null for check boxes and labels)
  QWidget* m_pMain = nullptr;   // the widget the control binds to
  cSpinEdit* m_pBuddy = nullptr;  // a slider's numeric edit
};

// Adds one row (label, field) to the grid and returns its widgets.
cFieldWidgets AddFieldRow(QGridLayout& grid, int row, eFieldKind kind, const QString& label,
                          bool buddy);

}  // namespace mn::editor
