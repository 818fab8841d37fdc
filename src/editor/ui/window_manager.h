#pragma once
// The open modeless windows and property sheets of the editor. The main loop's idle
// step calls RunFrame, which runs OnFrame of every registered window in registration
// order; a modal dialog with creation flags hides or disables them all while it runs.
#include <functional>
#include <vector>

class QApplication;

namespace mn::editor {

class cDialog;
class cKeyFilter;
class cPropertySheet;

class cWindowManager {
 public:
  static cWindowManager& Instance();

  void Register(cDialog* dialog);
  bool Unregister(cDialog* dialog);
  void RegisterSheet(cPropertySheet* sheet);
  bool UnregisterSheet(cPropertySheet* sheet);
  const std::vector<cDialog*>& Windows() const { return m_apWindows; }
  const std::vector<cPropertySheet*>& Sheets() const { return m_apSheets; }

  void ShowAll(bool show);
  void EnableAll(bool enable);
  // One idle step: OnFrame of every registered window. A window that closes during
  // the step is skipped from then on.
  void RunFrame();

  // A window starts or stops animating; the main loop runs its frame steps only while
  // something animates. The handler is the application's idle loop (none in tests).
  void SetAnimating(const void* source, bool animating) {
    if (m_fnAnimating) m_fnAnimating(source, animating);
  }
  void SetAnimationHandler(std::function<void(const void*, bool)> handler) { m_fnAnimating = std::move(handler); }

  // Installs the application key filter that hands keys to the active dialog.
  void InstallKeyFilter(QApplication& app);
  void RemoveKeyFilter(QApplication& app);

 private:
  std::vector<cDialog*> m_apWindows;
  std::vector<cPropertySheet*> m_apSheets;
  cKeyFilter* m_pKeyFilter = nullptr;
  std::function<void(const void*, bool)> m_fnAnimating;
};

}  // namespace mn::editor
