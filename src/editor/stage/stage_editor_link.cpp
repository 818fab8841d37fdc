/*
 * Ties the stage window into the editor-window framework as kEditorStage. When the framework shows
 * or hides tool windows, the window's cPaletteWindows child follows. When project data changes,
 * the palettes, view ranges, view and title are refreshed in that order.
 */
#include "stage/stage_editor_link.h"

#include "app/editor_windows.h"
#include "palette/palette_windows.h"
#include "stage/stage_view_area.h"
#include "stage/stage_window.h"

namespace mn::editor {
namespace {

class cStageEditorLink : public cEditorWindowLink {
 public:
  explicit cStageEditorLink(cStageWindow& window) : cEditorWindowLink(kEditorStage, window), m_window(window) {}

  void ShowToolWindows(bool show) override {
    // The tool windows go before the window itself when it is destroyed.
    if (cPaletteWindows* palettes = m_window.findChild<cPaletteWindows*>()) palettes->SetHidden(!show);
  }

  void ProjectDataChanged() override {
    if (cPaletteWindows* palettes = m_window.findChild<cPaletteWindows*>()) palettes->RefreshAll();
    // Ranges are updated before the redraw request below, so the redraw already uses the new stage
    // size.
    m_window.ViewArea()->UpdateRanges();
    m_window.Session().ViewChanged();
    m_window.UpdateTitle();
  }

 private:
  cStageWindow& m_window;
};

}  // namespace

// The pointer is not kept here; the object is handed to cEditorWindowLink with the window.
void AddStageEditorLink(cStageWindow& window) { new cStageEditorLink(window); }

}  // namespace mn::editor
