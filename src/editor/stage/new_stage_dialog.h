#pragma once
// "ステージの新規作成": the template stage, how the new stage gets its palette, and the
// palette file for the last choice. OK asks before the current stage is discarded and
// then hands the choices to the caller, which builds the stage.
#include <functional>

#include "stage/new_stage.h"
#include "ui/dialog.h"
#include "ui/field_form.h"

class QComboBox;
class QLineEdit;

namespace mn::editor {

enum eNewStageIds : int {
  kNewStageOk = 1000,
  kNewStageCancel = 1001,
  kNewStageBrowseTemplate = 1002,
  kNewStageBrowsePalette = 1003,
};

class cNewStageDialog : public cDialog {
 public:
  // create builds the stage from the choices (asking first) and says what happened.
  using cCreate = std::function<stage::eNewStage(const stage::cNewStageChoices&)>;
  cNewStageDialog(QWidget* owner, stage::cFileChooser choose, cCreate create);

  // Runs modally, starting from choices; true when a stage was created, and choices
  // then hold what was used.
  bool Run(stage::cNewStageChoices& choices);

  void OnInitDialog() override;
  void OnCommand(int command) override;

  QLineEdit* TemplateEdit() const;
  QComboBox* PaletteCombo() const;
  QLineEdit* PaletteFileEdit() const;

 private:
  void Browse(const stage::cFileRequest& request, const char* key);

  stage::cFileChooser m_fnChoose;
  cCreate m_fnCreate;
  stage::cNewStageChoices m_work;
  cFieldForm m_form;
};

}  // namespace mn::editor
