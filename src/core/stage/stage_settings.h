#pragma once
// The play settings of a stage: the numeric members and the name that open every stage
// file, with the version from which each is stored and the value of a new stage. The
// stage record (stage.h) adds its lists and layers after them.
#include <cstdint>
#include <string>

#include "record/field_record.h"

namespace mn::stage {

// The sizes the game screen shows, in cells.
inline constexpr int kScreenColumns = 20;
inline constexpr int kScreenRows = 15;
inline constexpr int kCellDots = 32;
// The hit-check levels the settings dialog offers.
inline constexpr int kMinHitLevel = 1;
inline constexpr int kMaxHitLevel = 19;

class cStageSettings : public record::cFieldRecord {
 public:
  cStageSettings();

  std::string m_strName;

  std::int32_t m_nWidth = 20;  // cells
  std::int32_t m_nPitch = 32;
  std::int32_t m_nPitchShift = 5;
  std::int32_t m_nHeight = 15;
  std::int32_t m_bScrollMinX = 0;  // "横スクロールの最小値（左端）を設定" ...
  std::int32_t m_bScrollMaxX = 0;
  std::int32_t m_bScrollMinY = 0;
  std::int32_t m_bScrollMaxY = 0;
  std::int32_t m_nScrollMinX = 0;  // columns and rows
  std::int32_t m_nScrollMaxX = 0;
  std::int32_t m_nScrollMinY = 0;
  std::int32_t m_nScrollMaxY = 0;
  std::int32_t m_nFrameRate = 60;
  std::int32_t m_bTimeLimit = 0;
  std::int32_t m_nTimeLimit = 200;
  std::int32_t m_nWarningTime = 20;
  std::int32_t m_nScrollTypeX = 0;  // 0 follow the hero, 1 auto scroll
  std::int32_t m_nScrollTypeY = 0;
  std::int32_t m_nAutoScrollX = 0;
  std::int32_t m_nAutoScrollY = 0;
  double m_dGravity = 0.4;
  std::int32_t m_nHitLevel = 10;
  std::int32_t m_nShotPrecision = 0;
  std::int32_t m_nBgm = 0;
  std::int32_t m_bBgmLoop = 0;
  std::int32_t m_bKeepBgm = 0;
  std::int32_t m_bUseZ = 1;
  std::int32_t m_bLoadStock = 0;
  std::int32_t m_bSaveStock = 0;
  std::int32_t m_bShowStatus = 1;
  std::int32_t m_bClearNoWait = 0;
  std::int32_t m_bShowStageNo = 0;
  std::int32_t m_bShowReady = 1;
  std::int32_t m_bShowClear = 1;
  std::int32_t m_bShowGameOver = 1;
  // Hit boxes (width, height) and box positions (0 centre, 1 bottom).
  std::int32_t m_nHeroBlockW = 16, m_nHeroBlockH = 24, m_nHeroBlockFlyW = 16, m_nHeroBlockFlyH = 16;
  std::int32_t m_nHeroCharaW = 16, m_nHeroCharaH = 24;
  std::int32_t m_nHeroCharaFlyW = 16, m_nHeroCharaFlyH = 16;
  std::int32_t m_nHeroShotW = 12, m_nHeroShotH = 8;
  std::int32_t m_nHeroItemW = 16, m_nHeroItemH = 16;
  std::int32_t m_nHeroBlockPos = 1, m_nHeroBlockFlyPos = 0;
  std::int32_t m_nHeroCharaPos = 1, m_nHeroCharaFlyPos = 0;
  // Boxes shown in test play (0 no, 1 yes, 2 frame only) and their colours.
  std::int32_t m_nShowBlockBox = 0, m_nShowCharaBox = 0, m_nShowShotBox = 0, m_nShowItemBox = 0;
  std::int32_t m_nBlockBoxColor = 0, m_nCharaBoxColor = 0, m_nShotBoxColor = 0, m_nItemBoxColor = 0;
  std::int32_t m_nEnemyBlockW = 16, m_nEnemyBlockH = 24, m_nEnemyBlockFlyW = 16, m_nEnemyBlockFlyH = 16;
  std::int32_t m_nEnemyCharaW = 12, m_nEnemyCharaH = 24;
  std::int32_t m_nEnemyCharaFlyW = 12, m_nEnemyCharaFlyH = 16;
  std::int32_t m_nEnemyShotW = 30, m_nEnemyShotH = 30;
  std::int32_t m_nEnemyBlockPos = 1, m_nEnemyBlockFlyPos = 0;
  std::int32_t m_nEnemyCharaPos = 1, m_nEnemyCharaFlyPos = 0;
  std::int32_t m_nItemCharaW = 28, m_nItemCharaH = 28;
  std::int32_t m_nHeroShotCharaW = 16, m_nHeroShotCharaH = 16;
  std::int32_t m_nHeroShotShotW = 16, m_nHeroShotShotH = 16;
  std::int32_t m_nEnemyShotCharaW = 16, m_nEnemyShotCharaH = 16;
  std::int32_t m_nEnemyShotShotW = 16, m_nEnemyShotShotH = 16;
  std::int32_t m_nUndoLevels = 1;
  std::int32_t m_nWidthDots = 640;
  std::int32_t m_nHeightDots = 480;
  // Derived from the hit-check level by ApplyHitLevel; stored for the game program.
  std::int32_t m_nHitB = 10;
  double m_dHitB = 10, m_dHitB2 = 100, m_dSpeedFactor = 60, m_dGravityPerB2 = 0.004, m_dSpeedPerB = 6;
  std::int32_t m_nHitB8 = 80;
  std::int32_t m_bNoDamageOutside = 1;
  std::int32_t m_nHeroInvincibleSame = 30;  // 1/60 s
  std::int32_t m_nHeroInvincibleAny = 0;
  std::int32_t m_nEnemyInvincibleSame = 30;
  std::int32_t m_nEnemyInvincibleAny = 0;

  // Not stored: the stage window's mouse-wheel direction (0 horizontal, 1 vertical).
  std::int32_t m_nWheelDirection = 0;

  void RegisterFields(int version, record::cFieldRegistrar& r) override;

  // Every stored member at its new-stage value (the name empty).
  void SetSettingDefaults();
  // Stores the level, limited to kMinHitLevel..kMaxHitLevel, and derives members 87-93
  // from it and the gravity.
  void ApplyHitLevel(int level);
  // A stored level outside the list (a damaged or hostile file) is put at the nearest
  // end of it. The repair's text for the user, empty when the level was in range.
  std::string ClampHitLevel();
  // The scroll limits lowered into the stage (never below 0).
  void ClampScrollLimits();
  // The upgrades of members a file of `version` did not store or stored differently.
  void UpgradeSettings(int version);
};

// The text of the hit-check level list entry for level 1..19.
std::string HitLevelText(int level);

}  // namespace mn::stage
