#pragma once
// "プロジェクトオプション": the pages "全般" and "継承のデフォルト" over a copy of the
// project options. OK and Apply write data\PrjOption.dat and hand the copy to the
// project; Cancel changes nothing.
class QWidget;

namespace mn::app {
class cProject;
}

namespace mn::editor {

class cFormContext;

// True when the sheet closed with OK.
// context: the forms' file chooser and names; null: the sheet makes its own.
bool RunProjectOptions(QWidget* owner, app::cProject& project, cFormContext* context = nullptr);

}  // namespace mn::editor
