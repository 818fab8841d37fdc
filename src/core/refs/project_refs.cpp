/*
 * Turns each in-memory project record into an index part by walking it with a cPartBuilder. For
 * each thing that can hold references it begins a holder, steps into pages or slots where needed,
 * and adds number or file references, calling CollectEntry for palette, placed and default
 * entries. It also records bounds: the sizes of palette lists, database tables and variable name
 * lists. Placed entries are grouped per distinct object so one holder carries every cell sharing
 * it, and such a holder is dropped when it names nothing.
 */
#include "refs/project_refs.h"

#include <limits>
#include <unordered_map>

#include "model/palette/palette_files.h"
#include "model/system/system_texts.h"
#include "refs/entry_refs.h"
#include "worldmap/world_map_file.h"

namespace mn::refs {
namespace {

// Marks a placed entry whose holder was dropped, so its cells are not recorded.
constexpr std::uint32_t kNoRefs = std::numeric_limits<std::uint32_t>::max();

// Position and cell fields keep their defaults; callers set a world event's position afterwards.
cHolder Holder(eHolder type, int sub, int index, std::string name = {}) {
  cHolder holder;
  holder.m_nType = type;
  holder.m_nSub = static_cast<std::uint8_t>(sub);
  holder.m_nIndex = index;
  holder.m_strName = std::move(name);
  return holder;
}

template <class E>
void CollectList(cPartBuilder& b, const model::cEntryList<E>& list, eHolder type) {
  // Entry 0 is the reserved empty entry. Common entries never inherit.
  for (std::size_t i = 1; i < list.size(); ++i) {
    // The holder's index is the entry's list index, starting at 1.
    b.Begin(Holder(type, E::kKind, static_cast<int>(i), list[i].m_strName));
    CollectEntry(b, list[i], type != kHolderCommonPalette);
  }
}

void CollectPalette(cPartBuilder& b, const model::cPaletteLists& palette, eHolder type, bool stage) {
  CollectList(b, palette.m_listBlocks, type);
  CollectList(b, palette.m_listCharas, type);
  CollectList(b, palette.m_listItems, type);
  // A bound is the whole list size including entry 0: a list of 10 gives bound 10.
  b.SetBound(PaletteTarget(model::kKindBlock, stage), static_cast<std::int32_t>(palette.m_listBlocks.size()));
  b.SetBound(PaletteTarget(model::kKindChara, stage), static_cast<std::int32_t>(palette.m_listCharas.size()));
  b.SetBound(PaletteTarget(model::kKindItem, stage), static_cast<std::int32_t>(palette.m_listItems.size()));
}

// Placed entries: one holder per distinct entry object, with the cells that share it.
template <class E>
void CollectLayer(cPartBuilder& b, const stage::cStageLayer<E>& layer) {
  // Maps each distinct entry object to its holder index, or to kNoRefs when it names nothing.
  std::unordered_map<const E*, std::uint32_t> holders;
  // Consecutive cells sharing one object skip the map lookup; only a change of object looks it up.
  const E* last = nullptr;
  std::uint32_t lastHolder = kNoRefs;
  layer.ForEach([&](int index, const E& entry) {
    if (&entry != last) {
      last = &entry;
      auto [it, fresh] = holders.try_emplace(&entry, kNoRefs);
      if (fresh) {
        const std::uint32_t holder = b.Begin(Holder(kHolderCells, E::kKind, 0, entry.m_strName));
        CollectEntry(b, entry);
        // The holder is kept only if CollectEntry added a reference; otherwise it is dropped and
        // the object stays mapped to kNoRefs, so it is not collected again.
        if (b.LastHasRefs()) it->second = holder;
        else b.DropLastIfUnused();
      }
      lastHolder = it->second;
    }
    // The index Begin returned stays valid, because only the holder begun last is ever dropped.
    if (lastHolder != kNoRefs) b.AddCell(lastHolder, index);
  });
}

template <class Row>
void CollectFileRows(cPartBuilder& b, const model::cTable<Row>& table, eTarget target, eRefKind kind) {
  for (std::size_t r = 1; r < table.size(); ++r) {
    // Row 0 is never indexed, and rows with an empty path get no holder.
    if (table[r].m_strPath.empty()) continue;
    // For table rows m_nSub carries the table's target.
    b.Begin(Holder(kHolderTableRow, target, static_cast<int>(r), table[r].m_strName));
    b.FileRef(kind, table[r].m_strPath);
  }
}

void CollectSample(cPartBuilder& b, const model::cAnime& anime, eTarget table, int row, eRefKind kind,
                   const std::string& name) {
  // Only a sample of kind kGraphicExc with a nonzero number is a reference.
  if (anime.m_nSampleKind != model::kGraphicExc || anime.m_nSampleNo == 0) return;
  b.Begin(Holder(kHolderTableRow, table, row, name));
  b.Ref(kind, anime.m_nSampleNo);
}

void CollectEvents(cPartBuilder& b, const record::cCheckedVector<worldmap::cWorldEvent>& events, eHolder type) {
  for (std::size_t e = 0; e < events.size(); ++e) {
    const worldmap::cWorldEvent& event = events[e];
    cHolder holder = Holder(type, 0, static_cast<int>(e), event.m_strName);
    holder.m_nX = event.m_nX;
    holder.m_nY = event.m_nY;
    b.Begin(std::move(holder));
    for (std::size_t p = 0; p < event.m_aPages.size(); ++p) {
      const worldmap::cWorldEventPage& page = event.m_aPages[p];
      InStep(b, kStepPage, static_cast<int>(p), 0, [&] {
        // Only world-kind pages name a stage file; an empty file adds nothing, since FileRef drops
        // it.
        if (page.m_nType == worldmap::kEventWorld) b.FileRef(kRefEventStage, page.m_strStageFile);
        // Variable 0 names no variable and is skipped.
        if (page.m_nVariable != 0) b.Ref(kRefEventVariable, page.m_nVariable);
      });
    }
  }
}

}  // namespace

std::shared_ptr<const cIndexPart> IndexStage(const stage::cStage& stage, const std::string& storedPath) {
  cPartBuilder b(kFileStage, storedPath);
  b.SetPitchShift(stage.m_nPitchShift);
  b.SetBound(kTargetStageVar, static_cast<std::int32_t>(stage.m_listVarNames.size()));
  // The settings holder comes first, so the stage BGM reference belongs to it.
  b.Begin(Holder(kHolderStageSettings, 0, 0, stage.m_strName));
  if (stage.m_nBgm != 0) b.Ref(kRefStageBgm, stage.m_nBgm);
  for (std::size_t i = 0; i < stage.m_listBackgrounds.size(); ++i) {
    const stage::cStageBackground& back = stage.m_listBackgrounds[i];
    // A background that uses a colour, or names no file, gets no holder.
    if (back.m_bUseColor || back.m_strPath.empty()) continue;
    b.Begin(Holder(kHolderBackground, 0, static_cast<int>(i)));
    b.FileRef(kRefStageBackImage, back.m_strPath);
  }
  CollectPalette(b, stage.m_palette, kHolderStagePalette, true);
  CollectLayer(b, stage.m_layerBlocks);
  CollectLayer(b, stage.m_layerCharas);
  CollectLayer(b, stage.m_layerItems);
  return b.Finish();
}

std::shared_ptr<const cIndexPart> IndexCommonPalette(const model::cCommonPalette& palette) {
  cPartBuilder b(kFileCommonPalette, model::kCommonPalettePath);
  CollectPalette(b, palette, kHolderCommonPalette, false);
  return b.Finish();
}

std::shared_ptr<const cIndexPart> IndexDatabase(const model::cGameDatabase& db) {
  cPartBuilder b(kFileDatabase, kDatabasePartFile);
  int table = 0;
  // Table n sets the bound of target n, so the order ForEachTable visits tables must match the
  // first eTarget values.
  db.ForEachTable([&](const auto& rows, const char*, int, bool) {
    b.SetBound(static_cast<eTarget>(table++), static_cast<std::int32_t>(rows.size()));
  });
  for (std::size_t r = 0; r < db.m_listAnimeSet.size(); ++r) {
    const model::cAnimeSet& set = db.m_listAnimeSet[r];
    // The set's page shows (and every pattern copies) the sample of pattern 0.
    if (!set.m_listPatterns.empty())
      CollectSample(b, set.m_listPatterns[0], kTargetAnimeSet, static_cast<int>(r), kRefAnimeSetSample, set.m_strName);
  }
  // Anime rows start at 1, whereas anime set rows start at 0.
  for (std::size_t r = 1; r < db.m_listAnime.size(); ++r)
    CollectSample(b, db.m_listAnime[r], kTargetAnime, static_cast<int>(r), kRefAnimeSample,
                  db.m_listAnime[r].m_strName);
  CollectFileRows(b, db.m_listCharaExcBmp, kTargetCharaExcBmp, kRefExcBmpFile);
  for (std::size_t r = 0; r < db.m_listSwordType.size(); ++r) {
    const model::cSwordType& sword = db.m_listSwordType[r];
    // A sword row is kept if either side names a file; the empty side adds nothing.
    if (sword.m_strBmpLeft.empty() && sword.m_strBmpRight.empty()) continue;
    b.Begin(Holder(kHolderTableRow, kTargetSwordType, static_cast<int>(r), sword.m_strName));
    b.FileRef(kRefSwordLeftFile, sword.m_strBmpLeft);
    b.FileRef(kRefSwordRightFile, sword.m_strBmpRight);
  }
  CollectFileRows(b, db.m_listEffect, kTargetEffect, kRefEffectFile);
  CollectFileRows(b, db.m_listPicture, kTargetPicture, kRefPictureFile);
  CollectFileRows(b, db.m_listSound, kTargetSound, kRefSoundFile);
  CollectFileRows(b, db.m_listBgm, kTargetBgm, kRefBgmFile);
  return b.Finish();
}

std::shared_ptr<const cIndexPart> IndexSystem(const model::cSystemData& system) {
  cPartBuilder b(kFileSystem, model::kSystemDataPath);
  b.Begin(Holder(kHolderSystem, 0, 0));
  for (std::size_t i = 0; i < system.m_astrSePaths.size(); ++i)
    InStep(b, kStepSlot, static_cast<int>(i), 0, [&] { b.FileRef(kRefSystemSe, system.m_astrSePaths[i]); });
  for (std::size_t i = 0; i < system.m_anBgm.size(); ++i)
    if (system.m_anBgm[i] != 0)
      InStep(b, kStepSlot, static_cast<int>(i), 0, [&] { b.Ref(kRefSystemBgm, system.m_anBgm[i]); });
  return b.Finish();
}

std::shared_ptr<const cIndexPart> IndexWorldMap(const worldmap::cWorldMap& map) {
  cPartBuilder b(kFileWorldMap, worldmap::kWorldMapPath);
  b.Begin(Holder(kHolderWorldMap, 0, 0, map.m_strName));
  // The back image belongs to the world map holder; events and templates then begin their own
  // holders.
  b.FileRef(kRefWorldBackImage, map.m_strBackImage);
  CollectEvents(b, map.m_aEvents, kHolderWorldEvent);
  CollectEvents(b, map.m_aTemplates, kHolderWorldTemplate);
  return b.Finish();
}

std::shared_ptr<const cIndexPart> IndexOptions(const model::cProjectOption& options) {
  cPartBuilder b(kFileOptions, model::kProjectOptionPath);
  b.Begin(Holder(kHolderOptions, 0, 0));
  // The path is only used while "自動で取得" is off.
  if (!options.m_bAutoGameExe) b.FileRef(kRefGameProgram, options.m_strGameExe);
  // Each default entry gets its own holder with index 0 and is collected with false, as common
  // palette entries are.
  b.Begin(Holder(kHolderDefaultEntry, model::kKindBlock, 0, options.m_entryDefBlock.m_strName));
  CollectEntry(b, options.m_entryDefBlock, false);
  b.Begin(Holder(kHolderDefaultEntry, model::kKindChara, 0, options.m_entryDefChara.m_strName));
  CollectEntry(b, options.m_entryDefChara, false);
  b.Begin(Holder(kHolderDefaultEntry, model::kKindItem, 0, options.m_entryDefItem.m_strName));
  CollectEntry(b, options.m_entryDefItem, false);
  return b.Finish();
}

std::shared_ptr<const cIndexPart> IndexVarNames(const model::cVarNameTable& names) {
  cPartBuilder b(kFileVarNames, model::kVarNamesPath);
  // The name table holds no references; its part carries only the common variable bound.
  b.SetBound(kTargetCommonVar, static_cast<std::int32_t>(names.size()));
  return b.Finish();
}

}  // namespace mn::refs
