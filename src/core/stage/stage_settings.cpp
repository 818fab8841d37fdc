/*
 * Stores and repairs a stage's play settings. RegisterFields lists the stored members in file
 * order, each gated by the version that first stored it, and UpgradeSettings gives the members an
 * older file lacked their values. ApplyHitLevel derives the hit-check members from the level and
 * the gravity. ClampHitLevel and ClampScrollLimits bring loaded values back into range, and
 * SetSettingDefaults resets everything to new-stage values.
 */
#include "stage/stage_settings.h"

#include <algorithm>

namespace mn::stage {

cStageSettings::cStageSettings() = default;

// The stored order of the members; `From` versions decide what a file of each version
// holds, and so how old files are read.
void cStageSettings::RegisterFields(int version, record::cFieldRegistrar& r) {
  // This order is the file layout. Moving a line, or adding an ungated one, misreads every
  // existing file; a new member goes at its place under a version test.
  r.Add(m_nWidth, "m_nWidth");
  r.Add(m_nPitch, "m_nPitch");
  r.Add(m_nPitchShift, "m_nPitchShift");
  r.Add(m_nHeight, "m_nHeight");
  r.Add(m_bScrollMinX, "m_bScrollMinX");
  r.Add(m_bScrollMaxX, "m_bScrollMaxX");
  r.Add(m_bScrollMinY, "m_bScrollMinY");
  r.Add(m_bScrollMaxY, "m_bScrollMaxY");
  r.Add(m_nScrollMinX, "m_nScrollMinX");
  r.Add(m_nScrollMaxX, "m_nScrollMaxX");
  r.Add(m_nScrollMinY, "m_nScrollMinY");
  r.Add(m_nScrollMaxY, "m_nScrollMaxY");
  r.Add(m_nFrameRate, "m_nFrameRate");
  r.Add(m_bTimeLimit, "m_bTimeLimit");
  r.Add(m_nTimeLimit, "m_nTimeLimit");
  r.Add(m_nWarningTime, "m_nWarningTime");
  r.Add(m_nScrollTypeX, "m_nScrollTypeX");
  r.Add(m_nScrollTypeY, "m_nScrollTypeY");
  r.Add(m_nAutoScrollX, "m_nAutoScrollX");
  r.Add(m_nAutoScrollY, "m_nAutoScrollY");
  r.Add(m_dGravity, "m_dGravity");
  r.Add(m_nHitLevel, "m_nHitLevel");
  r.Add(m_nShotPrecision, "m_nShotPrecision");
  r.Add(m_nBgm, "m_nBgm");
  // Each version test here pairs with a version < test in UpgradeSettings (155, 166, 183, 184,
  // 199, 200, 225), which gives a member that older files lack its value.
  if (version >= 166) r.Add(m_bBgmLoop, "m_bBgmLoop");
  if (version >= 199) r.Add(m_bKeepBgm, "m_bKeepBgm");
  r.Add(m_bUseZ, "m_bUseZ");
  r.Add(m_bLoadStock, "m_bLoadStock");
  r.Add(m_bSaveStock, "m_bSaveStock");
  if (version >= 183) r.Add(m_bShowStatus, "m_bShowStatus");
  if (version >= 184) r.Add(m_bClearNoWait, "m_bClearNoWait");
  r.Add(m_bShowStageNo, "m_bShowStageNo");
  if (version >= 225) r.Add(m_bShowReady, "m_bShowReady");
  r.Add(m_bShowClear, "m_bShowClear");
  r.Add(m_bShowGameOver, "m_bShowGameOver");
  if (version >= 200) {
    r.Add(m_nHeroBlockW, "m_nHeroBlockW");
    r.Add(m_nHeroBlockH, "m_nHeroBlockH");
    r.Add(m_nHeroBlockFlyW, "m_nHeroBlockFlyW");
    r.Add(m_nHeroBlockFlyH, "m_nHeroBlockFlyH");
  }
  r.Add(m_nHeroCharaW, "m_nHeroCharaW");
  r.Add(m_nHeroCharaH, "m_nHeroCharaH");
  if (version >= 155) {
    r.Add(m_nHeroCharaFlyW, "m_nHeroCharaFlyW");
    r.Add(m_nHeroCharaFlyH, "m_nHeroCharaFlyH");
  }
  r.Add(m_nHeroShotW, "m_nHeroShotW");
  r.Add(m_nHeroShotH, "m_nHeroShotH");
  r.Add(m_nHeroItemW, "m_nHeroItemW");
  r.Add(m_nHeroItemH, "m_nHeroItemH");
  if (version >= 200) {
    r.Add(m_nHeroBlockPos, "m_nHeroBlockPos");
    r.Add(m_nHeroBlockFlyPos, "m_nHeroBlockFlyPos");
  }
  if (version >= 155) {
    r.Add(m_nHeroCharaPos, "m_nHeroCharaPos");
    r.Add(m_nHeroCharaFlyPos, "m_nHeroCharaFlyPos");
  }
  if (version >= 200) r.Add(m_nShowBlockBox, "m_nShowBlockBox");
  r.Add(m_nShowCharaBox, "m_nShowCharaBox");
  r.Add(m_nShowShotBox, "m_nShowShotBox");
  r.Add(m_nShowItemBox, "m_nShowItemBox");
  if (version >= 200) r.Add(m_nBlockBoxColor, "m_nBlockBoxColor");
  r.Add(m_nCharaBoxColor, "m_nCharaBoxColor");
  r.Add(m_nShotBoxColor, "m_nShotBoxColor");
  r.Add(m_nItemBoxColor, "m_nItemBoxColor");
  if (version >= 200) {
    r.Add(m_nEnemyBlockW, "m_nEnemyBlockW");
    r.Add(m_nEnemyBlockH, "m_nEnemyBlockH");
    r.Add(m_nEnemyBlockFlyW, "m_nEnemyBlockFlyW");
    r.Add(m_nEnemyBlockFlyH, "m_nEnemyBlockFlyH");
  }
  r.Add(m_nEnemyCharaW, "m_nEnemyCharaW");
  r.Add(m_nEnemyCharaH, "m_nEnemyCharaH");
  if (version >= 155) {
    r.Add(m_nEnemyCharaFlyW, "m_nEnemyCharaFlyW");
    r.Add(m_nEnemyCharaFlyH, "m_nEnemyCharaFlyH");
  }
  r.Add(m_nEnemyShotW, "m_nEnemyShotW");
  r.Add(m_nEnemyShotH, "m_nEnemyShotH");
  if (version >= 200) {
    r.Add(m_nEnemyBlockPos, "m_nEnemyBlockPos");
    r.Add(m_nEnemyBlockFlyPos, "m_nEnemyBlockFlyPos");
  }
  if (version >= 155) {
    r.Add(m_nEnemyCharaPos, "m_nEnemyCharaPos");
    r.Add(m_nEnemyCharaFlyPos, "m_nEnemyCharaFlyPos");
  }
  r.Add(m_nItemCharaW, "m_nItemCharaW");
  r.Add(m_nItemCharaH, "m_nItemCharaH");
  r.Add(m_nHeroShotCharaW, "m_nHeroShotCharaW");
  r.Add(m_nHeroShotCharaH, "m_nHeroShotCharaH");
  r.Add(m_nHeroShotShotW, "m_nHeroShotShotW");
  r.Add(m_nHeroShotShotH, "m_nHeroShotShotH");
  r.Add(m_nEnemyShotCharaW, "m_nEnemyShotCharaW");
  r.Add(m_nEnemyShotCharaH, "m_nEnemyShotCharaH");
  r.Add(m_nEnemyShotShotW, "m_nEnemyShotShotW");
  r.Add(m_nEnemyShotShotH, "m_nEnemyShotShotH");
  r.Add(m_nUndoLevels, "m_nUndoLevels");
  r.Add(m_nWidthDots, "m_nWidthDots");
  r.Add(m_nHeightDots, "m_nHeightDots");
  r.Add(m_nHitB, "m_nHitB");
  r.Add(m_dHitB, "m_dHitB");
  r.Add(m_dHitB2, "m_dHitB2");
  r.Add(m_dSpeedFactor, "m_dSpeedFactor");
  r.Add(m_dGravityPerB2, "m_dGravityPerB2");
  r.Add(m_dSpeedPerB, "m_dSpeedPerB");
  r.Add(m_nHitB8, "m_nHitB8");
  r.Add(m_bNoDamageOutside, "m_bNoDamageOutside");
  r.Add(m_nHeroInvincibleSame, "m_nHeroInvincibleSame");
  r.Add(m_nHeroInvincibleAny, "m_nHeroInvincibleAny");
  r.Add(m_nEnemyInvincibleSame, "m_nEnemyInvincibleSame");
  r.Add(m_nEnemyInvincibleAny, "m_nEnemyInvincibleAny");
  // The name is the last stored setting.
  r.Add(m_strName, "m_strName");
}

void cStageSettings::SetSettingDefaults() {
  // A fresh object holds every new-stage value; the unstored wheel direction stays.
  const std::int32_t wheel = m_nWheelDirection;
  // The cast limits the assignment to the cStageSettings part, so members of a derived object are
  // left untouched.
  static_cast<cStageSettings&>(*this) = cStageSettings();
  m_nWheelDirection = wheel;
  // Re-derives the hit members from the default level 10 and gravity 0.4: b 10, b² 100, speed
  // factor 60, gravity per b² 0.004, speed per b 6, b×8 80, the same as the initializers.
  ApplyHitLevel(m_nHitLevel);
}

void cStageSettings::ApplyHitLevel(int level) {
  // Only levels of the list reach the arithmetic below, so b * 8 cannot overflow.
  level = std::clamp(level, kMinHitLevel, kMaxHitLevel);
  m_nHitLevel = level;
  // Levels 11..19 are levels 1..9 of the fixed speed limit 600.
  const bool scaled = level <= 10;
  const int b = scaled ? level : level - 10;
  m_nHitB = b;
  m_dHitB = b;
  m_dHitB2 = static_cast<double>(b) * b;
  m_dSpeedFactor = scaled ? b * 6.0 : 60.0;
  // Reads the current gravity, so this must run again after the gravity changes.
  m_dGravityPerB2 = m_dGravity / m_dHitB2;
  m_dSpeedPerB = m_dSpeedFactor / b;
  m_nHitB8 = b * 8;
}

std::string cStageSettings::ClampHitLevel() {
  const std::int32_t stored = m_nHitLevel;
  // Only m_nHitLevel changes; the derived members wait for ApplyHitLevel. For example, stored 25
  // becomes 19 and stored 0 becomes 1, each with a text naming both values.
  m_nHitLevel = std::clamp(stored, kMinHitLevel, kMaxHitLevel);
  if (m_nHitLevel == stored) return {};
  return "当たり判定レベル " + std::to_string(stored) + " は範囲外のため " + std::to_string(m_nHitLevel) +
         " にしました";
}

void cStageSettings::ClampScrollLimits() {
  // Limits can only be lowered, and the bound never drops below 0; a negative value stays. With
  // width 30, the minimum X is capped at 10 and the maximum X at 29; with width 10, the minimum X
  // is capped at 0.
  auto lower = [](std::int32_t& value, int bound) { value = std::min(value, std::max(bound, 0)); };
  lower(m_nScrollMinX, m_nWidth - kScreenColumns);
  lower(m_nScrollMaxX, m_nWidth - 1);
  lower(m_nScrollMinY, m_nHeight - kScreenRows);
  lower(m_nScrollMaxY, m_nHeight - 1);
}

void cStageSettings::UpgradeSettings(int version) {
  // Members missing from an older file are overwritten here, whatever they held before.
  if (version < 155) {
    // Before 155, the flying boxes take the ground boxes' sizes, and all chara box positions are
    // set to 0.
    m_nHeroCharaFlyW = m_nHeroCharaW;
    m_nHeroCharaFlyH = m_nHeroCharaH;
    m_nEnemyCharaFlyW = m_nEnemyCharaW;
    m_nEnemyCharaFlyH = m_nEnemyCharaH;
    m_nHeroCharaPos = m_nHeroCharaFlyPos = 0;
    m_nEnemyCharaPos = m_nEnemyCharaFlyPos = 0;
  }
  if (version < 166) m_bBgmLoop = 1;
  if (version < 183) m_bShowStatus = 1;
  if (version < 184) m_bClearNoWait = 0;
  if (version < 199) m_bKeepBgm = 0;
  if (version < 200) {
    // These pre-200 values differ in places from the new-stage initializers (enemy block height
    // 30, not 24; block box colour 5, not 0), so old files keep their own values.
    m_nHeroBlockW = 16;
    m_nHeroBlockH = 24;
    m_nHeroBlockFlyW = 16;
    m_nHeroBlockFlyH = 16;
    m_nHeroBlockPos = 1;
    m_nHeroBlockFlyPos = 0;
    m_nShowBlockBox = 0;
    m_nBlockBoxColor = 5;
    m_nEnemyBlockW = 16;
    m_nEnemyBlockH = 30;
    m_nEnemyBlockFlyW = 16;
    m_nEnemyBlockFlyH = 30;
    m_nEnemyBlockPos = 1;
    m_nEnemyBlockFlyPos = 1;
  }
  // The wheel direction is not stored, yet it is reset for files older than 208.
  if (version < 208) m_nWheelDirection = 0;
  if (version < 225) m_bShowReady = 0;
}

std::string HitLevelText(int level) {
  // Levels 11 and up print as level−10 with limit 600; lower levels print a limit of 60×level, so
  // level 7 gives 420.
  if (level >= 11) return "レベル" + std::to_string(level - 10) + " (速度制限=600)";
  return "レベル" + std::to_string(level) + " (速度制限=" + std::to_string(60 * level) + ")";
}

}  // namespace mn::stage
