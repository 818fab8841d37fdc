#include "stage/flood_fill.h"

#include <new>
#include <vector>

#include "stage/stamping.h"

namespace mn::stage {

namespace {

// One open visit: its cell, its brush offset and the next neighbour to visit
// (0 left, 1 right, 2 up, 3 down, 4 done). The stack of open visits replaces the
// nesting of a recursive fill; its size is the nesting depth.
struct cVisit {
  int m_nX, m_nY, m_nColumn, m_nRow, m_nNext;
};

template <class E>
cFillResult Fill(cStage& stage, int x0, int y0, const cBrush& brush) {
  cFillResult result;
  cStageLayer<E>& layer = LayerOf<E>(stage);
  const auto targetShared = layer.Shared(stage.CellIndex(x0, y0));
  const E target = layer.At(stage.CellIndex(x0, y0));
  std::vector<std::uint8_t> marks;
  std::vector<cVisit> open;
  try {
    marks.assign(static_cast<std::size_t>(layer.CellCount()), 0);
    open.reserve(kFillDepthLimit);
  } catch (const std::bad_alloc&) {
    result.m_bOutOfMemory = true;
    return result;
  }
  const int width = brush.Width();
  const int height = brush.Height();

  auto visit = [&](int x, int y, int column, int row) {
    const int index = stage.CellIndex(x, y);
    if (marks[static_cast<std::size_t>(index)]) return;
    if (static_cast<int>(open.size()) >= kFillDepthLimit) return;
    // The same object (or both empty) is equal without comparing members.
    const auto& shared = layer.Shared(index);
    if (shared != targetShared && !(layer.At(index) == target)) return;
    if (StampKind<E>(stage, x, y, brush, column, row)) result.m_nLayers = LayerFlagOf(E::kKind);
    ++result.m_nFilled;
    marks[static_cast<std::size_t>(index)] = 1;
    open.push_back({x, y, column, row, 0});
  };

  visit(x0, y0, 0, 0);
  while (!open.empty()) {
    cVisit& top = open.back();
    if (top.m_nNext == 4) {
      open.pop_back();
      continue;
    }
    const cVisit from = top;
    ++top.m_nNext;
    int nx = from.m_nX, ny = from.m_nY, column = from.m_nColumn, row = from.m_nRow;
    switch (from.m_nNext) {
      case 0: --nx; column = (column + width - 1) % width; break;
      case 1: ++nx; column = (column + 1) % width; break;
      case 2: --ny; row = (row + height - 1) % height; break;
      default: ++ny; row = (row + 1) % height; break;
    }
    if (stage.Inside(nx, ny)) visit(nx, ny, column, row);
  }
  return result;
}

}  // namespace

cFillResult FloodFill(cStage& stage, int x, int y, const cBrush& brush, int paletteType, const cRecordUndo& undo) {
  if (!stage.Inside(x, y)) return {};
  RecordUndo(undo, LayerFlagOf(paletteType));
  switch (paletteType) {
    case kPaletteTypeBlock: return Fill<model::cEdBlock>(stage, x, y, brush);
    case kPaletteTypeChara: {
      cFillResult result = Fill<model::cEdChara>(stage, x, y, brush);
      if (KeepLastHero(stage) > 0) result.m_nLayers |= kLayerCharas;
      return result;
    }
    default: return Fill<model::cEdItem>(stage, x, y, brush);
  }
}

}  // namespace mn::stage
