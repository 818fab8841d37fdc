// The built-in content of the system data, the upgrades of old files, and the
// completion of lists a damaged file leaves short.
#include <algorithm>

#include "model/system/system_data.h"
#include "text/cp932.h"

namespace mn::model {
namespace {

// Gives kStockCount zero flags with each listed position set to 1. The positions are not checked,
// so each must be below kStockCount.
cFlagList FlagsSetAt(std::initializer_list<int> indexes) {
  cFlagList flags(kStockCount, 0);
  for (int i : indexes) flags[static_cast<std::size_t>(i)] = 1;
  return flags;
}

// i must be below kStatusItemCount. Items 2 and 3 (HP and SP) get 0 digits, because the form shows
// a number toggle for them instead of a digit count.
cStatusItem DefaultStatusItem(std::size_t i) {
  static const char* const kLabels[kStatusItemCount] = {"スコア", "スコア", "HP", "SP", "人"};
  static const std::int32_t kDigits[kStatusItemCount] = {4, 3, 0, 0, 2};
  cStatusItem item;
  item.m_strLabel = text::Cp932(kLabels[i]);
  item.m_nDigits = kDigits[i];
  return item;
}

// Story, challenge and free mode rank with every column; the stage test play does not rank.
cRankingSetting DefaultRanking(std::size_t mode) {
  cRankingSetting ranking;
  // Only the last mode changes: ranking is switched off and every column is cleared. The other
  // modes keep cRankingSetting's own defaults.
  if (mode == kModeCount - 1) {
    ranking.m_bOn = 0;
    ranking.m_abColumns.assign(kRankingFlagCount, 0);
  }
  return ranking;
}

// The text is given in UTF-8 and stored converted to CP932, the encoding the file keeps.
cMenuItem MenuItem(const char* textUtf8) {
  cMenuItem item;
  item.m_strText = text::Cp932(textUtf8);
  return item;
}

// The option menu's default texts start at its second label: the colour item came
// later and has no default text.
cMenuItem DefaultOptionItem(std::size_t i) {
  // Item i takes label i + 1, so item 0 shows label 1. The last item has no label after it and
  // gets an empty text.
  return i + 1 < kOptionMenuCount ? MenuItem(OptionMenuLabels()[i + 1]) : MenuItem("");
}

// Kind 0 is a number and kind 1 a text, as on page 6. The identifiers are stored as written,
// without CP932 conversion.
cIniEntry DefaultIniEntry(std::size_t i) {
  struct cIni {
    const char* m_szIdent;
    std::int32_t m_nKind;
    std::int32_t m_nDefault;
  };
  static const cIni kIni[kIniEntryCount] = {{"Direct3D", 0, 2}, {"WindowMode", 0, 0}, {"Bpp", 0, 0},
                                            {"VSync", 0, 2},    {"ShowFps", 0, 1},    {"FreeStage", 1, 0}};
  cIniEntry entry;
  entry.m_strIdent = kIni[i].m_szIdent;
  entry.m_nKind = kIni[i].m_nKind;
  entry.m_nDefault = kIni[i].m_nDefault;
  return entry;
}

// Clears the list first, then appends make(i) for i from 0 up to count - 1, so the result has
// exactly count rows.
template <class List, class Make>
void FillRecords(List& list, std::size_t count, Make make) {
  list.clear();
  for (std::size_t i = 0; i < count; ++i) list.push_back(make(i));
}

// Appends only the missing tail and never touches existing rows or trims a longer list; for size 3
// and count 5 it calls make(3) and make(4).
template <class List, class Make>
void CompleteRecords(List& list, std::size_t count, Make make) {
  for (std::size_t i = list.size(); i < count; ++i) list.push_back(make(i));
}

// Like CompleteRecords, but copies the defaults of the missing positions from a ready-made list;
// the target length is defaults.size().
template <class T>
void CompleteValues(std::vector<T>& list, const std::vector<T>& defaults) {
  for (std::size_t i = list.size(); i < defaults.size(); ++i) list.push_back(defaults[i]);
}

cFlagList DefaultStock() { return FlagsSetAt({0, 1, 13, 14, 16, 17, 19, 20, 21}); }
cFlagList DefaultStockReset() { return FlagsSetAt({11, 12}); }

cTextList Cp932Texts(std::span<const char* const> texts) {
  cTextList list;
  for (const char* t : texts) list.push_back(text::Cp932(t));
  return list;
}

}  // namespace

// The numeric members and the title carry their defaults as initialisers.
void cSystemData::ApplyDefaults() { *this = cSystemData(); }

// There is one lives and one infinite-lives value per mode. Infinite lives starts on for every
// mode here, while files older than version 191 get it only for the last mode.
void cSystemData::FillDefaultLists() {
  m_abStock = DefaultStock();
  m_abStockReset = DefaultStockReset();
  FillRecords(m_listStatus, kStatusItemCount, DefaultStatusItem);
  m_anLives = {5, 5, 5, 99};
  m_anInfiniteLives = {1, 1, 1, 1};
  FillRecords(m_listRanking, kModeCount, DefaultRanking);
  m_astrTerms = Cp932Texts(DefaultTerms());
  m_astrSePaths.assign(kSystemSeCount, std::string());
  m_anBgm.assign(kMusicCount, 0);
  m_abBgmLoop.assign(kMusicCount, 1);
  FillRecords(m_listTitleMenu, kTitleMenuCount,
              [](std::size_t i) { return MenuItem(TitleMenuLabels()[i]); });
  FillRecords(m_listMapMenu, kMapMenuCount, [](std::size_t i) { return MenuItem(MapMenuLabels()[i]); });
  FillRecords(m_listOptionMenu, kOptionMenuCount, DefaultOptionItem);
  FillRecords(m_listIni, kIniEntryCount, DefaultIniEntry);
}

// Each step runs only for files older than the version that added its member or list, and sets the
// value that matches the old behaviour. A version 150 file ends with m_bTestFlowsAlways 0 and
// m_bTitleImage 0, even though both members default to 1. The steps run in ascending version
// order, so later insertions see the positions earlier ones created.
void cSystemData::Upgrade(int v) {
  const std::string autoSave = text::Cp932("オートセーブ");
  if (v < 113) m_bTestFlowsAlways = 0;
  if (v < 157) m_bTitleImage = 0;
  if (v < 167) {
    m_bStoryHighScore = m_bStoryTotalScore = 1;
    m_bChallengeHighScore = m_bChallengeTotalScore = 1;
  }
  // The resize guarantees kStockCount positions before the insertion at 16, even when the file's
  // list was shorter.
  if (v < 168) {
    m_abStock.resize(kStockCount, 0);
    InsertCapped<std::uint8_t>(m_abStock, 16, 1, kStockCount);
  }
  if (v < 169) {
    // The list is sized to kMapMenuCount before the autosave item goes to position 1. The terms
    // list is resized to kTermCount before its three insertions at 12 for the same reason.
    m_listMapMenu.resize(kMapMenuCount);
    cMenuItem item;
    item.m_strText = autoSave;
    InsertCapped<cMenuItem>(m_listMapMenu, 1, item, kMapMenuCount);
    m_astrTerms.resize(kTermCount);
    for (const char* term : {"保存先が不明です！一度は「セーブ」して下さい！", "オートセーブＯＦＦ", "オートセーブＯＮ"})
      InsertCapped(m_astrTerms, 12, text::Cp932(term), kTermCount);
  }
  if (v < 170) m_bEvenSpacing = 0;
  if (v < 181) {
    for (cRankingSetting& ranking : m_listRanking) {
      // resize adds zero-valued columns, then columns 3 and 4 are forced to 0 in every row,
      // including rows the file already had.
      ranking.m_abColumns.resize(kRankingFlagCount);
      ranking.m_abColumns[3] = ranking.m_abColumns[4] = 0;
    }
    InsertCapped(m_astrTerms, 8, text::Cp932("残りHP"), kTermCount);
    InsertCapped(m_astrTerms, 9, text::Cp932("残りSP"), kTermCount);
  }
  if (v < 184) m_bReplaySave = 1;
  if (v < 185) m_b1UpOnClear = 1;
  if (v < 187) {
    m_nBmpDepth = 0;
    m_nTransR = 0;
    m_nTransG = 177;
    m_nTransB = 0;
  }
  if (v < 188) m_bStoryResetVars = m_bChallengeResetVars = m_bFreeResetVars = 1;
  if (v < 191) {
    // Before version 191 infinite lives applied only to the last mode (stage test play), and the
    // map options were off.
    m_anInfiniteLives = {0, 0, 0, 1};
    m_bMapOnDeath = m_bLivesOnMap = 0;
  }
  if (v < 192) m_bTestResetVars = 1;
  if (v < 193) {
    InsertCapped(m_astrTerms, 22, text::Cp932("リトライ"), kTermCount);
    InsertCapped(m_astrTerms, 23, text::Cp932("マップへ戻る"), kTermCount);
  }
  if (v < 201) InsertCapped<std::uint8_t>(m_abStock, 14, 0, kStockCount);
  if (v < 202) m_abBgmLoop.assign(kMusicCount, 1);
  if (v < 205) m_nFont = 60;
  if (v < 210) InsertCapped<std::uint8_t>(m_abStock, 9, 0, kStockCount);
  if (v < 214) m_bOldAutoScroll = 1;
  if (v < 224) m_bStoryRetry = m_bChallengeRetry = 0;
  if (v < 261) m_bOldGiantFlyer = 1;
  if (v < 272) m_bDeathEffectByCommand = 0;
  // The ini list is padded before entry 0 and entry 3 are touched, so those indexes are always
  // valid. Entry 3's default is capped at 2; a stored 5 becomes 2, while 0 or 1 stay.
  if (v < 286) {
    for (std::size_t i = m_listIni.size(); i < kIniEntryCount; ++i) m_listIni.push_back(DefaultIniEntry(i));
    m_listIni[0].m_strIdent = "Direct3D";
    m_listIni[0].m_nKind = 0;
    m_listIni[0].m_nDefault = 1;
    m_listIni[3].m_nDefault = std::min(m_listIni[3].m_nDefault, 2);
  }
  if (v < 287) m_bInvincibleEffect = 1;
  // This must follow the version 187 step, because it reads m_nBmpDepth, which that step may have
  // just reset to 0. Depth 0 gives colour animation on, and depth 1 gives off.
  if (v < 289) m_bColourAnime = m_nBmpDepth == 0 ? 1 : 0;
  // Old files get all-zero reset flags, not DefaultStockReset's positions 11 and 12, so nothing is
  // reset after a death.
  if (v < 501) m_abStockReset.assign(kStockCount, 0);
  if (v < 204)
    for (cStatusItem& item : m_listStatus) item.m_bShowNumber = 1;
}

// This runs after every read. It only pads lists with the defaults of their missing positions and
// never changes values already present.
void cSystemData::CompleteLists() {
  CompleteValues(m_abStock, DefaultStock());
  CompleteValues(m_abStockReset, DefaultStockReset());
  CompleteRecords(m_listStatus, kStatusItemCount, DefaultStatusItem);
  CompleteValues(m_anLives, cIntList{5, 5, 5, 99});
  CompleteValues(m_anInfiniteLives, cIntList{1, 1, 1, 1});
  CompleteRecords(m_listRanking, kModeCount, DefaultRanking);
  // Every ranking row, including rows read from the file, gets its column list padded with zeros
  // up to kRankingFlagCount.
  for (cRankingSetting& ranking : m_listRanking)
    if (ranking.m_abColumns.size() < kRankingFlagCount) ranking.m_abColumns.resize(kRankingFlagCount, 0);
  CompleteValues(m_astrTerms, Cp932Texts(DefaultTerms()));
  // The sound-effect paths default to kSystemSeCount empty strings.
  CompleteValues(m_astrSePaths, cTextList(kSystemSeCount));
  CompleteValues(m_anBgm, cIntList(kMusicCount, 0));
  CompleteValues(m_abBgmLoop, cFlagList(kMusicCount, 1));
  CompleteRecords(m_listTitleMenu, kTitleMenuCount,
                  [](std::size_t i) { return MenuItem(TitleMenuLabels()[i]); });
  CompleteRecords(m_listMapMenu, kMapMenuCount, [](std::size_t i) { return MenuItem(MapMenuLabels()[i]); });
  CompleteRecords(m_listOptionMenu, kOptionMenuCount, DefaultOptionItem);
  CompleteRecords(m_listIni, kIniEntryCount, DefaultIniEntry);
}

}  // namespace mn::model
