#pragma once
// What flows, conditions and commands need to know about the rest of the project.
// The owners fill these from the database tables, the palettes and the variable-name
// tables; the flow code itself never reaches for those objects, so it can be validated,
// listed and tested on its own.
#include <cstdint>
#include <string>
#include <vector>

namespace mn::flow {

// Row counts of the database tables a command refers to (entry counts including the
// reserved row 0 where a table has one), for the repair of out-of-range references.
struct cDatabaseSizes {
  int m_nAnimeSets = 0;
  int m_nAnimes = 0;
  int m_nEffects = 0;
  int m_nCharaEffects = 0;
  int m_nScrEffects = 0;
  int m_nPictures = 0;
  int m_nSounds = 0;
  int m_nBgms = 0;
  // One element per sword-type row (so its size is the sword-type count): the display
  // times (1/10 s) of that sword type's positions, in order. A sword command's time is
  // their sum.
  std::vector<std::vector<std::int32_t>> m_swordPositionTimes;
};

// Entry counts of the six palettes (entry 0 included), for the second validation that
// runs once the palettes are loaded.
struct cPaletteSizes {
  int m_nCommonBlocks = 0;
  int m_nStageBlocks = 0;
  int m_nCommonCharas = 0;
  int m_nStageCharas = 0;
  int m_nCommonItems = 0;
  int m_nStageItems = 0;
};

// The names (CP932 bytes, as stored) that the one-line list texts show. Every vector is
// indexed by the stored number: variable k is element k (element 0 unused), database
// row r is element r, palette entry e is element e. A number outside a vector is shown
// as the number in brackets.
struct cListTextContext {
  std::vector<std::string> m_commonVarNames;
  std::vector<std::string> m_stageVarNames;
  // Subject 0 reads "主人公" while a block or item entry's own lists are shown and
  // "自分" while a character entry (or flows handed over by an item) is shown.
  bool m_bSubjectIsHero = false;

  std::vector<std::string> m_animeSetNames;
  std::vector<std::string> m_animeNames;
  std::vector<std::string> m_swordTypeNames;
  std::vector<std::string> m_effectNames;
  std::vector<std::string> m_charaEffectNames;
  std::vector<std::string> m_scrEffectNames;
  std::vector<std::string> m_pictureNames;
  std::vector<std::string> m_soundNames;
  std::vector<std::string> m_bgmNames;

  // Display times (1/10 s) of each animation's frames and each effect's frames, by row.
  std::vector<std::vector<std::int32_t>> m_animeFrameTimes;
  std::vector<std::vector<std::int32_t>> m_effectFrameTimes;
  // The display times of each sword type's positions, as in cDatabaseSizes (a sword
  // command's time follows its sword type while it is edited).
  std::vector<std::vector<std::int32_t>> m_swordPositionTimes;
  // The execution time (first parameter, 1/10 s) of each character / screen effect row.
  std::vector<std::int32_t> m_charaEffectTimes;
  std::vector<std::int32_t> m_scrEffectTimes;

  std::vector<std::string> m_commonBlockNames;
  std::vector<std::string> m_stageBlockNames;
  std::vector<std::string> m_commonCharaNames;
  std::vector<std::string> m_stageCharaNames;
  std::vector<std::string> m_commonItemNames;
  std::vector<std::string> m_stageItemNames;
};

}  // namespace mn::flow
