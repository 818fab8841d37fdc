// The world map chapter of the picture book: the window in chip mode and in event mode
// with their palettes, the event dialog on a placed world, and the settings.
#include "app/editor_app.h"
#include "gallery/gallery.h"
#include "worldmap/chip_palette_window.h"
#include "worldmap/event_palette_window.h"
#include "worldmap/world_map_command_ids.h"
#include "worldmap/world_map_opener.h"
#include "worldmap/world_map_window.h"

namespace mn::editor {

void GalleryWorldMap(cGallery& gallery) {
  cStageWindow* stage = gallery.App().StageWindow();
  if (!stage) return;
  cWorldMapWindow& window = OpenWorldMapWindow(*stage);
  worldmap::cWorldMapSession& session = window.Session();
  // The chip palette shows a chosen chip, the view the brush at a cell of the map.
  session.PickChip(5);
  session.SetCursor(6, 5);
  window.SendCommand(kWmCmdChipMode);
  gallery.Window("worldmap-window", window);
  gallery.Window("worldmap-chip-palette", *window.ChipPalette());
  window.SendCommand(kWmCmdEventMode);
  gallery.Window("worldmap-window-events", window);
  gallery.Window("worldmap-event-palette", *window.EventPalette());

  if (!session.Map().m_aEvents.empty()) {
    const worldmap::cWorldEvent& world = session.Map().m_aEvents.front();
    session.SetCursor(world.m_nX, world.m_nY);
    gallery.Modal("worldmap-event", [&] { window.SendCommand(kWmCmdEditEvent); });
  }
  gallery.Modal("worldmap-settings", [&] { window.SendCommand(kWmCmdSettings); });
  // Nothing was changed: the window closes without its question.
  session.SetModified(false);
  window.close();
}

}  // namespace mn::editor
