#pragma once
// Composes the world map window's picture: the background colour, the background
// picture scrolled with the map, the chips of the visible cells, the first page of
// every event as a small framed picture with its world number, and the cursor frame.
// The world numbers come back as texts for the front end to write over the picture.
// The chip palette's picture is composed here too.
#include <vector>

#include "media/editor_images.h"
#include "media/surface.h"
#include "media/view_text.h"
#include "worldmap/world_brush.h"
#include "worldmap/world_map.h"

namespace mn::worldmap {

inline constexpr int kWorldCell = 32;
inline constexpr int kEventPictureSize = 16;
inline constexpr int kChipsPerRow = 5;  // in "bmp\WorldMapChip.bmp" and in the chip palette
inline constexpr media::cColour kEventFrameColour = media::Rgb(255, 255, 0);
inline constexpr media::cColour kWorldCursorColour = media::Rgb(255, 0, 0);
inline constexpr media::cColour kWorldNumberColour = media::kWhite;
// The world numbers' font: half-width digits of 8 dots.
inline constexpr const char* kWorldNumberFont = "ＭＳ ゴシック";
inline constexpr int kWorldNumberCellWidth = 8;
inline constexpr int kWorldNumberCellHeight = 16;

// The pictures the view is drawn from; a null or empty one is left out.
struct cWorldPictures {
  const media::cSurface* m_pBack = nullptr;    // the background picture
  const media::cSurface* m_pChips = nullptr;   // "bmp\WorldMapChip.bmp"
  const media::cSurface* m_pEvents = nullptr;  // "bmp\WorldEvent.bmp"
};
cWorldPictures WorldPicturesOf(const media::cEditorImages& images);

// Where an event's small picture goes for the event at cell (x, y).
int EventPictureX(int x, int firstColumn);
int EventPictureY(int y, int firstRow);
// The x of a world number's text under the picture at pictureX: one digit sits 4 dots
// in, two start at the picture, three (or more) 8 dots before it.
int WorldNumberX(int pictureX, int number);

// Composes view (already created at the window's size) for the map scrolled to
// firstColumn / firstRow; cursor (cells) may be null. Returns the world numbers to write.
std::vector<media::cViewText> DrawWorldMapView(media::cSurface& view, const cWorldMap& map, int firstColumn,
                                               int firstRow, const cWorldPictures& pictures,
                                               const cCellRect* cursor = nullptr);

// The event dialog's preview: page's picture (as the view shows it) on black, scaled to
// the square of the view.
void DrawEventPreview(media::cSurface& view, const media::cSurface* pictures, const cWorldEventPage& page);

// The chip palette: the map's chips five to a row from firstRow on, the selected one
// framed (-1: none).
void DrawChipPalette(media::cSurface& view, const cWorldMap& map, const media::cSurface* chips, int firstRow,
                     int selected);
int ChipPaletteRows(const cWorldMap& map);
// The chip under view point (x, y) of the palette scrolled to firstRow; -1 for none.
int ChipPaletteAt(const cWorldMap& map, int x, int y, int firstRow);

}  // namespace mn::worldmap
