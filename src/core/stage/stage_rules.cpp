// The stage's rules: the new-stage state, resizing, the hero, and the repairs that run
// around every read and save.
#include <algorithm>

#include "stage/stage.h"
#include "stage/stage_context.h"

namespace mn::stage {
namespace {

// Leaves a palette list holding only its reserved empty entry 0.
template <class List>
void ResetToOneEntry(List& list) {
  list.assign(1, typename List::value_type());
}

// A list of fewer than two entries gets entry 1 from the project's default entry.
template <class List, class Entry>
void GrowToTwo(List& list, const Entry& defaultEntry) {
  if (list.size() >= 2) return;
  // An empty list gets a value-initialised entry 0 plus the default as entry 1; a one-entry list
  // keeps its entry 0.
  list.resize(2);
  list[1] = defaultEntry;
}

// Whether two entries store the same bytes: the test that lets a cell keep its object
// when a repair changed nothing (equality operators skip some members).
template <class Entry>
bool SameStored(const Entry& a, const Entry& b) {
  record::cByteWriter first, second;
  a.Write(first);
  b.Write(second);
  return first.Bytes() == second.Bytes();
}

template <class Entry>
Entry BuiltInDefault() {
  // The fallback when the context has no default entry: a blank entry with graphic 1.
  Entry entry;
  entry.m_nGraphicNo = 1;
  return entry;
}

}  // namespace

void cStage::SetDefaults() {
  SetSettingDefaults();
  m_astrReadRepairs.clear();
  ResetToOneEntry(m_palette.m_listBlocks);
  ResetToOneEntry(m_palette.m_listCharas);
  ResetToOneEntry(m_palette.m_listItems);
  m_listBackgrounds.assign(1, cStageBackground());
  m_listBackgrounds[0].m_bUseColor = 1;
  // Each ranking slot starts at 1.
  m_anRanking.assign(kRankingCount, 1);
  for (cStageMargin& margin : m_aMargins) margin.Set(0, 0);
  // Only the two shot margins are enabled, the enemy shot one 10 blocks wide; the other three stay
  // off.
  m_aMargins[kMarginHeroShot].Set(1, 0);
  m_aMargins[kMarginEnemyShot].Set(1, 10);
  // A 1 x 1 stage with reset layers gives SetSize a starting point, and SetSize then grows it to
  // one screen.
  m_nWidth = 1;
  m_nHeight = 1;
  ResetLayers();
  SetSize(kScreenColumns, kScreenRows, 0, 0);
  m_listVarNames = model::DefaultVarNames();
}

bool cStage::SetSize(int width, int height, int horizontalSide, int verticalSide) {
  cStageLayers resized;
  // On a refused size the stage stays as it was and false is returned.
  if (!ResizeLayers(Layers(), width, height, horizontalSide, verticalSide, resized)) return false;
  TakeLayers(std::move(resized));
  return true;
}

cStageLayers cStage::Layers() const {
  return {m_nWidth, m_nHeight, m_layerBlocks, m_layerCharas, m_layerItems};
}

void cStage::TakeLayers(cStageLayers&& layers) {
  m_nWidth = layers.m_nWidth;
  m_nHeight = layers.m_nHeight;
  // Dot sizes and pitch are derived here, so they always match the layers taken. The pitch is
  // 2^shift, the row stride of a cell index, taken from the block layer.
  m_nWidthDots = m_nWidth * kCellDots;
  m_nHeightDots = m_nHeight * kCellDots;
  m_nPitchShift = layers.m_blocks.PitchShift();
  m_nPitch = 1 << m_nPitchShift;
  m_layerBlocks = std::move(layers.m_blocks);
  m_layerCharas = std::move(layers.m_charas);
  m_layerItems = std::move(layers.m_items);
  // Scroll limits are clamped last, once the width and height are the new ones.
  ClampScrollLimits();
}

bool ResizeLayers(const cStageLayers& from, int width, int height, int horizontalSide, int verticalSide,
                  cStageLayers& to, const cResizeProgress& progress) {
  // Sizes outside 1..kMaxStageSide are refused before anything is built, and to stays as it was.
  if (width < 1 || height < 1 || width > kMaxStageSide || height > kMaxStageSide) return false;
  const cResizeShift shift = ResizeShiftOf(from.m_nWidth, from.m_nHeight, width, height, horizontalSide, verticalSide);
  const int dx = shift.m_nDx, sx = shift.m_nSx, dy = shift.m_nDy, sy = shift.m_nSy;

  // The hero is kept on the stage: when the cut takes its cell, it goes to the nearest
  // cell that stays.
  const cHeroMove hero = HeroMoveOf(from, width, height, horizontalSide, verticalSide);
  cCharaLayer::Ptr movedHero;
  // The hero's entry is taken from the old layer before copying, so it can be placed at its
  // clamped cell afterwards.
  if (hero.m_bMoved) movedHero = from.m_charas.Shared(from.m_charas.IndexOf(hero.m_nFromX, hero.m_nFromY));

  cStageLayers resized;
  resized.m_nWidth = width;
  resized.m_nHeight = height;
  const int pitchShift = PitchShiftOf(width);
  // Each new layer is reset to the pitch shift the new width needs and to the new height.
  resized.m_blocks.Reset(pitchShift, height);
  resized.m_charas.Reset(pitchShift, height);
  resized.m_items.Reset(pitchShift, height);

  // An old stage with no cells copies no rows.
  const int rows = from.m_blocks.CellCount() > 0 ? shift.m_nRows : 0;
  const int columns = shift.m_nColumns;
  // Bands of rows, so that a caller can show how far the copy is.
  constexpr int kBand = 16;
  int done = 0;
  auto copy = [&](auto& layer, const auto& old) {
    for (int first = 0; first < rows; first += kBand) {
      const int end = std::min(rows, first + kBand);
      layer.CopyRows(old, first, end, columns, dx, dy, sx, sy);
      done += end - first;
      // progress receives rows done out of 3 x rows, counted across all three layers in turn.
      if (progress) progress(done, 3 * rows);
    }
  };
  copy(resized.m_blocks, from.m_blocks);
  copy(resized.m_charas, from.m_charas);
  copy(resized.m_items, from.m_items);
  // The hero is set after the copy, replacing whatever was copied into its target cell.
  if (movedHero) resized.m_charas.Set(resized.m_charas.IndexOf(hero.m_nToX, hero.m_nToY), movedHero);
  // to is assigned only at the end, so it is written only by a resize that succeeded.
  to = std::move(resized);
  return true;
}

cResizeShift ResizeShiftOf(int oldWidth, int oldHeight, int width, int height, int horizontalSide,
                           int verticalSide) {
  cResizeShift shift;
  // Side 1 adds or removes columns at the low-index edge. Going from 30 to 25 wide skips the first
  // 5 old columns, and going to 35 shifts every column right by 5. Any other side value changes
  // only the high edge.
  shift.m_nDx = horizontalSide == 1 && width > oldWidth ? width - oldWidth : 0;
  shift.m_nSx = horizontalSide == 1 && width < oldWidth ? oldWidth - width : 0;
  shift.m_nDy = verticalSide == 1 && height > oldHeight ? height - oldHeight : 0;
  shift.m_nSy = verticalSide == 1 && height < oldHeight ? oldHeight - height : 0;
  shift.m_nColumns = std::min(oldWidth, width);
  shift.m_nRows = std::min(oldHeight, height);
  return shift;
}

cHeroMove HeroMoveOf(const cStageLayers& from, int width, int height, int horizontalSide, int verticalSide) {
  cHeroMove move;
  const auto [heroX, heroY] = FindHeroIn(from.m_charas, from.m_nWidth, from.m_nHeight);
  if (heroX < 0) return move;
  const cResizeShift shift = ResizeShiftOf(from.m_nWidth, from.m_nHeight, width, height, horizontalSide, verticalSide);
  move.m_nFromX = heroX;
  move.m_nFromY = heroY;
  // Old coordinates move by the shift. A hero in a cut band falls outside the new size and is
  // clamped to the nearest edge cell: x 2 with Sx 5 gives -3 and lands on 0.
  const int newX = heroX - shift.m_nSx + shift.m_nDx;
  const int newY = heroY - shift.m_nSy + shift.m_nDy;
  move.m_nToX = std::clamp(newX, 0, width - 1);
  move.m_nToY = std::clamp(newY, 0, height - 1);
  // The hero counts as moved only when clamping changed a coordinate; a hero that is merely
  // carried along by the shift is not moved.
  move.m_bMoved = move.m_nToX != newX || move.m_nToY != newY;
  return move;
}

std::pair<int, int> cStage::FindHero() const { return FindHeroIn(m_layerCharas, m_nWidth, m_nHeight); }

std::pair<int, int> FindHeroIn(const cCharaLayer& charas, int width, int height) {
  // An empty layer has no hero, and (-1,-1) means none was found.
  if (charas.CellCount() == 0) return {-1, -1};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const auto& cell = charas.Shared(charas.IndexOf(x, y));
      // The hero is the first character whose control is 0, scanning rows from the top and each
      // row from the left.
      if (cell && cell->m_nControl == 0) return {x, y};
    }
  return {-1, -1};
}

