#include "app/editor_app.h"

#include <QApplication>
#include <QScreen>

#include "base/fatal_close.h"
#include "ui/view_layout.h"
#include "ui/window_manager.h"
#include "worldmap/world_map_opener.h"
#include "worldmap/world_map_window.h"

namespace mn::editor {

cEditorApp::cEditorApp() = default;

cEditorApp::~cEditorApp() {
  cWindowManager::Instance().SetAnimationHandler({});
  base::SetFatalCloseHandler({});
}

bool cEditorApp::Initialize(app::cStartupUi& ui) {
  QSize screen(0, 0);
  if (QScreen* primary = QGuiApplication::primaryScreen()) screen = primary->size();
  if (app::InitializeProject(m_project, ui, screen.width(), screen.height()) != app::eStartup::Ready)
    return false;

  SetBarHeights(m_project.m_editConfig.m_nToolBarHeight, m_project.m_editConfig.m_nStatusBarHeight);
  cWindowManager::Instance().InstallKeyFilter(*qApp);
  m_idle.AddStep([] { cWindowManager::Instance().RunFrame(); });
  cWindowManager::Instance().SetAnimationHandler(
      [this](const void* source, bool animating) { m_idle.SetAnimating(source, animating); });

  m_mainWindow = std::make_unique<cMainWindow>();
  // A fault the editor cannot get over closes the main window, which ends the run.
  base::SetFatalCloseHandler([window = m_mainWindow.get()](base::eFatalClose) { window->RequestClose(); });
  // exit, not quit: quit first asks every window to close, and a tool window that only
  // hides itself would keep the editor running.
  connect(
      m_mainWindow.get(), &cMainWindow::Closing, qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);

  m_stageWindow = std::make_unique<cStageWindow>(m_project);
  connect(m_stageWindow.get(), &cStageWindow::Closed, m_mainWindow.get(), &cMainWindow::RequestClose);
  m_stageWindow->show();
  m_stageWindow->activateWindow();
  m_stageWindow->setFocus();
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive) BringFrontEditorBack();
  });
  m_project.m_bStartupComplete = true;
  return true;
}

QWidget* cEditorApp::FrontEditor() const {
  if (!m_stageWindow) return nullptr;
  if (cWorldMapWindow* world = WorldMapWindowOf(*m_stageWindow)) return world;
  return m_stageWindow.get();
}

void cEditorApp::BringFrontEditorBack() {
  QWidget* front = FrontEditor();
  if (!front) return;
  // Its tool windows follow the window's state.
  if (front->isMinimized()) front->showNormal();
  QWidget* active = QApplication::activeWindow();
  if (active && active != m_mainWindow.get()) return;
  front->activateWindow();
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
