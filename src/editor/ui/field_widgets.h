#pragma once
// The widgets of a form, laid out from its table of field descriptors: columns of
// titled groups of rows, a label before each control (a check box carries its own),
// controls marked inline beside the one before them, and the side buttons of the kinds
// that have one ("参照" of a path, "一覧" of a graphic, "_" of a variable).
#include <QString>
#include <span>
#include <string>
#include <vector>

#include "record/field_desc.h"

class QLabel;
class QPushButton;
class QWidget;

namespace mn::editor {

struct cFieldWidgets {
  QLabel* m_pLabel = nullptr;         // the label before the control, if any
  QWidget* m_pMain = nullptr;         // the widget the control binds to
  QWidget* m_pBuddy = nullptr;        // a slider's numeric edit
  QPushButton* m_pSide = nullptr;     // "参照", "一覧" or "_"
};

// Builds the widgets of fields into a new child of parent; widgets[i] belongs to
// fields[i] (layout kinds get their label or frame as m_pMain).
QWidget* BuildFieldWidgets(QWidget* parent, std::span<const record::cFieldDesc> fields,
                           std::vector<cFieldWidgets>& widgets);

// A label text of a table or of the rules as a label shows it: its Windows line breaks
// become line breaks.
QString DisplayLabel(const std::string& utf8);

// The text of a side button of kind, or nullptr when the kind has none.
const char* SideButtonText(record::eFieldKind kind);

}  // namespace mn::editor
