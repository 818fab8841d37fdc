#include "stage/stage_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

#include "base/error_log.h"
#include "database/database_commands.h"
#include "app/project.h"
#include "model/options/project_option.h"
#include "model/palette/palette_inheritance.h"
#include "palette/palette_windows.h"
#include "settings/settings_commands.h"
#include "stage/stage_edit_commands.h"
#include "stage/stage_editor_link.h"
#include "stage/stage_file_commands.h"
#include "stage/stage_command_ids.h"
#include "stage/stage_menu.h"
#include "stage/stage_tool_bar.h"
#include "stage/stage_view_area.h"
#include "stage/stage_view_widget.h"
#include "stage/test_play_commands.h"
#include "ui/stored_placement.h"
#include "ui/view_scroll_keys.h"
#include "worldmap/world_map_opener.h"

namespace mn::editor {
cStageWindow::cStageWindow(app::cProject& project, QWidget* owner)
    : QMainWindow(owner, Qt::Window), m_project(project), m_session(project), m_tools(m_session) {
  setObjectName(QStringLiteral("StageWindow"));
  m_tools.SetDialogParent(this);
  m_pArea = new cStageViewArea(m_session, m_tools, this);
  m_pView = m_pArea->View();
  setCentralWidget(m_pArea);
  // The coordinates name cells of the stage only; past its edge the bar says nothing.
  connect(m_pArea, &cStageViewArea::MouseCellChanged, this, [this](int column, int row) {
    if (m_project.m_document.m_bStageOpen && m_project.m_stage.Inside(column, row))
      statusBar()->showMessage(QStringLiteral("座標 (%1,%2)").arg(column).arg(row));
    else
      statusBar()->clearMessage();
  });
  connect(&m_session, &cStageSession::ViewNeedsRedraw, m_pView, qOverload<>(&QWidget::update));
  connect(&m_session, &cStageSession::TitleChanged, this, &cStageWindow::UpdateTitle);
  // Every edit redraws: the title's mark of unsaved changes follows.
  connect(&m_session, &cStageSession::ViewNeedsRedraw, this, &cStageWindow::UpdateTitle);
  connect(&m_session, &cStageSession::PalettesChanged, this, &cStageWindow::UpdateTitle);

  // A close asked for while a command ran comes once the command has returned.
  m_commands.SetAfterSend([this] {
    UpdateTitle();
    if (!m_bCloseAfterCommand) return;
    m_bCloseAfterCommand = false;
    QTimer::singleShot(0, this, &QWidget::close);
  });
  m_pFileCommands = AddStageFileCommands(*this);
  // "終了": the window's close, with its save questions, once the command has returned.
  m_commands.Add(kCmdQuit, [this] { QTimer::singleShot(0, this, &QWidget::close); });
  RegisterStageEditCommands(*this);
  RegisterDatabaseCommands(*this);
  RegisterSettingsCommands(*this);
  m_pTestPlay = AddTestPlayCommands(*this);
  RegisterWorldMapCommand(*this);

  int menuCount = 0;
  const cMenuItem* menu = StageMenuItems(menuCount);
  BuildMenuBar(*menuBar(), menu, menuCount, m_commands, [this](int command) { SendCommand(command); });
  AddStageToolBar(*this);
  statusBar()->setFixedHeight(project.m_editConfig.m_nStatusBarHeight);
  // Without a stored placement the view shows one game screen.
  resize(sizeHint());
  RestorePlacement();
  UpdateTitle();
  m_pPalettes = &CreatePaletteWindows(m_session, m_commands, *this);
  AddStageEditorLink(*this);
}

void cStageWindow::UpdateTitle() {
  const stage::cStageDocument& doc = m_project.m_document;
  const QString title =
      QString::fromStdString(app::WindowTitle(doc.m_strStagePath, doc.m_bStageOpen && doc.m_bStageModified));
  if (title != windowTitle()) setWindowTitle(title);
}

bool cStageWindow::SendCommand(int command) { return m_commands.Send(command); }

void cStageWindow::RestorePlacement() {
  RestoreWindowPlacement(*this, m_project.m_editConfig.m_aPlacements[app::kPlaceStage]);
}

void cStageWindow::StorePlacement() {
  StoreWindowPlacement(*this, m_project.m_editConfig.m_aPlacements[app::kPlaceStage]);
}

void cStageWindow::keyPressEvent(QKeyEvent* event) {
  const bool plain = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
  if (plain && event->key() == Qt::Key_Space) {
    m_session.CyclePaletteType();
    return;
  }
  // D, Q and R act on the region while the right button drags it (Shift: all layers).
  if (plain && m_project.m_document.m_bStageOpen && m_tools.RegionKey(event->key())) return;
  if (plain && ScrollViewByKey(event->key(), m_pArea->ScrollBar(Qt::Horizontal), m_pArea->ScrollBar(Qt::Vertical)))
    return;
  QMainWindow::keyPressEvent(event);
}

void cStageWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (m_commands.Guard().Busy()) {
    // A command is running (a stage may be loading): it is stopped where it can be,
    // and the close is asked again once the command has returned.
    m_bCloseAfterCommand = true;
    m_pFileCommands->CancelLoad();
    return;
  }
  bool mayClose = false;
  m_commands.Guard().Run([&] { mayClose = m_pFileCommands->ConfirmClose(); });
  m_bCloseAfterCommand = false;  // a close that came during the questions is this one
  if (!mayClose) return;

  StoreClosingState();
  event->accept();
  emit Closed();
}

cStageWindow::~cStageWindow() {
  StoreClosingState();
  // The tool windows call into this window: they must not outlive its members.
  delete m_pPalettes;
  m_pPalettes = nullptr;
}

void cStageWindow::StoreClosingState() {
  if (m_bClosingStateStored) return;
  m_bClosingStateStored = true;
  StorePlacement();
  if (m_pPalettes) m_pPalettes->StorePlacements();
  std::string error;
  if (!model::SaveProjectOptions(m_project.m_options,
                                 model::MakeEntryContext(m_project.m_database, m_project.m_commonPalette, nullptr),
                                 error))
    base::LogError(error);
}

}  // namespace mn::editor
