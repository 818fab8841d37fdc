#include "stage/stage_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

#include "app/project.h"
#include "palette/palette_windows.h"
#include "stage/stage_menu.h"
#include "stage/stage_view_widget.h"

namespace mn::editor {
namespace {
constexpr int kDefaultViewWidth = 640;
constexpr int kDefaultViewHeight = 480;
}  // namespace

cStageWindow::cStageWindow(app::cProject& project, QWidget* owner)
    : QMainWindow(owner, Qt::Window), m_project(project), m_session(project) {
  setObjectName(QStringLiteral("StageWindow"));
  m_pView = new cStageViewWidget(project, this);
  setCentralWidget(m_pView);
  connect(&m_session, &cStageSession::ViewNeedsRedraw, m_pView, qOverload<>(&QWidget::update));
  connect(&m_session, &cStageSession::TitleChanged, this, &cStageWindow::UpdateTitle);

  int menuCount = 0;
  const cMenuItem* menu = StageMenuItems(menuCount);
  BuildMenuBar(*menuBar(), menu, menuCount, m_commands, [this](int command) { SendCommand(command); });
  statusBar()->setFixedHeight(project.m_editConfig.m_nStatusBarHeight);
  resize(kDefaultViewWidth, kDefaultViewHeight + project.m_editConfig.m_nStatusBarHeight);
  RestorePlacement();
  UpdateTitle();
  CreatePaletteWindows(*this);
}

void cStageWindow::UpdateTitle() {
  setWindowTitle(QString::fromStdString(app::WindowTitle(m_project.m_document.m_strStagePath)));
}

bool cStageWindow::SendCommand(int command) {
  bool ran = false;
  m_guard.Run([&] { ran = m_commands.Run(command); });
  return ran;
}

void cStageWindow::RestorePlacement() {
  const app::cWindowPlacement& placement = m_project.m_editConfig.m_aPlacements[app::kPlaceStage];
  if (placement.m_nStored == 0 || placement.m_nWidth <= 0 || placement.m_nHeight <= 0) return;
  move(placement.m_nX, placement.m_nY);
  resize(placement.m_nWidth, placement.m_nHeight);
}

void cStageWindow::StorePlacement() {
  app::cWindowPlacement& placement = m_project.m_editConfig.m_aPlacements[app::kPlaceStage];
  placement.m_nStored = 1;
  placement.m_nX = x();
  placement.m_nY = y();
  placement.m_nWidth = width();
  placement.m_nHeight = height();
}

void cStageWindow::closeEvent(QCloseEvent* event) {
  StorePlacement();
  event->accept();
  emit Closed();
}

}  // namespace mn::editor
