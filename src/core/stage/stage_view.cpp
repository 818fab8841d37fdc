#include "stage/stage_view.h"

#include <algorithm>
#include <cstdlib>
#include <type_traits>

namespace mn::stage {
namespace {

constexpr int kCell = 32;
// The game screen the guides and limit lines are measured against.
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

// Calls f(viewX, viewY, cellIndex) for every stage cell in the view, one partial row
// and column more than fit.
template <class F>
void ForVisibleCells(const media::cSurface& view, const cStage& stage, int firstColumn, int firstRow, F&& f) {
  for (int i = 0; i <= view.Height() / kCell; ++i)
    for (int j = 0; j <= view.Width() / kCell; ++j) {
      const int column = firstColumn + j;
      const int row = firstRow + i;
      if (!stage.Inside(column, row)) continue;
      f(kCell * j, kCell * i, stage.CellIndex(column, row));
    }
}

template <class Entry>
void DrawLayer(media::cSurface& view, const cStage& stage, const cStageLayer<Entry>& layer, int firstColumn,
               int firstRow, int ownerKind, int small, const cGraphicSources& sources) {
  ForVisibleCells(view, stage, firstColumn, firstRow, [&](int x, int y, int index) {
    if (!layer.Contains(index)) return;
    const Entry& entry = layer.At(index);
    if (entry.m_nGraphicNo == 0) return;
    const model::cEdChara* chara = nullptr;
    if constexpr (std::is_same_v<Entry, model::cEdChara>) chara = &entry;
    DrawEntryGraphic(view, x, y, ownerKind, entry.m_nGraphicKind, entry.m_nGraphicNo, entry.m_nGraphicFrame,
                     chara, entry.m_nMarkDisplay, entry.m_nMarkNo, small, sources);
  });
}

void VerticalLine(media::cSurface& view, int x) { view.DrawLine(x, 0, x, kScreenHeight); }
void HorizontalLine(media::cSurface& view, int y) { view.DrawLine(0, y, kScreenWidth, y); }

void DrawScrollLimits(media::cSurface& view, const cStage& stage, int firstColumn, int firstRow) {
  view.SetPen(media::kPenSolid, 1, kScrollLimitColour);
  if (stage.m_bScrollMinX != 0) VerticalLine(view, (stage.m_nScrollMinX - firstColumn) * kCell - 1);
  if (stage.m_bScrollMaxX != 0) VerticalLine(view, ((stage.m_nScrollMaxX - firstColumn + 1) * kCell) | 1);
  if (stage.m_bScrollMinY != 0) HorizontalLine(view, (stage.m_nScrollMinY - firstRow) * kCell - 1);
  if (stage.m_bScrollMaxY != 0) HorizontalLine(view, ((stage.m_nScrollMaxY - firstRow + 1) * kCell) | 1);
}

void DrawToolFrame(media::cSurface& view, const cViewToolState& tool, int firstColumn, int firstRow) {
  view.SetPen(media::kPenSolid, 2, tool.m_nTool == 5 ? kRegionFrameColour : kToolFrameColour);
  auto frame = [&](int column, int row, int width, int height) {
    view.DrawFrame((column - firstColumn) * kCell, (row - firstRow) * kCell, width * kCell, height * kCell);
  };
  switch (tool.m_nTool) {
    case 0:
      frame(tool.m_nMouseX, tool.m_nMouseY, tool.m_nBrushWidth, tool.m_nBrushHeight);
      break;
    case 1:
    case 2:
      if (!tool.m_bDragging) frame(tool.m_nMouseX, tool.m_nMouseY, 1, 1);
      break;
    case 3:
      frame(tool.m_nMouseX, tool.m_nMouseY, 1, 1);
      break;
    case 4:
      if (tool.m_bHasEditCell) frame(tool.m_nEditX, tool.m_nEditY, 1, 1);
      break;
    case 5:
      if (tool.m_bDragging)
        frame(std::min(tool.m_nPressX, tool.m_nMouseX), std::min(tool.m_nPressY, tool.m_nMouseY),
              std::abs(tool.m_nMouseX - tool.m_nPressX) + 1, std::abs(tool.m_nMouseY - tool.m_nPressY) + 1);
      break;
    default:
      break;
  }
}

}  // namespace

void DrawStageView(media::cSurface& view, const cStage* stage, int firstColumn, int firstRow,
                   const cGraphicSources& sources, const cViewToolState* tool) {
  view.FillColour(media::kBlack);
  if (stage == nullptr) return;
  // Blocks always lie below characters here, whatever their in-game drawing order.
  DrawLayer(view, *stage, stage->m_layerBlocks, firstColumn, firstRow, model::kKindBlock, 0, sources);
  DrawLayer(view, *stage, stage->m_layerCharas, firstColumn, firstRow, model::kKindChara, 0, sources);
  DrawLayer(view, *stage, stage->m_layerItems, firstColumn, firstRow, model::kKindItem, 1, sources);
  view.DrawGrid(0, 0, view.Width(), view.Height(), kCell, kCell, media::kWhite);

  view.SetPen(media::kPenSolid, 1, kGuideColour);
  VerticalLine(view, 304);
  VerticalLine(view, 336);
  HorizontalLine(view, 224);
  HorizontalLine(view, 256);

  DrawScrollLimits(view, *stage, firstColumn, firstRow);
  if (tool != nullptr) DrawToolFrame(view, *tool, firstColumn, firstRow);
  view.RestorePen();
}

}  // namespace mn::stage
