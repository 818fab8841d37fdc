#pragma once
// Where a settings window puts what its table cannot say: below the rows of the group
// that holds a field (a preview beside the font, the background list).
class QWidget;

namespace mn::editor {

class cFieldForm;

// Adds widget as a full-width row at the end of the group (or plain block) that holds
// the field with key; false when the form has no such field.
bool AddToGroupOf(cFieldForm& form, const char* key, QWidget* widget);

}  // namespace mn::editor