void cStage::ValidateStage(const cStageContext& context) {
  ClampScrollLimits();
  ApplyHitLevel(m_nHitLevel);
  // A BGM index outside the database's count falls back to 0.
  if (m_nBgm < 0 || m_nBgm >= context.m_entries.m_database.m_nBgms) m_nBgm = 0;

  // Each palette takes entry 1 from the project's default entry, or from the built-in one when the
  // project has none.
  GrowToTwo(m_palette.m_listBlocks, context.m_pDefBlock ? *context.m_pDefBlock : BuiltInDefault<model::cEdBlock>());
  GrowToTwo(m_palette.m_listCharas, context.m_pDefChara ? *context.m_pDefChara : BuiltInDefault<model::cEdChara>());
  GrowToTwo(m_palette.m_listItems, context.m_pDefItem ? *context.m_pDefItem : BuiltInDefault<model::cEdItem>());

  // The palette sizes are set on a copy of the entry context, so the caller's context is
  // unchanged; references are checked against both the common and the stage palette sizes.
  model::cEntryContext entries = context.m_entries;
  flow::cPaletteSizes& sizes = entries.m_palettes;
  // A missing common list counts as size 0.
  auto sizeOf = [](const auto* list) { return list ? static_cast<int>(list->size()) : 0; };
  sizes.m_nCommonBlocks = sizeOf(context.m_pCommonBlocks);
  sizes.m_nCommonCharas = sizeOf(context.m_pCommonCharas);
  sizes.m_nCommonItems = sizeOf(context.m_pCommonItems);
  sizes.m_nStageBlocks = static_cast<int>(m_palette.m_listBlocks.size());
  sizes.m_nStageCharas = static_cast<int>(m_palette.m_listCharas.size());
  sizes.m_nStageItems = static_cast<int>(m_palette.m_listItems.size());

  auto normalise = [&entries](auto& entry) {
    entry.Normalise(entries);
    entry.ValidateRefs(entries.m_palettes);
  };
  for (auto& e : m_palette.m_listBlocks) normalise(e);
  for (auto& e : m_palette.m_listCharas) normalise(e);
  for (auto& e : m_palette.m_listItems) normalise(e);
  // A cell entry that normalisation leaves as it is keeps its object.
  auto cells = [&](auto& layer) {
    layer.ReplaceEach([&](const auto& shared) {
      using Entry = std::remove_cvref_t<decltype(*shared)>;
      auto copy = std::make_shared<Entry>(*shared);
      normalise(*copy);
      // An unchanged entry returns the same shared object, so the cells that shared it go on
      // sharing it; a changed one becomes a new object for that cell.
      return SameStored(*copy, *shared) ? shared : std::shared_ptr<const Entry>(std::move(copy));
    });
  };
  cells(m_layerBlocks);
  cells(m_layerCharas);
  cells(m_layerItems);
}

void cStage::PrepareForSave(const cStageContext& context) {
  // Saving validates first, then applies inheritance from the common and stage palettes to each
  // cell entry, again keeping the objects that did not change.
  ValidateStage(context);
  auto inherit = [&](auto& layer, const auto* commonList, const auto& stageList) {
    layer.ReplaceEach([&](const auto& shared) {
      using Entry = std::remove_cvref_t<decltype(*shared)>;
      auto copy = std::make_shared<Entry>(*shared);
      copy->ApplyInheritance(commonList, &stageList);
      return SameStored(*copy, *shared) ? shared : std::shared_ptr<const Entry>(std::move(copy));
    });
  };
  inherit(m_layerBlocks, context.m_pCommonBlocks, m_palette.m_listBlocks);
  inherit(m_layerCharas, context.m_pCommonCharas, m_palette.m_listCharas);
  inherit(m_layerItems, context.m_pCommonItems, m_palette.m_listItems);
}

}  // namespace mn::stage
