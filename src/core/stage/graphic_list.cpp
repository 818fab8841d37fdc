#include "stage/graphic_list.h"

#include <algorithm>

#include "model/entries/entry_base.h"

namespace mn::stage {
namespace {

constexpr media::cColour kBackground = media::Rgb(0, 0, 0);
constexpr media::cColour kFrame = media::Rgb(255, 255, 255);

int Rows(int first, int last) {
  const int count = last - first + 1;
  return count <= 0 ? 0 : (count + kGraphicListColumns - 1) / kGraphicListColumns;
}

}  // namespace

void DrawGraphicList(media::cSurface& surface, int kind, int first, int last, int selected,
                     const cGraphicSources& sources) {
  const int rows = std::max(Rows(first, last), 1);
  surface.CreateSurface(kGraphicListColumns * kGraphicListCell, rows * kGraphicListCell, 32, false);
  surface.FillColour(kBackground);
  for (int n = first; n <= last; ++n) {
    const int cell = n - first;
    DrawEntryGraphic(surface, (cell % kGraphicListColumns) * kGraphicListCell,
                     (cell / kGraphicListColumns) * kGraphicListCell, model::kKindBlock, kind, n, 0, nullptr, 0, 0,
                     0, sources);
  }
  if (selected >= first && selected <= last) {
    const int cell = selected - first;
    surface.SetPen(0, 2, kFrame);
    surface.DrawFrame((cell % kGraphicListColumns) * kGraphicListCell + 1,
                      (cell / kGraphicListColumns) * kGraphicListCell + 1, kGraphicListCell - 2, kGraphicListCell - 2);
    surface.RestorePen();
  }
}

int GraphicListNumberAt(int x, int y, int first, int last) {
  if (x < 0 || y < 0 || x >= kGraphicListColumns * kGraphicListCell) return 0;
  const int n = first + (y / kGraphicListCell) * kGraphicListColumns + x / kGraphicListCell;
  return n >= first && n <= last ? n : 0;
}

}  // namespace mn::stage
