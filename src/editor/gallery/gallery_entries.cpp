// The pages of the picture book, in the order a user meets the windows. Every window,
// dialog and page the editor has belongs here.
#include <QString>

#include "app/editor_app.h"
#include "entries/entry_dialog.h"
#include "gallery/gallery.h"
#include "model/entries/entry_base.h"
#include "palette/group_info_window.h"
#include "palette/palette_command_ids.h"
#include "palette/palette_window.h"
#include "palette/palette_windows.h"
#include "stage/stage_command_ids.h"
#include "stage/stage_window.h"
#include "ui/ask_dialogs.h"
#include "ui/graphic_list_dialog.h"

namespace mn::editor {
namespace {

const char* const kKindFiles[] = {"block", "chara", "item"};
const char* const kPaletteFiles[] = {"", "common", "stage"};

void PaletteWindows(cGallery& gallery, cStageWindow& stage) {
  cPaletteWindows* palettes = stage.findChild<cPaletteWindows*>();
  if (!palettes) return;
  const int types[] = {kCmdPaletteBlock, kCmdPaletteChara, kCmdPaletteItem};
  for (int kind = 0; kind < 3; ++kind) {
    stage.SendCommand(types[kind]);
    for (int palette : {model::kPaletteCommon, model::kPaletteStage})
      if (cPaletteWindow* window = palettes->Window(palette, kind))
        gallery.Window(std::string("palette-") + kPaletteFiles[palette] + "-" + kKindFiles[kind], *window);
  }
  stage.SendCommand(kCmdPaletteBlock);
  if (palettes->GroupWindow()) gallery.Window("group-information", *palettes->GroupWindow());
}

void PaletteDialogs(cGallery& gallery, cStageWindow& stage) {
  cPaletteWindows* palettes = stage.findChild<cPaletteWindows*>();
  if (!palettes) return;
  cPaletteWindow* window = palettes->Window(model::kPaletteCommon, model::kKindBlock);
  if (!window) return;
  window->SetSelected(1);
  gallery.Modal("palette-data-count", [window] { window->SendCommand(kPalCmdCount); });
  gallery.Modal("palette-move-range", [window] { window->SendCommand(kPalCmdRange); });
  app::cProject& project = gallery.App().Project();
  for (int kind = 0; kind < 3; ++kind) {
    gallery.Modal(std::string("entry-dialog-") + kKindFiles[kind], [&, kind] {
      const model::cPaletteLists& lists = project.m_commonPalette;
      if (kind == model::kKindChara && lists.m_listCharas.Count() > 1) {
        model::cEdChara entry = lists.m_listCharas[1];
        EditEntryDialog(&stage, project, entry, kind, model::eEntryRole::CommonPalette);
      } else if (kind == model::kKindItem && lists.m_listItems.Count() > 1) {
        model::cEdItem entry = lists.m_listItems[1];
        EditEntryDialog(&stage, project, entry, kind, model::eEntryRole::CommonPalette);
      } else if (lists.m_listBlocks.Count() > 1) {
        model::cEdBlock entry = lists.m_listBlocks[1];
        EditEntryDialog(&stage, project, entry, kind, model::eEntryRole::CommonPalette);
      }
    });
  }
  gallery.Modal("graphic-list", [&] {
    cGraphicListDialog dialog(&stage, model::kGraphicChara, 1, model::kMaxGraphicNo, app::GraphicSourcesOf(project));
    int number = 3;
    dialog.Ask(number);
  });
  gallery.Modal("variable-name", [&] {
    std::string name = "sample";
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

void TakeGalleryPictures(cGallery& gallery) {
  // One chapter per area of the editor, each in a file of its own.
  GalleryStage(gallery);
  GalleryMedia(gallery);
  GalleryDatabase(gallery);
  GalleryFlow(gallery);
  GallerySettings(gallery);
  GalleryTestPlay(gallery);
  GalleryWorldMap(gallery);
}

}  // namespace mn::editor
