/*
 * Builds the size tables against which entry normalisation checks references, and applies
 * normalisation and common-palette refresh over whole palettes. MakeEntryContext combines the
 * database counts with the palette counts. RefreshFromCommon, NormaliseLists and
 * PrepareCommonPalette visit every entry of each list, entry 0 included, in block, character, item
 * order.
 */
#include "model/palette/palette_inheritance.h"

#include "model/entries/entry_forms.h"
#include "model/options/project_option.h"

namespace mn::model {
namespace {

// MakeEntryContext puts this value, kMaxPaletteEntries + 1, in every stage count when no stage is
// given, so those counts exceed the size any list may reach.
constexpr int kUnknownStageSize = kMaxPaletteEntries + 1;

}  // namespace

// Keeps one times vector per sword type, in type order, each holding the m_nTime of that type's
// positions in order.
flow::cDatabaseSizes DatabaseSizesOf(const cGameDatabase& db) {
  flow::cDatabaseSizes sizes;
  sizes.m_nAnimeSets = db.m_listAnimeSet.Count();
  sizes.m_nAnimes = db.m_listAnime.Count();
  sizes.m_nEffects = db.m_listEffect.Count();
  sizes.m_nCharaEffects = db.m_listCharaEffect.Count();
  sizes.m_nScrEffects = db.m_listScrEffect.Count();
  sizes.m_nPictures = db.m_listPicture.Count();
  sizes.m_nSounds = db.m_listSound.Count();
  sizes.m_nBgms = db.m_listBgm.Count();
  for (const cSwordType& sword : db.m_listSwordType) {
    std::vector<std::int32_t> times;
    for (const cSwordPos& pos : sword.m_listPositions) times.push_back(pos.m_nTime);
    sizes.m_swordPositionTimes.push_back(std::move(times));
  }
  return sizes;
}

cEntryContext MakeEntryContext(const cGameDatabase& db, const cCommonPalette& common,
                               const cStagePalette* stage) {
  cEntryContext context;
  context.m_database = DatabaseSizesOf(db);
  context.m_nCharaExcBmps = db.m_listCharaExcBmp.Count();
  context.m_palettes = PaletteSizesOf(common, stage);
  // Without a stage, PaletteSizesOf leaves the stage counts at their initial values; they are then
  // raised to kUnknownStageSize.
  if (!stage) {
    context.m_palettes.m_nStageBlocks = kUnknownStageSize;
    context.m_palettes.m_nStageCharas = kUnknownStageSize;
    context.m_palettes.m_nStageItems = kUnknownStageSize;
  }
  return context;
}

void RefreshFromCommon(cStagePalette& stage, const cCommonPalette& common) {
  stage.ForEachList([&](auto& list) {
    // Each entry is refreshed with the common palette as its source and the stage itself passed
    // alongside.
    for (auto& entry : list) RefreshEntry(entry, kPaletteCommon, common, &stage);
  });
}

// withReferences is handed unchanged to each entry's NormaliseEntry.
void NormaliseLists(cPaletteLists& lists, const cEntryContext& context, bool withReferences) {
  lists.ForEachList([&](auto& list) {
    for (auto& entry : list) NormaliseEntry(entry, context, withReferences);
  });
}

void NormalisePalettes(cCommonPalette& common, cStagePalette* stage, const cEntryContext& context,
                       bool withReferences) {
  NormaliseLists(common, context, withReferences);
  if (stage) NormaliseLists(*stage, context, withReferences);
}

// Replaces the common counts in context with common's own counts, taken after EnsureTwoEntries;
// the stage counts are kept as given. For example, a list read with 1 entry grows to 2 and is then
// normalised with count 2.
void PrepareCommonPalette(cCommonPalette& common, const cProjectOption& options, const cEntryContext& context) {
  common.EnsureTwoEntries(options);
  cEntryContext sized = context;
  const flow::cPaletteSizes own = PaletteSizesOf(common, nullptr);
  sized.m_palettes.m_nCommonBlocks = own.m_nCommonBlocks;
  sized.m_palettes.m_nCommonCharas = own.m_nCommonCharas;
  sized.m_palettes.m_nCommonItems = own.m_nCommonItems;
  NormaliseLists(common, sized, true);
}

}  // namespace mn::model
