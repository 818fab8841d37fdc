#pragma once
// The stage window's tool bar: new, open, save, undo and redo from the standard images,
// the three palette buttons and the two test-play buttons from their strip bitmaps.
// Every button sends its command through the window; enabled and checked states follow
// the command table whenever the session reports a change.

class QToolBar;

namespace mn::editor {

class cStageWindow;

QToolBar* AddStageToolBar(cStageWindow& window);

}  // namespace mn::editor
