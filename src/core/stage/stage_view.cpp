/*
 * Draws the stage editor's view and a play preview onto a surface in 32-pixel cells. DrawStageView
 * clears the surface and draws the block, character and item layers from a first column and row.
 * It then adds the cell grid clipped to the stage, the screen guides, the scroll limit lines and
 * the current tool's frame or preview. DrawStagePlayView draws from a pixel origin with a sub-cell
 * shift and animates characters by a tick count through AnimatedCell. InitialViewCell chooses the
 * starting view corner around the hero.
 */
#include "stage/stage_view.h"

#include <algorithm>
#include <cstdlib>
#include <type_traits>

#include "stage/line_tool.h"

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
  // The bounds are inclusive, so one partial row and column are also drawn. For example, a view
  // 480 pixels high gives i = 0..15, which is 16 rows. Cells outside the stage are skipped.
  for (int i = 0; i <= view.Height() / kCell; ++i)
    for (int j = 0; j <= view.Width() / kCell; ++j) {
      const int column = firstColumn + j;
      const int row = firstRow + i;
      if (!stage.Inside(column, row)) continue;
      f(kCell * j, kCell * i, stage.CellIndex(column, row));
    }
}

// One placed entry (or brush cell) in the cell at (x, y).
template <class Entry>
void DrawPlaced(media::cSurface& view, int x, int y, const Entry& entry, int ownerKind, int small,
                const cGraphicSources& sources) {
  // A graphic number of 0 means there is nothing to draw.
  if (entry.m_nGraphicNo == 0) return;
  const model::cEdChara* chara = nullptr;
  // Only a character passes itself on to DrawEntryGraphic; blocks and items pass null.
  if constexpr (std::is_same_v<Entry, model::cEdChara>) chara = &entry;
  DrawEntryGraphic(view, x, y, ownerKind, entry.m_nGraphicKind, entry.m_nGraphicNo, entry.m_nGraphicFrame, chara,
                   entry.m_nMarkDisplay, entry.m_nMarkNo, small, sources);
}

template <class Entry>
void DrawLayer(media::cSurface& view, const cStage& stage, const cStageLayer<Entry>& layer, int firstColumn,
               int firstRow, int ownerKind, int small, const cGraphicSources& sources) {
  ForVisibleCells(view, stage, firstColumn, firstRow, [&](int x, int y, int index) {
    // The index is checked with Contains before Shared is called, and an empty entry is skipped.
    if (!layer.Contains(index)) return;
    const auto& cell = layer.Shared(index);
    if (cell) DrawPlaced(view, x, y, *cell, ownerKind, small, sources);
  });
}

template <class Entry>
void DrawBrushKind(media::cSurface& view, int x, int y, const cBrush& brush, int column, int row, int ownerKind,
                   int small, const cGraphicSources& sources) {
  // Draws only when the brush has a cell handle here and that handle is not empty.
  const auto* cell = brush.Cell<Entry>(column, row);
  if (cell && *cell) DrawPlaced(view, x, y, **cell, ownerKind, small, sources);
}

// Brush cell (column, row) as stamping would put it, layered as the stage draws.
void DrawBrushCell(media::cSurface& view, int x, int y, const cBrush& brush, int column, int row,
                   const cEditState& edit, const cGraphicSources& sources) {
  // Draws only the layers that stamping would write. Items are drawn small (1), the same way
  // DrawStageView draws them.
  const int flags = StampFlagsOf(edit);
  if (flags & kLayerBlocks) DrawBrushKind<model::cEdBlock>(view, x, y, brush, column, row, model::kKindBlock, 0, sources);
  if (flags & kLayerCharas) DrawBrushKind<model::cEdChara>(view, x, y, brush, column, row, model::kKindChara, 0, sources);
  if (flags & kLayerItems) DrawBrushKind<model::cEdItem>(view, x, y, brush, column, row, model::kKindItem, 1, sources);
}

void VerticalLine(media::cSurface& view, int x) { view.DrawLine(x, 0, x, kScreenHeight); }
void HorizontalLine(media::cSurface& view, int y) { view.DrawLine(0, y, kScreenWidth, y); }

