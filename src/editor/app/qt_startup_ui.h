#pragma once
// Start-up's questions and error boxes as Qt message boxes.
#include "app/startup_ui.h"

namespace mn::editor {

class cQtStartupUi : public app::cStartupUi {
 public:
  bool AskYesNo(const std::string& text, const std::string& caption) override;
  void ShowError(const std::string& text) override;
  void ShowNotice(const std::string& text, const std::string& caption) override;
  // The editor is asked to end: no further box is shown, and every question is "No".
  void Quit() { m_bQuitting = true; }

 private:
  bool m_bQuitting = false;
};

}  // namespace mn::editor
