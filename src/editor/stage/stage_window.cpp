#include "stage/stage_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

#include "app/error_log.h"
#include "app/project.h"
#include "model/options/project_option.h"
#include "stage/stage_file_commands.h"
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

  m_pFileCommands = AddStageFileCommands(*this);

  int menuCount = 0;
  const cMenuItem* menu = StageMenuItems(menuCount);
  BuildMenuBar(*menuBar(), menu, menuCount, m_commands, [this](int command) { SendCommand(command); });
  statusBar()->setFixedHeight(project.m_editConfig.m_nStatusBarHeight);
  resize(kDefaultViewWidth, kDefaultViewHeight + project.m_editConfig.m_nStatusBarHeight);
  RestorePlacement();
  UpdateTitle();
}

void cStageWindow::UpdateTitle() {
  setWindowTitle(QString::fromStdString(app::WindowTitle(m_project.m_document.m_strStagePath)));
}

bool cStageWindow::SendCommand(int command) {
  bool ran = false;
  m_guard.Run([&] { ran = m_commands.Run(command); });
  if (m_bCloseAfterCommand && !m_guard.Busy()) {
    m_bCloseAfterCommand = false;
    QTimer::singleShot(0, this, &QWidget::close);
  }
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
  event->ignore();
  if (m_guard.Busy()) {
    // A command is running (a stage may be loading): it is stopped where it can be,
    // and the close is asked again once the command has returned.
    m_bCloseAfterCommand = true;
    m_pFileCommands->CancelLoad();
    return;
  }
  bool mayClose = false;
  m_guard.Run([&] { mayClose = m_pFileCommands->ConfirmClose(); });
  m_bCloseAfterCommand = false;  // a close that came during the questions is this one
  if (!mayClose) return;

  StorePlacement();
  std::string error;
  if (!model::SaveProjectOptions(m_project.m_options, error)) app::LogError(error);
  event->accept();
  emit Closed();
}

}  // namespace mn::editor
