#pragma once
// The editor's one typeface. Left to itself, the toolkit draws Latin text in one font
// and takes each Japanese character from whichever font has it, so a name written only
// in kana can come out in another face than the rest of a list. The editor therefore
// draws every window in one Japanese font that the set-up installs.
#include <QString>

class QApplication;

namespace mn::editor {

// The families asked for, in order: the proportional face for the interface first.
inline constexpr const char* kUiFontFamilies[] = {"IPAPGothic", "IPAGothic"};

// The first of kUiFontFamilies that is installed, or "" when none is.
QString InstalledUiFontFamily();
// Makes that family the application's font (its size kept); false, and the font left
// as it was, when none is installed.
bool ApplyUiFont(QApplication& application);

}  // namespace mn::editor
