#pragma once
// The picture of "一覧": every graphic number of a kind in a grid of 32 x 32 cells laid
// out as the sheets are (number n in column n / 15, row n % 15), so that a number is
// picked by its picture. The chosen number is framed.
#include "media/surface.h"
#include "stage/entry_graphic.h"

namespace mn::stage {

inline constexpr int kGraphicListRows = 15;
inline constexpr int kGraphicListCell = 32;

// Numbers first..last of graphic kind; selected (when in range) gets a white frame.
// surface is created at the grid's size.
void DrawGraphicList(media::cSurface& surface, int kind, int first, int last, int selected,
                     const cGraphicSources& sources);
// The number in the cell at pixel (x, y), or 0 outside the grid.
int GraphicListNumberAt(int x, int y, int first, int last);

}  // namespace mn::stage
