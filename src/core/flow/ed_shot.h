/*
 * Declares the shot record shared by the shot, sword and summon commands. Its members are read and
 * written through the field-record base, in the order RegisterFields gives. The class defines no
 * Read of its own. Equality compares the registered fields through EqualFields. The initialisers
 * are the starting values of a new command.
 */
#pragma once
// Shot parameters of the shot, sword and the three summon commands.
#include <cstdint>

#include "record/field_record.h"

namespace mn::flow {

class cEdShot : public record::cFieldRecord {
 public:
  std::int8_t m_nCount = 0;
  std::int8_t m_nFormation = 0;
  // The three formation parameters are registered as a single entry.
  std::int16_t m_anFormParam[3] = {0, 0, 0};
  std::int8_t m_nShotDir = 0;
  std::int8_t m_bAimTarget = 0;
  std::int16_t m_nAngleOfs = 0;
  std::int16_t m_nAngleOfsClone = 0;
  // Members marked as stored from a given version are absent from older files, and the layout
  // skips them there.
  std::int8_t m_bRotateMirror = 1;  // stored from 158
  std::int16_t m_nSpread = 0;
  std::int8_t m_bPosByAngle = 0;
  std::int8_t m_nCloneCount = 0;
  std::int16_t m_nPosX = 0;
  std::int16_t m_nPosXClone = 0;
  std::int16_t m_nPosY = 0;
  std::int16_t m_nPosYClone = 0;
  std::int8_t m_bMirrorX = 1;
  std::int8_t m_bMirrorY = 0;
  std::int16_t m_nGraphic = 0;
  std::int8_t m_nZ = 0;
  std::int8_t m_bTransparent = 0;
  // These two start at 1 where most members start at 0.
  std::int8_t m_bSameForce = 1;
  std::int8_t m_nForce = 0;
  std::int8_t m_nReservedA = 0;
  std::int8_t m_nShotGiant = 1;
  std::int8_t m_nReservedB = 0;
  std::int8_t m_nShotKind = 0;  // shot move type, or the sword-type row of a sword
  std::int16_t m_anMoveParam[3] = {0, 0, 0};
  std::int8_t m_bSyncScroll = 0;  // stored from 211
  std::int16_t m_nShotSpeed = 0;
  std::int16_t m_nShotSpeedClone = 0;
  std::int8_t m_bAccel = 0;       // stored from 213
  std::int16_t m_nAccel = 0;      // stored from 213
  std::int16_t m_nAccelClone = 0; // stored from 213
  std::int16_t m_nRange = 0;
  std::int8_t m_bRange = 0;
  std::int16_t m_nRangeClone = 0;
  std::int8_t m_bKeepAtEnd = 0;
  std::int8_t m_bLifetime = 0;
  std::int16_t m_nLifetime = 0;
  std::int16_t m_nLifetimeClone = 0;
  std::int8_t m_bPassBlocks = 0;
  std::int8_t m_bPassChars = 0;
  std::int8_t m_bVanishOnShot = 0;
  std::int8_t m_nVanishValue = 0;
  // m_nPower is the only 32-bit member, so it has the widest range of any value here.
  std::int32_t m_nPower = 0;
  std::int16_t m_nReservedC = 0;
  std::int8_t m_nImpact = 0;
  std::int16_t m_nEffect = 0;
  std::int8_t m_nItemPalette = 0;
  std::int16_t m_nItemNo = 0;
  std::int8_t m_nBlockMode = 0;
  std::int8_t m_bFailIfHero = 0;
  std::int8_t m_bFailIfEnemy = 0;  // stored from 197
  std::int8_t m_nPalette = 0;
  std::int16_t m_nEntryNo = 0;
  std::int8_t m_nForceMode = 0;
  std::int8_t m_bZeroScore = 0;
  std::int8_t m_bReverseFacing = 0;

  // Changing the order of registration changes how every stored file is read.
  void RegisterFields(int version, record::cFieldRegistrar& r) override;

  // The comparison covers the members EqualFields compares, not a member-by-member check written
  // here.
  bool operator==(const cEdShot& other) const { return EqualFields(other); }
};

}  // namespace mn::flow
