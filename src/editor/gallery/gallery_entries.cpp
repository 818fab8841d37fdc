// The pages of the picture book, in the order a user meets the windows. Every window,
// dialog and page the editor has belongs here.
#include <QString>

#include "app/editor_app.h"
#include "gallery/gallery.h"
#include "model/entries/entry_base.h"
#include "palette/group_info_window.h"
#include "palette/palette_command_ids.h"
#include "palette/palette_window.h"
#include "palette/palette_windows.h"
#include "stage/stage_command_ids.h"
#include "stage/stage_window.h"
#include "ui/ask_dialogs.h"

namespace mn::editor {
namespace {

// kKindFiles is indexed by kind 0..2, in the order of the palette commands below; kPaletteFiles is
// indexed by the palette constants.
const char* const kKindFiles[] = {"block", "chara", "item"};
const char* const kPaletteFiles[] = {"", "common", "stage"};

void PaletteWindows(cGallery& gallery, cStageWindow& stage) {
  cPaletteWindows* palettes = stage.findChild<cPaletteWindows*>();
  if (!palettes) return;
  const int types[] = {kCmdPaletteBlock, kCmdPaletteChara, kCmdPaletteItem};
  for (int kind = 0; kind < 3; ++kind) {
    // Each kind's palette command is sent before its common and stage windows are pictured, giving
    // files such as palette-common-chara.
    stage.SendCommand(types[kind]);
    for (int palette : {model::kPaletteCommon, model::kPaletteStage})
      if (cPaletteWindow* window = palettes->Window(palette, kind))
        gallery.Window(std::string("palette-") + kPaletteFiles[palette] + "-" + kKindFiles[kind], *window);
  }
  // The block palette is selected again, and the group window is pictured last.
  stage.SendCommand(kCmdPaletteBlock);
  if (palettes->GroupWindow()) gallery.Window("group-information", *palettes->GroupWindow());
}

void PaletteDialogs(cGallery& gallery, cStageWindow& stage) {
  cPaletteWindows* palettes = stage.findChild<cPaletteWindows*>();
  if (!palettes) return;
  cPaletteWindow* window = palettes->Window(model::kPaletteCommon, model::kKindBlock);
  if (!window) return;
  // Entry 1 of the common block palette is selected before the two palette dialogs are opened.
  window->SetSelected(1);
  gallery.Modal("palette-data-count", [window] { window->SendCommand(kPalCmdCount); });
  gallery.Modal("palette-move-range", [window] { window->SendCommand(kPalCmdRange); });
  gallery.Modal("variable-name", [&] {
    std::string name = "sample";
    // The answer is not used, because Modal cancels the dialog; the name only fills its field.
    AskText(nullptr, QStringLiteral("変数名の入力"), name, 12);
  });
}

}  // namespace

void GalleryStage(cGallery& gallery) {
  cStageWindow* stage = gallery.App().StageWindow();
  if (!stage) return;
  gallery.Window("stage-window", *stage);
  PaletteWindows(gallery, *stage);
  gallery.Modal("stage-new", [stage] { stage->SendCommand(kCmdNewStage); });
  gallery.Modal("stage-options", [stage] { stage->SendCommand(kCmdStageOptions); });
  PaletteDialogs(gallery, *stage);
}

// The chapters run in the book's order, and index.md lists the shots in the same order.
void TakeGalleryPictures(cGallery& gallery) {
  // One chapter per area of the editor, each in a file of its own.
  GalleryStart(gallery);
  GalleryStage(gallery);
  GalleryMedia(gallery);
  GalleryDatabase(gallery);
  GalleryFlow(gallery);
  GallerySettings(gallery);
  GalleryTestPlay(gallery);
  GalleryWorldMap(gallery);
  GalleryEntries(gallery);
}

}  // namespace mn::editor
