#pragma once
// Qt's own file dialog with the room its texts need: the detail columns (size, type,
// date) fit what they show and the side bar its place names, in Japanese as in English.
class QFileDialog;

namespace mn::editor {

// Call before the dialog runs.
void GiveFileDialogRoom(QFileDialog& dialog);

}  // namespace mn::editor
