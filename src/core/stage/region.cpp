/*
 * Works on the rectangle of cells between two clamped corners in the three layers of a cStage.
 * Each operation takes the layer flags from StampFlagsOf and handles each chosen layer through a
 * template over the entry type; the operations that write to the stage record an undo step first.
 * Cells hold shared pointers, so copying into the brush shares objects, and turning characters
 * creates new objects only where needed.
 */
#include "stage/region.h"

#include <algorithm>

#include "stage/stamping.h"

namespace mn::stage {

namespace {

template <class E>
void CopyKind(const cStage& stage, const cRegion& region, cBrush& brush) {
  const cStageLayer<E>& layer = LayerOf<E>(stage);
  auto& cells = brush.Of<E>();
  // Cell (c, r) goes to slot c + r * width: in a 3 x 2 region, cell (1, 1) is slot 4.
  cells.assign(static_cast<std::size_t>(region.m_nWidth * region.m_nHeight), nullptr);
  for (int r = 0; r < region.m_nHeight; ++r)
    for (int c = 0; c < region.m_nWidth; ++c)
      cells[static_cast<std::size_t>(c + r * region.m_nWidth)] =
          layer.Shared(stage.CellIndex(region.m_nX + c, region.m_nY + r));
}

template <class E>
void DeleteKind(cStage& stage, const cRegion& region) {
  cStageLayer<E>& layer = LayerOf<E>(stage);
  for (int r = 0; r < region.m_nHeight; ++r)
    for (int c = 0; c < region.m_nWidth; ++c) layer.Clear(stage.CellIndex(region.m_nX + c, region.m_nY + r));
}

}  // namespace

cRegion ClampRegion(const cStage& stage, int x0, int y0, int x1, int y1) {
  auto clampX = [&](int x) { return std::clamp(x, 0, stage.m_nWidth - 1); };
  auto clampY = [&](int y) { return std::clamp(y, 0, stage.m_nHeight - 1); };
  x0 = clampX(x0), x1 = clampX(x1), y0 = clampY(y0), y1 = clampY(y1);
  // The corners may come in either order: (5, 2) and (3, 7) give x 3, y 2, width 3 and height 6.
  return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0) + 1, std::abs(y1 - y0) + 1};
}

int CopyRegionToBrush(const cStage& stage, const cRegion& region, cBrush& brush, const cEditState& state) {
  const int flags = StampFlagsOf(state);
  brush.SetSize(region.m_nWidth, region.m_nHeight);
  if (flags & kLayerBlocks) CopyKind<model::cEdBlock>(stage, region, brush);
  if (flags & kLayerCharas) CopyKind<model::cEdChara>(stage, region, brush);
  if (flags & kLayerItems) CopyKind<model::cEdItem>(stage, region, brush);
  return flags;
}

int DeleteRegion(cStage& stage, const cRegion& region, const cEditState& state, const cRecordUndo& undo) {
  const int flags = StampFlagsOf(state);
  RecordUndo(undo, flags);
  if (flags & kLayerBlocks) DeleteKind<model::cEdBlock>(stage, region);
  if (flags & kLayerCharas) DeleteKind<model::cEdChara>(stage, region);
  if (flags & kLayerItems) DeleteKind<model::cEdItem>(stage, region);
  return flags;
}

int CutRegion(cStage& stage, const cRegion& region, cBrush& brush, const cEditState& state, const cRecordUndo& undo) {
  // One undo step is taken before the copy, and DeleteRegion is given nullptr in place of undo.
  RecordUndo(undo, StampFlagsOf(state));
  CopyRegionToBrush(stage, region, brush, state);
  return DeleteRegion(stage, region, state, nullptr);
}

bool InheritsFacing(const model::cEdChara& chara) {
  // The group index is looked up once by field name and then kept for every later call.
  static const int group = model::GroupOf(model::cEdChara::Groups(), "m_bFacingRight");
  // Only a character linked to a palette entry, with its inherit palette set and nonzero data, can
  // take its facing from that entry.
  return chara.m_nInheritPalette != model::kPaletteNone && chara.m_nInheritData != 0 && chara.Inherits(group);
}

int TurnAboutRegion(cStage& stage, const cRegion& region, const cEditState& state, const cRecordUndo& undo) {
  // Returns 0 with no undo step when neither condition holds.
  if (state.m_nPaletteType != kPaletteTypeChara && !state.m_bAllLayers) return 0;
  RecordUndo(undo, kLayerCharas);
  cCharaLayer& layer = stage.m_layerCharas;
  // Cells sharing one object keep sharing its turned copy.
  cCharaLayer::Ptr lastOld, lastNew;
  int turned = 0;
  for (int r = 0; r < region.m_nHeight; ++r)
    for (int c = 0; c < region.m_nWidth; ++c) {
      const int index = stage.CellIndex(region.m_nX + c, region.m_nY + r);
      const cCharaLayer::Ptr& cell = layer.Shared(index);
      // Empty cells and characters whose facing comes from their parent are left alone and not
      // counted.
      if (!cell || InheritsFacing(*cell)) continue;
      // Consecutive cells sharing one object reuse one turned copy; the same object met again
      // after a different one gets a second copy.
      if (cell != lastOld) {
        model::cEdChara chara = *cell;
        // Any nonzero facing becomes 0, and 0 becomes 1.
        chara.m_bFacingRight = chara.m_bFacingRight ? 0 : 1;
        lastOld = cell;
        lastNew = std::make_shared<const model::cEdChara>(std::move(chara));
      }
      layer.Set(index, lastNew);
      ++turned;
    }
  return turned;
}

}  // namespace mn::stage
