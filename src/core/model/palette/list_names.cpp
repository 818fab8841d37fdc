/*
 * Fills one cListTextContext with the names and frame times that list texts and selectors show,
 * copying them out of the database tables, the palette lists and the variable-name tables. Three
 * local templates each walk a record list once: one takes the names, one takes per-row lists of
 * frame times, and one takes each row's first parameter. The stage names and stage variable names
 * are filled only when a stage or stageVars is given; otherwise those vectors stay empty.
 */
#include "model/palette/list_names.h"

#include "model/palette/palette_inheritance.h"

namespace mn::model {
namespace {

// Names in row order, so names[i] is the name of row i, entry 0 included.
template <class T>
std::vector<std::string> NamesOf(const record::cCheckedVector<T>& rows) {
  std::vector<std::string> names;
  names.reserve(rows.size());
  for (const T& row : rows) names.push_back(row.m_strName);
  return names;
}

// One inner vector per row, holding each frame's m_nTime in frame order. A row with no frames
// gives an empty vector, so the outer size still equals the row count.
template <class T>
std::vector<std::vector<std::int32_t>> FrameTimesOf(const record::cCheckedVector<T>& rows) {
  std::vector<std::vector<std::int32_t>> times;
  for (const T& row : rows) {
    std::vector<std::int32_t> frames;
    for (const auto& frame : row.m_listFrames) frames.push_back(frame.m_nTime);
    times.push_back(std::move(frames));
  }
  return times;
}

// Takes m_anParam[0] of each row; ListNamesOf uses it as the time of character effects and screen
// effects.
template <class T>
std::vector<std::int32_t> FirstParamsOf(const record::cCheckedVector<T>& rows) {
  std::vector<std::int32_t> times;
  for (const T& row : rows) times.push_back(row.m_anParam[0]);
  return times;
}

}  // namespace

flow::cListTextContext ListNamesOf(const cGameDatabase& db, const cCommonPalette& common, const cStagePalette* stage,
                                   const cVarNameTable& commonVars, const cVarNameTable* stageVars,
                                   bool subjectIsHero) {
  flow::cListTextContext names;
  names.m_commonVarNames = NamesOf(commonVars);
  if (stageVars) names.m_stageVarNames = NamesOf(*stageVars);
  names.m_bSubjectIsHero = subjectIsHero;
  names.m_animeSetNames = NamesOf(db.m_listAnimeSet);
  names.m_animeNames = NamesOf(db.m_listAnime);
  names.m_swordTypeNames = NamesOf(db.m_listSwordType);
  names.m_effectNames = NamesOf(db.m_listEffect);
  names.m_charaEffectNames = NamesOf(db.m_listCharaEffect);
  names.m_scrEffectNames = NamesOf(db.m_listScrEffect);
  names.m_pictureNames = NamesOf(db.m_listPicture);
  names.m_soundNames = NamesOf(db.m_listSound);
  names.m_bgmNames = NamesOf(db.m_listBgm);
  names.m_animeFrameTimes = FrameTimesOf(db.m_listAnime);
  names.m_effectFrameTimes = FrameTimesOf(db.m_listEffect);
  // Sword position times come from DatabaseSizesOf, which MakeEntryContext also uses to build the
  // entry context's database sizes.
  names.m_swordPositionTimes = DatabaseSizesOf(db).m_swordPositionTimes;
  names.m_charaEffectTimes = FirstParamsOf(db.m_listCharaEffect);
  names.m_scrEffectTimes = FirstParamsOf(db.m_listScrEffect);
  names.m_commonBlockNames = NamesOf(common.m_listBlocks);
  names.m_commonCharaNames = NamesOf(common.m_listCharas);
  names.m_commonItemNames = NamesOf(common.m_listItems);
  if (stage) {
    names.m_stageBlockNames = NamesOf(stage->m_listBlocks);
    names.m_stageCharaNames = NamesOf(stage->m_listCharas);
    names.m_stageItemNames = NamesOf(stage->m_listItems);
  }
  return names;
}

}  // namespace mn::model
