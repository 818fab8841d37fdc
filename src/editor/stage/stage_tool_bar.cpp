/*
 * Builds the stage window's fixed top tool bar from three button tables and wires every button to
 * the window's SendCommand. The file buttons use the standard images, and the palette and
 * test-play buttons each use their own strip bitmap. The actions from the three AddToolBarButtons
 * calls are gathered into one shared list. A refresh lambda owns that list and copies each
 * action's enabled and checked state from the window's command table. The refresh runs on five
 * session signals and once more from the event queue after construction.
 */
#include "stage/stage_tool_bar.h"

#include <QAction>
#include <QToolBar>
#include <iterator>
#include <memory>

#include "stage/stage_command_ids.h"
#include "stage/stage_window.h"
#include "ui/tool_strip.h"

namespace mn::editor {
namespace {

constexpr const char* kPaletteStrip = "e_bmp\\ToolBar_Palette.bmp";
constexpr const char* kTestPlayStrip = "e_bmp\\ToolBar_TestPlay.bmp";

constexpr cToolButton kFileButtons[] = {
    {kStdNew, kCmdNewStage, 0, kToolButton, "新規作成"},
    {kStdOpen, kCmdOpenStage, 0, kToolButton, "開く"},
    {kStdSave, kCmdSaveStage, 0, kToolButton, "上書き保存"},
    {0, 0, 0, kToolSeparator, ""},
    {kStdUndo, kCmdUndo, 0, kToolButton, "元に戻す"},
    {kStdRedo, kCmdRedo, 0, kToolButton, "やり直し"},
    {0, 0, 0, kToolSeparator, ""},
};
// The first field indexes the strip bitmap (0 to 2), so the order of these entries must follow the
// images in the strip.
constexpr cToolButton kPaletteButtons[] = {
    {0, kCmdToolPaletteBlock, 0, kToolCheckGroup, "ブロックパレット"},
    {1, kCmdToolPaletteChara, 0, kToolCheckGroup, "キャラパレット"},
    {2, kCmdToolPaletteItem, 0, kToolCheckGroup, "アイテムパレット"},
    {0, 0, 0, kToolSeparator, ""},
};
constexpr cToolButton kTestPlayButtons[] = {
    {0, kCmdTestPlay, 0, kToolButton, "テストプレイ"},
    {1, kCmdTestPlayAll, 0, kToolButton, "ゲーム全体のテストプレイ"},
};

}  // namespace

QToolBar* AddStageToolBar(cStageWindow& window) {
  auto* bar = new QToolBar(QStringLiteral("ツールバー"), &window);
  bar->setObjectName(QStringLiteral("StageToolBar"));
  bar->setIconSize(QSize(16, 15));
  bar->setMovable(false);
  // Capturing the window by reference holds because the bar is the window's child and is destroyed
  // with it.
  const auto send = [&window](int command) { window.SendCommand(command); };
  // Shared ownership lets the refresh lambda, copied into every connection below, keep the list
  // alive after this function returns.
  auto actions = std::make_shared<std::vector<QAction*>>();
  const auto add = [&](const std::vector<QAction*>& more) { actions->insert(actions->end(), more.begin(), more.end()); };
  add(AddToolBarButtons(*bar, kFileButtons, static_cast<int>(std::size(kFileButtons)), StandardToolImages(), send));
  add(AddToolBarButtons(*bar, kPaletteButtons, static_cast<int>(std::size(kPaletteButtons)),
                        ToolStripImages(kPaletteStrip), send));
  add(AddToolBarButtons(*bar, kTestPlayButtons, static_cast<int>(std::size(kTestPlayButtons)),
                        ToolStripImages(kTestPlayStrip), send));
  window.addToolBar(Qt::TopToolBarArea, bar);

  const auto refresh = [actions, &window] {
    const cCommandTable& commands = window.Commands();
    for (QAction* action : *actions) {
      if (!action) continue;
      // Each action carries its command id in its data, which is how the refresh finds its entry
      // in the command table.
      const int command = action->data().toInt();
      action->setEnabled(commands.Enabled(command));
      // Only checkable actions, such as the palette group, take the checked state.
      if (action->isCheckable()) action->setChecked(commands.Checked(command));
    }
  };
  cStageSession& session = window.Session();
  for (auto signal : {&cStageSession::PaletteTypeChanged, &cStageSession::ToolChanged})
    QObject::connect(&session, signal, bar, refresh);
  for (auto signal : {&cStageSession::ViewNeedsRedraw, &cStageSession::StageWasReplaced, &cStageSession::TitleChanged})
    QObject::connect(&session, signal, bar, refresh);
  // Commands are registered after the bar is built; the first state is read once the
  // window's constructor is done.
  QMetaObject::invokeMethod(bar, refresh, Qt::QueuedConnection);
  return bar;
}

}  // namespace mn::editor
