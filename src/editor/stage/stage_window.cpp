#include "stage/stage_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QStatusBar>

#include "app/project.h"
#include "stage/stage_view_widget.h"

namespace mn::editor {
namespace {
constexpr int kDefaultViewWidth = 640;
constexpr int kDefaultViewHeight = 480;
}  // namespace

cStageWindow::cStageWindow(app::cProject& project, QWidget* owner)
    : QMainWindow(owner, Qt::Window), m_project(project) {
  setObjectName(QStringLiteral("StageWindow"));
  setCentralWidget(new cStageViewWidget(project, this));
  statusBar()->setFixedHeight(project.m_editConfig.m_nStatusBarHeight);
  resize(kDefaultViewWidth, kDefaultViewHeight + project.m_editConfig.m_nStatusBarHeight);
  RestorePlacement();
  UpdateTitle();
}

void cStageWindow::UpdateTitle() {
  setWindowTitle(QString::fromStdString(app::WindowTitle(m_project.m_document.m_strStagePath)));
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
