#pragma once
// The stage window as an editor window of the front rules (app/editor_windows.h): its
// palette and group windows hide and show with it, and it shows the project's settings
// again when they change.
namespace mn::editor {

class cStageWindow;

// Made once in the stage window's constructor, after its tool windows; a child of the
// window, it goes with it.
void AddStageEditorLink(cStageWindow& window);

}  // namespace mn::editor
