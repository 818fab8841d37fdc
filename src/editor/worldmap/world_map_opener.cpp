#include "worldmap/world_map_opener.h"

#include "app/editor_windows.h"
#include "stage/stage_command_ids.h"
#include "stage/stage_window.h"
#include "worldmap/world_map_window.h"

namespace mn::editor {
namespace {

// The world map window takes part in the rules of which editor is in front. Its
// palettes already follow its own minimising; hiding and showing it by the rules takes
// them along.
class cWorldMapEditorLink : public cEditorWindowLink {
 public:
  explicit cWorldMapEditorLink(cWorldMapWindow& window) : cEditorWindowLink(kEditorWorldMap, window), m_window(window) {}

  void ShowToolWindows(bool show) override {
    if (!m_window.isMinimized()) m_window.ShowWithPalettes(show);
  }
  void ProjectDataChanged() override { m_window.Refresh(); }

 private:
  cWorldMapWindow& m_window;
};

}  // namespace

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
    new cWorldMapEditorLink(*window);
    // The stage editor is in front again.
    QObject::connect(window, &cWorldMapWindow::Closed, &stage,
                     [] { cEditorWindows::Instance().Closed(kEditorWorldMap); });
  }
  if (window->isMinimized()) window->showNormal();
  window->ShowWithPalettes(true);
  window->raise();
  window->activateWindow();
  window->Refresh();
  cEditorWindows::Instance().Open(kEditorWorldMap, false);
  return *window;
}

}  // namespace mn::editor
