#include "app/editor_app.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>

#include "app/editor_windows.h"
#include "app/ui_font.h"
#include "base/fatal_close.h"
#include "stage/test_play_commands.h"
#include "ui/view_layout.h"
#include "ui/window_manager.h"

namespace mn::editor {

cEditorApp::cEditorApp() = default;

cEditorApp::~cEditorApp() {
  cWindowManager::Instance().SetAnimationHandler({});
  base::SetFatalCloseHandler({});
}

bool cEditorApp::Initialize(app::cStartupUi& ui) {
  ApplyUiFont(*qApp);
  QSize screen(0, 0);
  if (QScreen* primary = QGuiApplication::primaryScreen()) screen = primary->size();
  if (app::InitializeProject(m_project, ui, screen.width(), screen.height(), m_audio) != app::eStartup::Ready)
    return false;

  SetBarHeights(m_project.m_editConfig.m_nToolBarHeight, m_project.m_editConfig.m_nStatusBarHeight);
  cWindowManager::Instance().InstallKeyFilter(*qApp);
  m_idle.AddStep([] { cWindowManager::Instance().RunFrame(); });
  cWindowManager::Instance().SetAnimationHandler(
      [this](const void* source, bool animating) { m_idle.SetAnimating(source, animating); });

  // Coming back to the editor, the editor window in front takes the focus again.
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [](Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive) cEditorWindows::Instance().ApplicationActivated();
  });
  m_mainWindow = std::make_unique<cMainWindow>();
  // A fault the editor cannot get over closes the main window, which ends the run.
  base::SetFatalCloseHandler([window = m_mainWindow.get()](base::eFatalClose) { window->RequestClose(); });
  // exit, not quit: quit first asks every window to close, and a tool window that only
  // hides itself would keep the editor running.
  connect(
      m_mainWindow.get(), &cMainWindow::Closing, qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);

  m_stageWindow = std::make_unique<cStageWindow>(m_project);
  connect(m_stageWindow.get(), &cStageWindow::Closed, m_mainWindow.get(), &cMainWindow::RequestClose);
  // While the game program runs, the editor animates nothing; its end reports come
  // through the report socket or, on Windows, as a message to the main window.
  cTestPlayCommands* testPlay = m_stageWindow->TestPlay();
  connect(testPlay, &cTestPlayCommands::Started, this, [this] { m_idle.Deactivate(); });
  connect(testPlay, &cTestPlayCommands::Ended, this, [this] { m_idle.Reactivate(); });
  connect(m_mainWindow.get(), &cMainWindow::EndReport, testPlay, &cTestPlayCommands::ReportReceived);
  m_stageWindow->show();
  m_stageWindow->activateWindow();
  m_stageWindow->setFocus();
  m_project.m_bStartupComplete = true;
  // What start-up restored or replaced is told once the editor is there to work in.
  app::ReportStartup(m_project, ui);
  if (m_bQuitRequested) m_mainWindow->RequestClose();
  return true;
}

void cEditorApp::RequestQuit() {
  m_bQuitRequested = true;
  // The box in front runs a loop of its own: it goes, as its Cancel (or its "No").
  if (QWidget* modal = QApplication::activeModalWidget()) {
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    else modal->close();
  }
  if (m_mainWindow) m_mainWindow->RequestClose();
}

void cEditorApp::Shutdown() {
  if (m_bShutDown) return;
  m_bShutDown = true;
  cWindowManager::Instance().RemoveKeyFilter(*qApp);
  // The stage window and its tool windows store their placements as they go, before
  // the settings are written.
  m_stageWindow.reset();
  app::ShutdownProject(m_project);
}

}  // namespace mn::editor
