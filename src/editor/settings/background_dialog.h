#pragma once
// "背景": one background of the stage on a copy, with the colour its number names shown
// beside the form. "色で指定" switches between the colour and the image with its speeds.
class QWidget;

namespace mn::stage {
class cStageBackground;
}

namespace mn::editor {

class cFormContext;

// True when the user pressed OK; background then holds the edited values.
bool EditBackground(QWidget* owner, cFormContext& context, stage::cStageBackground& background);

}  // namespace mn::editor
