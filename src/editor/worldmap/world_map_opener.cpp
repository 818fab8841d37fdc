#include "worldmap/world_map_opener.h"

#include "stage/stage_command_ids.h"
#include "stage/stage_window.h"
#include "worldmap/world_map_window.h"

namespace mn::editor {

void RegisterWorldMapCommand(cStageWindow& stage) {
  stage.Commands().Add(kCmdWorldMap, [&stage] { OpenWorldMapWindow(stage); });
}

cWorldMapWindow* WorldMapWindowOf(const cStageWindow& stage) {
  // A window that has closed waits for its deletion: it is not the open one.
  for (cWorldMapWindow* window : stage.findChildren<cWorldMapWindow*>(QString(), Qt::FindDirectChildrenOnly))
    if (!window->IsClosed()) return window;
  return nullptr;
}

cWorldMapWindow& OpenWorldMapWindow(cStageWindow& stage) {
  cWorldMapWindow* window = WorldMapWindowOf(stage);
  if (!window) {
    window = new cWorldMapWindow(stage.Project(), &stage);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The stage editor is in front again.
    QObject::connect(window, &cWorldMapWindow::Closed, &stage, [&stage] { stage.activateWindow(); });
  }
  if (window->isMinimized()) window->showNormal();
  window->ShowWithPalettes(true);
  window->raise();
  window->activateWindow();
  window->Refresh();
  return *window;
}

}  // namespace mn::editor
