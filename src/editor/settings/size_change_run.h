#pragma once
// The stage settings' size change behind the wait window "サイズを変更しています..." /
// "ステージサイズの変更": the layers are resized on a worker thread while the window
// shows how far the copy is and the user's input is thrown away; the stage takes the
// result on the interface thread.
#include "stage/stage_resize.h"

class QWidget;

namespace mn::app {
class cProject;
}

namespace mn::editor {

// The applied size and what happened (the message to show, if any). A changed size is
// an undo step when the history could keep it; otherwise the history is empty.
stage::cSizeChangeResult RunSizeChange(QWidget* owner, app::cProject& project, int enteredWidth, int enteredHeight,
                                       int widthDirection, int heightDirection);

}  // namespace mn::editor
