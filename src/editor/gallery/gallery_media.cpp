// The media chapter of the picture book: the bitmap conversion tool, opened from the
// stage window's "ツール" menu as a user opens it.
#include "app/editor_app.h"
#include "gallery/gallery.h"
#include "stage/stage_command_ids.h"
#include "stage/stage_window.h"

namespace mn::editor {

void GalleryMedia(cGallery& gallery) {
  cStageWindow* stage = gallery.App().StageWindow();
  if (!stage) return;
  gallery.Modal("bitmap-convert", [stage] { stage->SendCommand(kCmdBitmapConverter); });
}

}  // namespace mn::editor
