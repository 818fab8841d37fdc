#pragma once
// Keeping inherited values current: naming a parent with the default flags, refreshing
// entries after their parent palette changed, and the normalisation of whole palettes.
// Placed objects belong to the stage, which runs the per-entry functions on its cells.
#include <string>

#include "base/error_log.h"
#include "model/database/game_database.h"
#include "model/palette/palette.h"

namespace mn::model {

class cProjectOption;

// The database sizes that command and entry validation use.
flow::cDatabaseSizes DatabaseSizesOf(const cGameDatabase& db);
// The database sizes and the current palette sizes. With no stage (null) references
// into a stage palette cannot be checked and are kept: the stage sizes are then the
// largest a palette can have.
cEntryContext MakeEntryContext(const cGameDatabase& db, const cCommonPalette& common,
                               const cStagePalette* stage);

inline constexpr const char* kDefInheritSizeMismatch =
    "lpData->m_bbInherit.size() != DefInheritCheck.size()\nデフォルトの継承設定がおかしい？";

// Names entry `index` of palette (1 common, 2 stage) as the parent with a copy of the
// default flags, then applies the inheritance. A parent beyond its list gives no
// parent at all (palette 0, index 0, every flag 0).
template <class E>
void SetInheritance(E& entry, int palette, int index, const cInheritFlags& defaults,
                    const cCommonPalette& common, const cStagePalette* stage) {
  const int size = palette == kPaletteCommon  ? common.List<E>().Count()
                   : palette == kPaletteStage && stage ? stage->List<E>().Count()
                                                        : 0;
  if ((palette == kPaletteCommon || palette == kPaletteStage) && (index < 0 || index >= size)) {
    entry.m_nInheritPalette = 0;
    entry.m_nInheritData = 0;
    entry.ClearInheritFlags();
  } else {
    entry.m_nInheritPalette = static_cast<std::int8_t>(palette);
    entry.m_nInheritData = static_cast<std::int16_t>(index);
    if (entry.m_bbInherit.size() != defaults.size()) base::TraceText(kDefInheritSizeMismatch);
    entry.m_bbInherit = defaults;
    entry.m_bbInherit.resize(static_cast<std::size_t>(E::kGroupCount), std::int8_t{0});
  }
  entry.ApplyInheritance(&common.List<E>(), stage ? &stage->List<E>() : nullptr);
}

// A placed object (or a stage palette entry) with a graphic whose source is `palette`
// takes its inherited values again. True when it did.
template <class E>
bool RefreshEntry(E& entry, int palette, const cCommonPalette& common, const cStagePalette* stage) {
  if (entry.IsEmpty() || entry.m_nInheritPalette != palette) return false;
  return entry.ApplyInheritance(&common.List<E>(), stage ? &stage->List<E>() : nullptr);
}

// The stage palette's part of the refresh after the common palette changed; the stage
// then runs RefreshPlacedFromCommon on each placed object.
void RefreshFromCommon(cStagePalette& stage, const cCommonPalette& common);
// A placed object after a common palette change: it takes its values again whether it
// names the common palette or a stage entry (which may itself have changed).
template <class E>
bool RefreshPlacedFromCommon(E& placed, const cCommonPalette& common, const cStagePalette& stage) {
  return RefreshEntry(placed, kPaletteCommon, common, &stage) || RefreshEntry(placed, kPaletteStage, common, &stage);
}
// A placed object after a stage palette change.
template <class E>
bool RefreshFromStage(E& placed, const cCommonPalette& common, const cStagePalette& stage) {
  return RefreshEntry(placed, kPaletteStage, common, &stage);
}

// The stage palette of a new stage made by "コモンパレットをコピー": the three common
// lists with entry 0 reset, each entry i >= 1 naming common entry i with the
// "ステージ" defaults.
void StagePaletteFromCommon(cStagePalette& stage, const cCommonPalette& common, const cProjectOption& options);

// Entry normalisation; with references, the obtained item of blocks and the palette
// references inside commands are checked too.
template <class E>
void NormaliseEntry(E& entry, const cEntryContext& context, bool withReferences) {
  entry.Normalise(context);
  if (withReferences) entry.ValidateRefs(context.m_palettes);
}
void NormaliseLists(cPaletteLists& lists, const cEntryContext& context, bool withReferences);
// Both palettes (stage may be null); the stage normalises its placed objects.
void NormalisePalettes(cCommonPalette& common, cStagePalette* stage, const cEntryContext& context,
                       bool withReferences);

// What every read of the common palette ends with and every write starts with: each
// list at least two entries (entry 1 from the project's default entry), then every
// entry normalised with its references.
void PrepareCommonPalette(cCommonPalette& common, const cProjectOption& options, const cEntryContext& context);

}  // namespace mn::model
