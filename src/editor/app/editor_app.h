#pragma once
// The application object: owns the project's process-wide records, the hidden main
// window, the stage window and the idle loop for the whole run.
#include <QObject>
#include <memory>

#include "app/idle_loop.h"
#include "app/main_window.h"
#include "app/project.h"
#include "audio/sdl_audio.h"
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
  // The orderly end asked from outside (a signal), at any moment: a box or dialog in
  // front is dismissed, start-up asks and shows nothing more, and the main window
  // closes as soon as it exists.
  void RequestQuit();
  bool QuitRequested() const { return m_bQuitRequested; }

  app::cProject& Project() { return m_project; }
  cMainWindow* MainWindow() { return m_mainWindow.get(); }
  cStageWindow* StageWindow() { return m_stageWindow.get(); }
  cIdleLoop& IdleLoop() { return m_idle; }


 private:
  // The sound back end outlives the players the project holds.
  audio::cSdlAudio m_audio;
  app::cProject m_project;
  std::unique_ptr<cMainWindow> m_mainWindow;
  std::unique_ptr<cStageWindow> m_stageWindow;
  cIdleLoop m_idle;
  bool m_bShutDown = false;
  bool m_bQuitRequested = false;
};

}  // namespace mn::editor
