#pragma once
// "ステージオプション": how many steps can be undone and which way the mouse wheel
// scrolls the stage view. The dialog edits a copy; OK applies it to the stage.
#include <cstdint>
#include <string>

#include "ui/ask_dialogs.h"
#include "ui/form.h"

namespace mn::app {
class cProject;
}

namespace mn::editor {

struct cStageOptionValues {
  std::int32_t m_nUndoLevels = 0;     // 0 .. 9
  std::int32_t m_nWheelDirection = 0;  // 0 horizontal, 1 vertical
};

class cStageOptionsDialog : public cOkCancelDialog {
 public:
  cStageOptionsDialog();
  // Runs the dialog on values; true for OK (values then hold the choice).
  bool Ask(cStageOptionValues& values);
  void OnInitDialog() override;
  const cForm<cStageOptionValues>& Form() const { return m_form; }

 private:
  cStageOptionValues m_work;
  cForm<cStageOptionValues> m_form;
};

// OK of the dialog: the stage is marked modified and takes the wheel direction; the
// undo levels change as the history allows (the history starts empty again). Returns
// the message to show when the levels could not be raised, else "".
std::string ApplyStageOptions(app::cProject& project, const cStageOptionValues& values);

}  // namespace mn::editor
