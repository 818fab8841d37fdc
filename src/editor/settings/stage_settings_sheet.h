#pragma once
// "ステージの設定": the pages "基本設定", "高度な設定" and "高度な設定2" over a working
// copy of the stage's settings. OK and Apply store them into the stage, keep the
// direction choices in the editor settings and change the stage's size behind the wait
// window (one undo step while the memory allows). Closing the window validates the
// stage, lets the undo history take the stage's levels again (its steps kept), and
// brings the stage window back in front with its tool windows.
namespace mn::editor {

class cFormContext;
class cStageWindow;

// True when the sheet closed with OK.
// context: the forms' file chooser and names; null: the sheet makes its own.
bool RunStageSettings(cStageWindow& window, cFormContext* context = nullptr);

}  // namespace mn::editor
