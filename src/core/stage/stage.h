#pragma once
// The current stage: its play settings, ranking flags, disappearance margins, its own
// palette, the three layers of placed entries, backgrounds and stage-variable names.
// The stage file holds them in that order and ends with a marker so that a torn save
// is detected.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/entries/ed_block.h"
#include "model/entries/ed_chara.h"
#include "model/entries/ed_item.h"
#include "model/palette/palette.h"
#include "model/variables/var_name.h"
#include "record/checked_container.h"
#include "stage/stage_background.h"
#include "stage/stage_layer.h"
#include "stage/stage_margin.h"
#include "stage/stage_settings.h"

namespace mn::stage {

inline constexpr std::int32_t kStageEndMarker = 123456789;
// The first version whose stage files end with the marker.
inline constexpr int kFirstMarkedVersion = 173;
// The largest side the reader and SetSize accept. The settings dialog offers up to 512;
// the bound keeps a damaged size from asking for absurd memory.
inline constexpr int kMaxStageSide = 1024;
inline constexpr int kRankingCount = 5;  // score, time left, clear time, HP, SP

struct cStageContext;

using cBlockLayer = cStageLayer<model::cEdBlock>;
using cCharaLayer = cStageLayer<model::cEdChara>;
using cItemLayer = cStageLayer<model::cEdItem>;

// The three layers with the size they are laid out for: what a size change builds
// apart from the stage, so that the stage keeps showing its old cells meanwhile.
struct cStageLayers {
  int m_nWidth = 0;
  int m_nHeight = 0;
  cBlockLayer m_blocks;
  cCharaLayer m_charas;
  cItemLayer m_items;
};

// Rows copied so far of all the rows a resize copies (the three layers together).
using cResizeProgress = std::function<void(int done, int total)>;

// How a resize maps old cells to new ones: new cell (r + dy, c + dx) = old cell
// (r + sy, c + sx) for r < rows, c < columns.
struct cResizeShift {
  int m_nDx = 0, m_nDy = 0, m_nSx = 0, m_nSy = 0;
  int m_nColumns = 0, m_nRows = 0;
};
cResizeShift ResizeShiftOf(int oldWidth, int oldHeight, int width, int height, int horizontalSide,
                           int verticalSide);

// Where the hero goes in a resize: it keeps its cell while the cell stays; when the cut
// takes it, it moves to the nearest cell that stays (m_bMoved).
struct cHeroMove {
  bool m_bMoved = false;
  int m_nFromX = -1, m_nFromY = -1;  // old cell; -1 when no hero is placed
  int m_nToX = -1, m_nToY = -1;      // new cell
};
cHeroMove HeroMoveOf(const cStageLayers& from, int width, int height, int horizontalSide, int verticalSide);

// The layers of from at width x height: side 1 adds or removes columns at the left
// (rows at the top), otherwise at the right (bottom); the hero the cut would take goes
// to the nearest cell that stays (HeroMoveOf). from is only read, so this may run on a worker thread. A side outside
// 1..kMaxStageSide gives false and leaves to as it was.
bool ResizeLayers(const cStageLayers& from, int width, int height, int horizontalSide, int verticalSide,
                  cStageLayers& to, const cResizeProgress& progress = {});
// The first character with control "プレイヤー" in row-by-row order over the used
// columns; (-1, -1) when none is placed.
std::pair<int, int> FindHeroIn(const cCharaLayer& charas, int width, int height);

class cStage : public cStageSettings {
 public:
  cStage();
  // Moving a stage moves its layers (the record base declares a destructor, which would
  // otherwise turn every move into a copy of all cells).
  cStage(const cStage&) = default;
  cStage(cStage&&) noexcept = default;
  cStage& operator=(const cStage&) = default;
  cStage& operator=(cStage&&) noexcept = default;

  record::cCheckedVector<std::int32_t> m_anRanking;  // "スコア", "残り時間", ... flags
  std::array<cStageMargin, kMarginCount> m_aMargins;
  model::cStagePalette m_palette;
  cBlockLayer m_layerBlocks;
  cCharaLayer m_layerCharas;
  cItemLayer m_layerItems;
  record::cCheckedVector<cStageBackground> m_listBackgrounds;
  model::cVarNameTable m_listVarNames;

  // The stage file body. Read leaves the repairs that need the project to
  // ValidateStage; Write stores what it is given (see PrepareForSave).
  void Read(record::cByteReader& in) override;
  // What the last Read put right in the stored values, for the user (empty for a
  // sound file).
  const std::vector<std::string>& ReadRepairs() const { return m_astrReadRepairs; }
  void Write(record::cByteWriter& out) const override;
  record::cDumpNode Dump() const override;

  // The new-stage state.
  void SetDefaults();
  // Resizes to width x height cells; side 1 adds or removes columns at the left (rows
  // at the top), otherwise at the right (bottom). A side outside 1..kMaxStageSide
  // changes nothing and returns false.
  bool SetSize(int width, int height, int horizontalSide, int verticalSide);
  // The layers and their size (the cells are shared, not copied).
  cStageLayers Layers() const;
  // Takes resized layers and their size; the scroll limits are lowered into it.
  void TakeLayers(cStageLayers&& layers);
  // The hero: the first character with control "プレイヤー" in row-by-row order over the
  // used columns; (-1, -1) when none is placed.
  std::pair<int, int> FindHero() const;
  bool HasHero() const { return FindHero().first >= 0; }
  // Repairs against the project: scroll limits, derived members, music number, palette
  // lists of fewer than two entries, entry normalisation of palettes and cells.
  void ValidateStage(const cStageContext& context);
  // What a save does before writing: ValidateStage, then every placed entry takes its
  // inherited values from its palette.
  void PrepareForSave(const cStageContext& context);

  // Cell access (bounds-checked: a bad index is logged and gives cell 0).
  const model::cEdBlock& Block(int index) const { return m_layerBlocks.At(index); }
  const model::cEdChara& Chara(int index) const { return m_layerCharas.At(index); }
  const model::cEdItem& Item(int index) const { return m_layerItems.At(index); }
  int CellIndex(int x, int y) const { return (y << m_nPitchShift) + x; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_nWidth && y < m_nHeight; }

  // The extra value a placed character is written with: the stored position of the
  // item it carries, else -1.
  std::int32_t CarriedItemOf(int index, const model::cEdChara& chara,
                             const std::vector<std::int32_t>& itemOrder) const;
  // For each cell, the item's place in the stored item sequence (-1: no item).
  std::vector<std::int32_t> ItemOrder() const;

 private:
  void ResetLayers();

  std::vector<std::string> m_astrReadRepairs;  // not stored
};

}  // namespace mn::stage
