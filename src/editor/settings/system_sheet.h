#pragma once
// "システムの設定": the six pages over a copy of the system data, with the font preview
// beside the font choice. OK and Apply write data\System.dat and hand the copy to the
// project; the editor windows then show what they derive from it again.
class QWidget;

namespace mn::app {
class cProject;
}

namespace mn::editor {

class cFormContext;

// True when the sheet closed with OK.
// context: the forms' file chooser and names; null: the sheet makes its own.
bool RunSystemSettings(QWidget* owner, app::cProject& project, cFormContext* context = nullptr);

}  // namespace mn::editor
