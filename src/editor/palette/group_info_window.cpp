/*
 * Builds the group info tool window: a grid of checkable buttons, one per group, and window-level
 * shortcuts that hand a fixed set of stage keys to the stage window. Each shortcut calls
 * ForwardKey. ForwardKey looks the key up in kForwardKeys and either sends the mapped command
 * through the command table or, for Space, cycles the session's palette type. Closing the window
 * only raises m_fnCloseRequested.
 */
#include "palette/group_info_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QPushButton>

#include "app/project.h"
#include "stage/stage_command_ids.h"
#include "stage/stage_session.h"
#include "ui/command_table.h"

namespace mn::editor {
namespace {

// Groups 0-29 fill row 0 and groups 30-59 fill row 1; group 37, for example, sits at row 1, column
// 7.
constexpr int kGroupsPerRow = 30;
constexpr int kSpaceCommand = -1;  // cycles the palette type rather than a command

struct cForwardKey {
  int m_nKey;
  bool m_bCtrl;
  int m_nCommand;
};
// ForwardKey matches both the key and the Ctrl state, so Ctrl+S is forwarded but a plain S is not.
constexpr cForwardKey kForwardKeys[] = {
    {Qt::Key_N, true, kCmdNewStage},   {Qt::Key_O, true, kCmdOpenStage}, {Qt::Key_S, true, kCmdSaveStage},
    {Qt::Key_Z, true, kCmdUndo},       {Qt::Key_Y, true, kCmdRedo},      {Qt::Key_F5, false, kCmdTestPlay},
    {Qt::Key_F7, false, kCmdTestPlayAll}, {Qt::Key_Space, false, kSpaceCommand},
};

}  // namespace

cGroupInfoWindow::cGroupInfoWindow(cStageSession& session, cCommandTable& commands, QWidget& owner)
    : cDialog(nullptr, false), m_session(session), m_commands(commands) {
  setParent(&owner, Qt::Tool);
  setWindowTitle(QStringLiteral("キャラのグループ情報"));
  setObjectName(QStringLiteral("GroupInfoWindow"));
  auto* grid = new QGridLayout(this);
  grid->setSpacing(0);
  grid->setContentsMargins(2, 2, 2, 2);
  for (int group = 0; group < kGroupCount; ++group) {
    auto* button = new QPushButton(QString::number(group), this);
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(24, 20);
    grid->addWidget(button, group / kGroupsPerRow, group % kGroupsPerRow);
    m_apButtons[static_cast<std::size_t>(group)] = button;
  }
  for (const cForwardKey& key : kForwardKeys) {
    auto* action = new QAction(this);
    // Entries with Ctrl combine Qt::CTRL with the key; the other entries bind the bare key.
    action->setShortcut(QKeySequence(key.m_bCtrl ? (Qt::CTRL | Qt::Key(key.m_nKey)) : QKeyCombination(Qt::Key(key.m_nKey))));
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [this, key] { ForwardKey(key.m_nKey, key.m_bCtrl); });
    addAction(action);
  }
}

bool cGroupInfoWindow::ForwardKey(int qtKey, bool ctrl) {
  for (const cForwardKey& key : kForwardKeys) {
    if (key.m_nKey != qtKey || key.m_bCtrl != ctrl) continue;
    if (key.m_nCommand == kSpaceCommand) m_session.CyclePaletteType();
    else m_commands.Send(key.m_nCommand);
    return true;
  }
  return false;
}

// The event is ignored, so the window stays open here; hiding it is left to the handler of the
// close request.
void cGroupInfoWindow::closeEvent(QCloseEvent* event) {
  // The same as turning "グループ情報" off in the 表示 menu.
  event->ignore();
  if (m_fnCloseRequested) m_fnCloseRequested();
}

}  // namespace mn::editor
