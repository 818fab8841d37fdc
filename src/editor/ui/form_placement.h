#pragma once
// Where a dialog puts what its table cannot say: below the rows of the group that holds
// a field (a preview under the font, the background list), or beside the field (the
// colour of a colour number).
class QWidget;

namespace mn::editor {

class cFieldForm;

// Adds widget as a full-width row at the end of the group (or plain block) that holds
// the field with key; false when the form has no such field.
bool AddToGroupOf(cFieldForm& form, const char* key, QWidget* widget);
// Adds widget at the end of the row of the field with key; false when there is none.
bool AddBesideField(cFieldForm& form, const char* key, QWidget* widget);

}  // namespace mn::editor
