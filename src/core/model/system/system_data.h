#pragma once
// The settings of the game as a whole that the game program reads (data\System.dat):
// title, font, game-mode rules, what carries over between stages, the status window,
// menus and their texts, system sounds and music, the bitmap format and the defaults
// the game writes to its own System.ini.
#include <cstdint>
#include <string>

#include "model/system/system_items.h"
#include "model/system/system_texts.h"
#include "model/system/value_lists.h"
#include "record/checked_container.h"
#include "record/field_record.h"
#include "record/load_warnings.h"

namespace mn::model {

class cSystemData : public record::cFieldRecord {
 public:
  cSystemData();

  std::int32_t m_b1UpOnClear = 0;
  std::int32_t m_n1UpScore = 100;
  std::int32_t m_bHideInPause = 1;
  std::int32_t m_bSymbolImages = 0;
  std::int32_t m_nFont = 60;
  std::int32_t m_bEvenSpacing = 0;
  std::int32_t m_bTestFlowsAlways = 0;
  std::int32_t m_bReplaySave = 1;
  std::int32_t m_bTitleImage = 1;
  std::int32_t m_bShareLivesStory = 1;
  std::int32_t m_bMapOnDeath = 1;
  std::int32_t m_bLivesOnMap = 1;
  std::int32_t m_nChallengeWorlds = 40;
  std::int32_t m_bAllWorlds = 1;
  std::int32_t m_bStoryHighScore = 1;
  std::int32_t m_bStoryTotalScore = 1;
  std::int32_t m_bStoryResetVars = 1;
  std::int32_t m_bStoryRetry = 1;
  std::int32_t m_bChallengeHighScore = 1;
  std::int32_t m_bChallengeTotalScore = 1;
  std::int32_t m_bChallengeResetVars = 1;
  std::int32_t m_bChallengeRetry = 1;
  std::int32_t m_bFreeResetVars = 1;
  std::int32_t m_bTestResetVars = 0;
  std::int32_t m_nBmpDepth = 0;  // 0: 256 colours with palette, 1: 24 bit
  std::uint8_t m_nTransR = 0;    // transparent colour of 24-bit bitmaps
  std::uint8_t m_nTransG = 177;
  std::uint8_t m_nTransB = 0;
  std::int32_t m_bOldAutoScroll = 0;
  std::int32_t m_bOldGiantFlyer = 0;
  std::int32_t m_bDeathEffectByCommand = 0;
  std::int32_t m_bInvincibleEffect = 0;
  std::int32_t m_bColourAnime = 0;
  std::string m_strTitle;  // at most kTitleMaxBytes in the editor

  cFlagList m_abStock;       // what carries over to the next stage, kStockCount flags
  cFlagList m_abStockReset;  // reset after a death, same items
  record::cCheckedVector<cStatusItem> m_listStatus;
  cIntList m_anLives;          // per mode
  cIntList m_anInfiniteLives;  // per mode, flags
  record::cCheckedVector<cRankingSetting> m_listRanking;  // per mode
  cTextList m_astrTerms;
  cTextList m_astrSePaths;
  cIntList m_anBgm;      // rows of the music table
  cFlagList m_abBgmLoop;
  record::cCheckedVector<cMenuItem> m_listTitleMenu;
  record::cCheckedVector<cMenuItem> m_listMapMenu;
  record::cCheckedVector<cMenuItem> m_listOptionMenu;
  record::cCheckedVector<cIniEntry> m_listIni;

  // Every member to the built-in defaults.
  void ApplyDefaults();

  void RegisterFields(int version, record::cFieldRegistrar& r) override;
  void Read(record::cByteReader& in) override;
  void Write(record::cByteWriter& out) const override;
  record::cDumpNode Dump() const override;
  // What the pages of "システムの設定" reach: the rows of the record lists
  // ("m_listStatus[2]", "m_listRanking", "m_listTitleMenu", "m_listMapMenu",
  // "m_listOptionMenu", "m_listIni") and the elements of the value lists
  // ("m_abStock[16]", "m_astrSePaths[3]", ...).
  record::cFieldRecord* FieldChild(std::string_view name, int index) override;
  record::cFieldRef FieldExtra(std::string_view name, int index) override;

 private:
  void FillDefaultLists();
  void Upgrade(int version);
  // Lists shorter than their fixed size (a damaged file) are completed with the
  // built-in defaults of the missing positions, so no user indexes past them.
  void CompleteLists();

  std::int32_t m_nLegacy = 0;  // a value some old versions stored; read and dropped
};

inline constexpr int kTitleMaxBytes = 30;
inline constexpr const char* kSystemDataPath = "data\\System.dat";
inline constexpr const char* kDefaultSystemDataPath = "default\\System.dat";

// data\System.dat, else default\System.dat, else the built-in defaults; in both fallback
// cases the result is written to data\System.dat at once. Always succeeds.
bool LoadSystemData(cSystemData& system, record::cLoadWarnings& warnings);
bool SaveSystemData(const cSystemData& system, std::string& error);

}  // namespace mn::model
