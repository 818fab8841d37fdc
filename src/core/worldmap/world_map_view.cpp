/*
 * Draws the world map view, the event preview and the chip palette onto editor surfaces, and maps
 * palette clicks back to chip numbers. The map view is drawn in layers: background colour, the
 * optional background picture, chips, framed event pictures, then the cursor frame. World numbers
 * come back as texts for the caller. Positions are in cells of kWorldCell pixels, offset by the
 * first visible column and row.
 */
#include "worldmap/world_map_view.h"

#include <algorithm>
#include <string>

namespace mn::worldmap {
namespace {

// Every drawer skips a null or empty surface.
bool Usable(const media::cSurface* surface) { return surface != nullptr && !surface->Empty(); }

// Picture g of the chip sheet (five a row) at (x, y); see-through pixels keep what is below.
void DrawChipPicture(media::cSurface& view, int x, int y, const media::cSurface& chips, int picture) {
  // Example: picture 7 comes from column 2, row 1 of the sheet.
  view.BlitTransparent(x, y, kWorldCell, kWorldCell, chips, (picture % kChipsPerRow) * kWorldCell,
                       (picture / kChipsPerRow) * kWorldCell);
}

void DrawChips(media::cSurface& view, const cWorldMap& map, int firstColumn, int firstRow,
               const media::cSurface& chips) {
  // The <= draws one extra row and column, so cells partly showing at the right and bottom edges
  // are drawn too.
  for (int i = 0; i <= view.Height() / kWorldCell; ++i)
    for (int j = 0; j <= view.Width() / kWorldCell; ++j) {
      const int chip = map.Cell(firstColumn + j, firstRow + i);
      if (!map.ValidChip(chip)) continue;  // outside the map
      // A cell holds a chip number; the picture drawn is that chip's m_nImage.
      DrawChipPicture(view, j * kWorldCell, i * kWorldCell, chips, map.m_aChips[static_cast<std::size_t>(chip)].m_nImage);
    }
}

// The event picture of page scaled to size x size at (x, y): the graphic's row, in the
// left column for a numbered world and the right one otherwise.
void DrawEventPicture(media::cSurface& view, int x, int y, int size, const media::cSurface* pictures,
                      const cWorldEventPage& page) {
  if (!Usable(pictures)) return;
  // The source row is m_nGraphic; a graphic past the sheet's rows draws nothing usable.
  view.StretchTransparent(x, y, size, size, *pictures, page.m_nWorldNumber != 0 ? 0 : kWorldCell,
                          page.m_nGraphic * kWorldCell, kWorldCell, kWorldCell);
}

// The first page of every event: its graphic at half size, framed, and the number of a
// numbered world below it.
std::vector<media::cViewText> DrawEvents(media::cSurface& view, const cWorldMap& map, int firstColumn, int firstRow,
                                         const media::cSurface* pictures) {
  std::vector<media::cViewText> texts;
  // One pen serves every frame and is restored once after the loop.
  view.SetPen(media::kPenSolid, 1, kEventFrameColour);
  for (const cWorldEvent& event : map.m_aEvents) {
    // An event without pages draws nothing and has no number.
    if (event.m_aPages.empty()) continue;
    const int x = EventPictureX(event.m_nX, firstColumn);
    const int y = EventPictureY(event.m_nY, firstRow);
    // Events outside the view, within a one-cell margin on three sides, are skipped.
    if (x + kWorldCell < 0 || y + kWorldCell < 0 || x - kWorldCell >= view.Width() || y >= view.Height()) continue;
    const cWorldEventPage& page = event.m_aPages.front();
    DrawEventPicture(view, x, y, kEventPictureSize, pictures, page);
    // The frame sits one pixel outside the picture.
    view.DrawFrame(x - 1, y - 1, kEventPictureSize + 1, kEventPictureSize + 1);
    // Only world-type pages with a nonzero number get a text, at the bottom edge of the picture.
    if (page.m_nType == kEventWorld && page.m_nWorldNumber != 0)
      texts.push_back({WorldNumberX(x, page.m_nWorldNumber), y + kEventPictureSize - 1,
                       std::to_string(page.m_nWorldNumber), kWorldNumberColour});
  }
  view.RestorePen();
  return texts;
}

}  // namespace

cWorldPictures WorldPicturesOf(const media::cEditorImages& images) {
  return {&images.m_aSurfaces[media::kImageWorldBack], &images.m_aSurfaces[media::kImageWorldChip],
          &images.m_aSurfaces[media::kImageWorldEvent]};
}

// Example: column 5 with first column 3 gives 2 * kWorldCell + 15.
int EventPictureX(int x, int firstColumn) { return (x - firstColumn) * kWorldCell + 15; }
int EventPictureY(int y, int firstRow) { return (y - firstRow) * kWorldCell + 1; }

// Shifts the number by its length: one digit adds 4, two digits keep pictureX, three or more
// subtract 8; 12 gives pictureX.
int WorldNumberX(int pictureX, int number) {
  const std::size_t digits = std::to_string(number).size();
  return digits == 1 ? pictureX + 4 : digits == 2 ? pictureX : pictureX - 8;
}

std::vector<media::cViewText> DrawWorldMapView(media::cSurface& view, const cWorldMap& map, int firstColumn,
                                               int firstRow, const cWorldPictures& pictures,
                                               const cCellRect* cursor) {
  view.FillColourNumber(map.m_nBackColor);
  // The picture scrolls with the view: its source offset is the first column and row in pixels.
  if (map.m_nUseBackImage != 0 && Usable(pictures.m_pBack))
    view.BlitTransparent(0, 0, view.Width(), view.Height(), *pictures.m_pBack, firstColumn * kWorldCell,
                         firstRow * kWorldCell, true);
  if (Usable(pictures.m_pChips)) DrawChips(view, map, firstColumn, firstRow, *pictures.m_pChips);
  view.CreateFont(kWorldNumberFont, kWorldNumberCellWidth, kWorldNumberCellHeight);
  std::vector<media::cViewText> texts = DrawEvents(view, map, firstColumn, firstRow, pictures.m_pEvents);
  if (cursor) {
    view.SetPen(media::kPenSolid, 2, kWorldCursorColour);
    // The cursor rectangle, in cells, becomes pixels relative to the first visible cell.
    view.DrawFrame((cursor->m_nX - firstColumn) * kWorldCell, (cursor->m_nY - firstRow) * kWorldCell,
                   cursor->m_nWidth * kWorldCell, cursor->m_nHeight * kWorldCell);
    view.RestorePen();
  }
  return texts;
}

void DrawEventPreview(media::cSurface& view, const media::cSurface* pictures, const cWorldEventPage& page) {
  view.FillColour(media::kBlack);
  // The preview is a square as large as the shorter side.
  DrawEventPicture(view, 0, 0, std::min(view.Width(), view.Height()), pictures, page);
}

// Rounds up: 23 chips give 5 rows.
int ChipPaletteRows(const cWorldMap& map) { return (map.m_aChips.Count() + kChipsPerRow - 1) / kChipsPerRow; }

int ChipPaletteAt(const cWorldMap& map, int x, int y, int firstRow) {
  // Clicks left of, above or right of the columns give -1; past the last chip, ValidChip gives -1.
  if (x < 0 || y < 0 || x >= kChipsPerRow * kWorldCell) return -1;
  // y is shifted by the scrolled rows in pixels.
  const int chip = PaletteChipAt(x, y + firstRow * kWorldCell);
  return map.ValidChip(chip) ? chip : -1;
}

void DrawChipPalette(media::cSurface& view, const cWorldMap& map, const media::cSurface* chips, int firstRow,
                     int selected) {
  view.FillColour(media::kBlack);
  const int first = firstRow * kChipsPerRow;
  // One row more than fits, so a partly shown bottom row is drawn.
  const int shown = (view.Height() / kWorldCell + 1) * kChipsPerRow;
  // The loop stops at the first invalid chip number.
  for (int chip = first; chip < first + shown && map.ValidChip(chip); ++chip) {
    const int x = (chip % kChipsPerRow) * kWorldCell;
    const int y = (chip / kChipsPerRow - firstRow) * kWorldCell;
    if (Usable(chips)) DrawChipPicture(view, x, y, *chips, map.m_aChips[static_cast<std::size_t>(chip)].m_nImage);
  }
  // The frame is drawn only for a valid chip within the drawn range, so -1 draws none.
  if (selected >= first && selected < first + shown && map.ValidChip(selected)) {
    view.SetPen(media::kPenSolid, 2, kWorldCursorColour);
    view.DrawFrame((selected % kChipsPerRow) * kWorldCell, (selected / kChipsPerRow - firstRow) * kWorldCell,
                   kWorldCell, kWorldCell);
    view.RestorePen();
  }
}

}  // namespace mn::worldmap
