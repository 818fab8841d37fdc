#pragma once
// The keys that scroll a window's view: Page Up / Page Down a vertical page, Up / Down
// a vertical line, Home / End a horizontal page, Left / Right a horizontal line.

class QScrollBar;

namespace mn::editor {

// Moves the matching bar (either may be null); true when qtKey is a scroll key.
bool ScrollViewByKey(int qtKey, QScrollBar* horizontal, QScrollBar* vertical);

}  // namespace mn::editor
