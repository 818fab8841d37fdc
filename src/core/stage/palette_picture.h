#pragma once
// The picture of a palette window: its entries as a grid of 8 columns of 32 x 32 cells
// from the window's scroll row on, the frame of the entry the brush was picked from,
// the dotted frame of the entry on the clipboard and the frame of the keyboard's
// selection. Characters whose standing animation
// has more than one frame move through it while the window animates.
#include "media/surface.h"
#include "model/palette/palette.h"
#include "stage/entry_graphic.h"

namespace mn::stage {

inline constexpr int kPaletteColumns = 8;
inline constexpr int kPaletteCell = 32;
inline constexpr int kPaletteMaxRows = 30;
inline constexpr media::cColour kPaletteFrameColour = media::Rgb(255, 255, 255);

// What the palette window shows besides the entries; -1: no frame.
struct cPaletteMarks {
  int m_nPicked = -1;     // solid, 2 dots wide
  int m_nClipboard = -1;  // dotted, 1 dot wide
  int m_nCursor = -1;     // the keyboard's selection: solid yellow, 1 dot wide, inside the others
};
inline constexpr media::cColour kPaletteCursorColour = media::Rgb(255, 255, 0);

// The entry index shown in cell (column, row) of the window, or -1 beyond the list.
int PaletteEntryAt(int column, int row, int scrollRow, int entryCount);
// Rows needed for entryCount entries (the scroll range is 0 .. rows - 1).
int PaletteRowCount(int entryCount);

// The cell of the character's standing animation at tick (60 ticks a second, a frame
// lasting its time x 6 ticks) added to the entry's own cell offset. Other entries and
// characters without an animation keep their cell.
int AnimatedCell(const model::cEntryBase& entry, int kind, int tick, const cGraphicSources& sources);
// Whether an entry of the visible rows would change with the tick.
template <class E>
bool PaletteAnimates(const model::cEntryList<E>& list, int scrollRow, int rows, const cGraphicSources& sources);

// Composes the picture into surface (already created at the window's size; cleared to
// black first). tick drives the animation (0: the first frame).
template <class E>
void DrawPalettePicture(media::cSurface& surface, const model::cEntryList<E>& list, int scrollRow,
                        const cPaletteMarks& marks, const cGraphicSources& sources, int tick = 0);

}  // namespace mn::stage
