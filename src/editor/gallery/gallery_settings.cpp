// The settings windows of the picture book: the project options, the system settings
// and the stage settings (each page a picture), and the background editor.
#include "app/editor_app.h"
#include "gallery/gallery.h"
#include "settings/background_dialog.h"
#include "stage/stage_command_ids.h"
#include "stage/stage_window.h"
#include "ui/form_context.h"

namespace mn::editor {

void GallerySettings(cGallery& gallery) {
  cStageWindow* stage = gallery.App().StageWindow();
  if (!stage) return;
  gallery.Modal("project-options", [stage] { stage->SendCommand(kCmdProjectOptions); });
  gallery.Modal("system-settings", [stage] { stage->SendCommand(kCmdSystem); });
  gallery.Modal("stage-settings", [stage] { stage->SendCommand(kCmdStageSettings); });
  gallery.Modal("stage-background", [stage] {
    app::cProject& project = stage->Project();
    cFormContext context(project);
    stage::cStageBackground background;
    if (!project.m_stage.m_listBackgrounds.empty()) background = project.m_stage.m_listBackgrounds.front();
    EditBackground(stage, context, background);
  });
}

}  // namespace mn::editor
