#pragma once
// The small window shown while the editor reads or writes a stage. While it is open
// the user's input to every window is thrown away (not queued for later), so nothing
// can change the project under a load that runs on another thread.
#include <QWidget>

class QProgressBar;

namespace mn::editor {

class cWaitWindow : public QWidget {
  Q_OBJECT
 public:
  // Shows text under caption at once (UTF-8 texts), centred over owner.
  cWaitWindow(QWidget* owner, const char* text, const char* caption);
  ~cWaitWindow() override;
  cWaitWindow(const cWaitWindow&) = delete;
  cWaitWindow& operator=(const cWaitWindow&) = delete;

  // Hides the window and lets input through again (for a file dialog in between).
  void Pause();
  void Resume();

  // Shows how far the work is (0..100) in a bar under the text.
  void SetProgress(int percent);

  // The open wait window, or null.
  static cWaitWindow* Current();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Start();
  void Stop();
  bool m_bActive = false;
  QProgressBar* m_pProgress = nullptr;
};

}  // namespace mn::editor
