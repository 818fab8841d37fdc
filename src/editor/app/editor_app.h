#pragma once
// The application object: owns the project's process-wide records, the hidden main
// window, the stage window and the idle loop for the whole run.
#include <QObject>
#include <memory>

#include "app/idle_loop.h"
#include "app/main_window.h"
#include "app/project.h"
#include "stage/stage_window.h"

namespace mn::editor {

class cEditorApp : public QObject {
  Q_OBJECT
 public:
  cEditorApp();
  ~cEditorApp() override;

  // Start-up after the log and the single-instance check: project, windows. False when
  // the editor must end (the reason was shown or, where the design asks, kept silent).
  bool Initialize(app::cStartupUi& ui);
  // Writes what shutdown writes. Runs once, after the main loop ends.
  void Shutdown();

  app::cProject& Project() { return m_project; }
  cMainWindow* MainWindow() { return m_mainWindow.get(); }
  cStageWindow* StageWindow() { return m_stageWindow.get(); }
  cIdleLoop& IdleLoop() { return m_idle; }

  // The editor in front: the world map window while it is open, else the stage window.
  QWidget* FrontEditor() const;
  // The editor became the active application again: a minimised front editor comes
  // back with its tool windows, and when no window of the editor took the activation
  // itself, the front editor takes the focus.
  void BringFrontEditorBack();

 private:
  app::cProject m_project;
  std::unique_ptr<cMainWindow> m_mainWindow;
  std::unique_ptr<cStageWindow> m_stageWindow;
  cIdleLoop m_idle;
  bool m_bShutDown = false;
};

}  // namespace mn::editor