void DrawScrollLimits(media::cSurface& view, const cStage& stage, int firstColumn, int firstRow) {
  view.SetPen(media::kPenSolid, 1, kScrollLimitColour);
  // A minimum limit is drawn one pixel before the limit cell. For example, m_nScrollMinX 5 with
  // firstColumn 2 gives x = 3 × 32 − 1 = 95.
  if (stage.m_bScrollMinX != 0) VerticalLine(view, (stage.m_nScrollMinX - firstColumn) * kCell - 1);
  // A maximum limit is drawn just after the limit cell, with its low bit set. For example,
  // m_nScrollMaxX 21 with firstColumn 2 gives (20 × 32) | 1 = 641.
  if (stage.m_bScrollMaxX != 0) VerticalLine(view, ((stage.m_nScrollMaxX - firstColumn + 1) * kCell) | 1);
  if (stage.m_bScrollMinY != 0) HorizontalLine(view, (stage.m_nScrollMinY - firstRow) * kCell - 1);
  if (stage.m_bScrollMaxY != 0) HorizontalLine(view, ((stage.m_nScrollMaxY - firstRow + 1) * kCell) | 1);
}

// The cell grid over the w x h pixels the stage covers from the view's corner: a line
// at the left and top edge of every cell, and a closing line along the last pixel, so
// the grid ends where the stage does.
void DrawCellGrid(media::cSurface& view, int w, int h) {
  // w or h is 0 or less when the first column or row lies past the stage's end, and then no grid
  // is drawn.
  if (w <= 0 || h <= 0) return;
  view.SetPen(media::kPenSolid, 1, media::kWhite);
  for (int x = 0; x < w; x += kCell) view.DrawLine(x, 0, x, h);
  // The closing line sits on the last pixel. For example, w = 640 gives lines at 0, 32, …, 608 and
  // a closing line at 639.
  view.DrawLine(w - 1, 0, w - 1, h);
  for (int y = 0; y < h; y += kCell) view.DrawLine(0, y, w, y);
  view.DrawLine(0, h - 1, w, h - 1);
  view.RestorePen();
}

// What the tool frame is drawn against.
struct cFrameContext {
  media::cSurface& m_view;
  const cStage& m_stage;
  int m_nFirstColumn;
  int m_nFirstRow;
  const cGraphicSources& m_sources;
  int ViewX(int column) const { return (column - m_nFirstColumn) * kCell; }
  int ViewY(int row) const { return (row - m_nFirstRow) * kCell; }
  // A frame around cells, cut at the stage's edges: nothing of it lies beyond the
  // stage's last cell.
  void Frame(int column, int row, int width, int height) const {
    // Clips the frame to the stage. For example, column −1 with width 3 on a 20-column stage gives
    // left 0 and right 2, a frame 64 pixels wide.
    const int left = std::max(column, 0);
    const int top = std::max(row, 0);
    const int right = std::min(column + width, m_stage.m_nWidth);
    const int bottom = std::min(row + height, m_stage.m_nHeight);
    if (right <= left || bottom <= top) return;
    m_view.DrawFrame(ViewX(left), ViewY(top), (right - left) * kCell, (bottom - top) * kCell);
  }
  void BrushCell(const cViewToolState& tool, int column, int row, int brushColumn, int brushRow) const {
    if (tool.m_pBrush)
      DrawBrushCell(m_view, ViewX(column), ViewY(row), *tool.m_pBrush, brushColumn, brushRow, tool.m_edit, m_sources);
  }
};

// The line being dragged: each walked cell inside the stage shows the brush cell the
// line tool would stamp there, then its frame.
void DrawLinePreview(const cFrameContext& at, const cViewToolState& tool, int brushWidth) {
  // Brush columns cycle along the walk. With a brush 3 wide, the cells get columns 0, 1, 2, 0 and
  // so on. Cells outside the stage still advance the count.
  int column = 0;
  for (const auto& [x, y] : LineWalk(tool.m_nPressX, tool.m_nPressY, tool.m_nMouseX, tool.m_nMouseY)) {
    if (at.m_stage.Inside(x, y)) {
      at.BrushCell(tool, x, y, column, 0);
      at.Frame(x, y, 1, 1);
    }
    column = (column + 1) % brushWidth;
  }
}

// The rectangle being dragged, cut at the stage's right and bottom edges: its brush
// cells (only those in the view are drawn), then one frame around it.
void DrawRectanglePreview(const cFrameContext& at, const cViewToolState& tool, int brushWidth, int brushHeight) {
  const int left = std::min(tool.m_nPressX, tool.m_nMouseX);
  const int top = std::min(tool.m_nPressY, tool.m_nMouseY);
  // Only the right and bottom edges are clipped here. The loops below start at the largest of
  // left, the first visible cell and 0, and Frame clips the rest.
  const int right = std::min(std::max(tool.m_nPressX, tool.m_nMouseX), at.m_stage.m_nWidth - 1);
  const int bottom = std::min(std::max(tool.m_nPressY, tool.m_nMouseY), at.m_stage.m_nHeight - 1);
  if (right < left || bottom < top) return;
  // These bounds are inclusive, so one partial column and row beyond the view are also covered.
  const int viewRight = at.m_nFirstColumn + at.m_view.Width() / kCell;
  const int viewBottom = at.m_nFirstRow + at.m_view.Height() / kCell;
  for (int y = std::max({top, at.m_nFirstRow, 0}); y <= std::min(bottom, viewBottom); ++y)
    for (int x = std::max({left, at.m_nFirstColumn, 0}); x <= std::min(right, viewRight); ++x)
      at.BrushCell(tool, x, y, (x - left) % brushWidth, (y - top) % brushHeight);
  at.Frame(left, top, right - left + 1, bottom - top + 1);
}

