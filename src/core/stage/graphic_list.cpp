#include "stage/graphic_list.h"

#include <algorithm>

#include "model/entries/entry_base.h"

namespace mn::stage {
namespace {

constexpr media::cColour kBackground = media::Rgb(0, 0, 0);
constexpr media::cColour kFrame = media::Rgb(255, 255, 255);

int Columns(int last) { return std::max(last, 0) / kGraphicListRows + 1; }
int CellX(int n) { return (n / kGraphicListRows) * kGraphicListCell; }
int CellY(int n) { return (n % kGraphicListRows) * kGraphicListCell; }

}  // namespace

void DrawGraphicList(media::cSurface& surface, int kind, int first, int last, int selected,
                     const cGraphicSources& sources) {
  surface.CreateSurface(Columns(last) * kGraphicListCell, kGraphicListRows * kGraphicListCell, 32, false);
  surface.FillColour(kBackground);
  for (int n = std::max(first, 0); n <= last; ++n)
    DrawEntryGraphic(surface, CellX(n), CellY(n), model::kKindBlock, kind, n, 0, nullptr, 0, 0, 0, sources);
  if (selected >= first && selected <= last) {
    surface.SetPen(0, 2, kFrame);
    surface.DrawFrame(CellX(selected) + 1, CellY(selected) + 1, kGraphicListCell - 2, kGraphicListCell - 2);
    surface.RestorePen();
  }
}

int GraphicListNumberAt(int x, int y, int first, int last) {
  if (x < 0 || y < 0 || y >= kGraphicListRows * kGraphicListCell) return 0;
  const int n = (x / kGraphicListCell) * kGraphicListRows + y / kGraphicListCell;
  return n >= first && n <= last ? n : 0;
}

}  // namespace mn::stage