void DrawToolFrame(const cFrameContext& at, const cViewToolState& tool) {
  at.m_view.SetPen(media::kPenSolid, 2, tool.m_nTool == kToolRegion ? kRegionFrameColour : kToolFrameColour);
  // Clamped to at least 1 so that the modulo in the previews never divides by zero.
  const int brushWidth = std::max(1, tool.m_pBrush ? tool.m_pBrush->Width() : tool.m_nBrushWidth);
  const int brushHeight = std::max(1, tool.m_pBrush ? tool.m_pBrush->Height() : tool.m_nBrushHeight);
  switch (tool.m_nTool) {
    case kToolPen:
      // The pen frame covers the whole brush, with its top-left cell at the mouse.
      at.Frame(tool.m_nMouseX, tool.m_nMouseY, brushWidth, brushHeight);
      break;
    case kToolLine:
      if (tool.m_bDragging) DrawLinePreview(at, tool, brushWidth);
      else at.Frame(tool.m_nMouseX, tool.m_nMouseY, 1, 1);
      break;
    case kToolRectangle:
      if (tool.m_bDragging) DrawRectanglePreview(at, tool, brushWidth, brushHeight);
      else at.Frame(tool.m_nMouseX, tool.m_nMouseY, 1, 1);
      break;
    case kToolFill:
      at.Frame(tool.m_nMouseX, tool.m_nMouseY, 1, 1);
      break;
    case kToolEdit:
      if (tool.m_bHasEditCell) at.Frame(tool.m_nEditX, tool.m_nEditY, 1, 1);
      break;
    case kToolRegion:
      // The region covers both corners inclusively, so pressing and releasing on the same cell
      // gives a 1 × 1 frame.
      if (tool.m_bDragging)
        at.Frame(std::min(tool.m_nPressX, tool.m_nMouseX), std::min(tool.m_nPressY, tool.m_nMouseY),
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
  // Without a stage, the view is left plain black.
  if (stage == nullptr) return;
  // Blocks always lie below characters here, whatever their in-game drawing order.
  DrawLayer(view, *stage, stage->m_layerBlocks, firstColumn, firstRow, model::kKindBlock, 0, sources);
  DrawLayer(view, *stage, stage->m_layerCharas, firstColumn, firstRow, model::kKindChara, 0, sources);
  DrawLayer(view, *stage, stage->m_layerItems, firstColumn, firstRow, model::kKindItem, 1, sources);
  // The grid stops where the stage ends. w is the smaller of the view width and the remaining
  // columns times 32.
  DrawCellGrid(view, std::min(view.Width(), (stage->m_nWidth - firstColumn) * kCell),
               std::min(view.Height(), (stage->m_nHeight - firstRow) * kCell));

  view.SetPen(media::kPenSolid, 1, kGuideColour);
  // 304 and 336 are 320 ∓ 16, and 224 and 256 are 240 ∓ 16. They frame the 32-pixel cell at the
  // centre of the 640 × 480 screen.
  VerticalLine(view, 304);
  VerticalLine(view, 336);
  HorizontalLine(view, 224);
  HorizontalLine(view, 256);

  DrawScrollLimits(view, *stage, firstColumn, firstRow);
  // The tool frame is drawn last so that it lies over the layers, the grid and the lines.
  if (tool != nullptr) DrawToolFrame(cFrameContext{view, *stage, firstColumn, firstRow, sources}, *tool);
  view.RestorePen();
}

int AnimatedCell(const model::cEdChara& chara, const cGraphicSources& sources, int pattern, long long tick) {
  // With no animation sets, or with a set or pattern out of range, the character's static frame is
  // returned.
  if (sources.m_pAnimeSets == nullptr || chara.m_nAnimeSet < 0 ||
      static_cast<std::size_t>(chara.m_nAnimeSet) >= sources.m_pAnimeSets->size())
    return chara.m_nGraphicFrame;
  const model::cAnimeSet& set = (*sources.m_pAnimeSets)[static_cast<std::size_t>(chara.m_nAnimeSet)];
  if (pattern < 0 || static_cast<std::size_t>(pattern) >= set.m_listPatterns.size()) return chara.m_nGraphicFrame;
  const auto& frames = set.m_listPatterns[static_cast<std::size_t>(pattern)].m_listFrames;
  // A frame lasts its time in 1/10 s (six ticks each), at least one tenth.
  long long total = 0;
  // Each frame lasts 6 ticks per unit of its time, with a minimum of one unit. For example, times
  // 2 and 0 give 12 + 6 = 18 ticks in total.
  for (const model::cAnimeFrame& frame : frames) total += 6LL * std::max(1, frame.m_nTime);
  if (total == 0) return chara.m_nGraphicFrame;
  // Wraps the tick into 0..total−1, including negative ticks. For example, tick −1 with total 18
  // gives 17.
  long long at = (tick % total + total) % total;
  for (const model::cAnimeFrame& frame : frames) {
    // Subtracts each frame's span until the remainder falls below 0. For example, tick 13 with
    // spans 12 and 6 gives 1 and then −5, so the second frame is chosen.
    at -= 6LL * std::max(1, frame.m_nTime);
    if (at < 0) return frame.m_nCell;
  }
  return chara.m_nGraphicFrame;
}

void DrawStagePlayView(media::cSurface& view, const cStage& stage, int originX, int originY,
                       const cGraphicSources& sources, long long tick) {
  view.FillColour(media::kBlack);
  // This is floor division, so negative origins still select the cell that contains the origin. −1
  // and −32 both give −1, while −33 gives −2.
  const int firstColumn = originX >= 0 ? originX / kCell : -((kCell - 1 - originX) / kCell);
  const int firstRow = originY >= 0 ? originY / kCell : -((kCell - 1 - originY) / kCell);
  // The shift is the negative pixel offset into the first cell. For example, originX 40 gives
  // firstColumn 1 and shiftX 32 − 40 = −8.
  const int shiftX = firstColumn * kCell - originX;
  const int shiftY = firstRow * kCell - originY;
  auto cells = [&](auto&& f) {
    // One more row and column are drawn than in ForVisibleCells, because the sub-cell shift can
    // expose a second partial cell.
    for (int i = 0; i <= view.Height() / kCell + 1; ++i)
      for (int j = 0; j <= view.Width() / kCell + 1; ++j) {
        const int column = firstColumn + j;
        const int row = firstRow + i;
        if (stage.Inside(column, row)) f(shiftX + kCell * j, shiftY + kCell * i, stage.CellIndex(column, row));
      }
  };
  // Layers are drawn in the order blocks, items, characters, which differs from the editor view's
  // order of blocks, characters, items.
  cells([&](int x, int y, int index) {
    if (!stage.m_layerBlocks.Contains(index)) return;
    if (const auto& block = stage.m_layerBlocks.Shared(index))
      DrawEntryGraphic(view, x, y, model::kKindBlock, block->m_nGraphicKind, block->m_nGraphicNo,
                       block->m_nGraphicFrame, nullptr, 0, 0, 0, sources);
  });
  cells([&](int x, int y, int index) {
    if (!stage.m_layerItems.Contains(index)) return;
    if (const auto& item = stage.m_layerItems.Shared(index))
      DrawEntryGraphic(view, x, y, model::kKindItem, item->m_nGraphicKind,
                       item->m_nGraphicNo, item->m_nGraphicFrame, nullptr, 0, 0, 0, sources);
  });
  cells([&](int x, int y, int index) {
    if (!stage.m_layerCharas.Contains(index)) return;
    if (const auto& chara = stage.m_layerCharas.Shared(index))
      DrawEntryGraphic(view, x, y, model::kKindChara, chara->m_nGraphicKind,
                       chara->m_nGraphicNo, AnimatedCell(*chara, sources, model::kPatternStand, tick), chara.get(), 0,
                       0, 0, sources);
  });
}

bool InitialViewCell(const cStage& stage, int& column, int& row) {
  const auto [heroX, heroY] = stage.FindHero();
  // Without a hero, the function returns false and column and row are left as they were.
  if (heroX < 0) return false;
  // A stage smaller than the screen starts at its corner.
  column = std::max(0, std::min(heroX - 10, stage.m_nWidth - kScreenColumns));
  row = std::max(0, std::min(heroY - 7, stage.m_nHeight - kScreenRows));
  return true;
}

}  // namespace mn::stage
