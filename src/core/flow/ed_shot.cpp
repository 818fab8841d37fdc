/*
 * Lists the shot record's members in stored byte order, for the shot, sword and summon commands.
 * Members added at versions 158, 197, 211 and 213 are listed only for files of that version or
 * later, each at its own place in the layout. The order of the Add calls is the file format, so a
 * member may be moved or added only behind a version check.
 */
#include "flow/ed_shot.h"

namespace mn::flow {

void cEdShot::RegisterFields(int version, record::cFieldRegistrar& r) {
  r.Add(m_nCount, "m_nCount");
  r.Add(m_nFormation, "m_nFormation");
  // Each array is registered as one entry covering its three int16 values.
  r.Add(m_anFormParam, "m_anFormParam");
  r.Add(m_nShotDir, "m_nShotDir");
  r.Add(m_bAimTarget, "m_bAimTarget");
  r.Add(m_nAngleOfs, "m_nAngleOfs");
  r.Add(m_nAngleOfsClone, "m_nAngleOfsClone");
  // m_bRotateMirror sits between the angle-offset clone and the spread, not at the end.
  if (version >= 158) r.Add(m_bRotateMirror, "m_bRotateMirror");
  r.Add(m_nSpread, "m_nSpread");
  r.Add(m_bPosByAngle, "m_bPosByAngle");
  r.Add(m_nCloneCount, "m_nCloneCount");
  r.Add(m_nPosX, "m_nPosX");
  r.Add(m_nPosXClone, "m_nPosXClone");
  r.Add(m_nPosY, "m_nPosY");
  r.Add(m_nPosYClone, "m_nPosYClone");
  r.Add(m_bMirrorX, "m_bMirrorX");
  r.Add(m_bMirrorY, "m_bMirrorY");
  r.Add(m_nGraphic, "m_nGraphic");
  r.Add(m_nZ, "m_nZ");
  r.Add(m_bTransparent, "m_bTransparent");
  r.Add(m_bSameForce, "m_bSameForce");
  r.Add(m_nForce, "m_nForce");
  r.Add(m_nReservedA, "m_nReservedA");
  r.Add(m_nShotGiant, "m_nShotGiant");
  r.Add(m_nReservedB, "m_nReservedB");
  r.Add(m_nShotKind, "m_nShotKind");
  r.Add(m_anMoveParam, "m_anMoveParam");
  // m_bSyncScroll comes before the shot speed in the layout.
  if (version >= 211) r.Add(m_bSyncScroll, "m_bSyncScroll");
  r.Add(m_nShotSpeed, "m_nShotSpeed");
  r.Add(m_nShotSpeedClone, "m_nShotSpeedClone");
  // The three acceleration members come as one block, between the speed clone and the range.
  if (version >= 213) {
    r.Add(m_bAccel, "m_bAccel");
    r.Add(m_nAccel, "m_nAccel");
    r.Add(m_nAccelClone, "m_nAccelClone");
  }
  // The range value comes before its flag, while for the lifetime the flag comes first. Both
  // orders must be kept.
  r.Add(m_nRange, "m_nRange");
  r.Add(m_bRange, "m_bRange");
  r.Add(m_nRangeClone, "m_nRangeClone");
  r.Add(m_bKeepAtEnd, "m_bKeepAtEnd");
  r.Add(m_bLifetime, "m_bLifetime");
  r.Add(m_nLifetime, "m_nLifetime");
  r.Add(m_nLifetimeClone, "m_nLifetimeClone");
  r.Add(m_bPassBlocks, "m_bPassBlocks");
  r.Add(m_bPassChars, "m_bPassChars");
  r.Add(m_bVanishOnShot, "m_bVanishOnShot");
  r.Add(m_nVanishValue, "m_nVanishValue");
  r.Add(m_nPower, "m_nPower");
  r.Add(m_nReservedC, "m_nReservedC");
  r.Add(m_nImpact, "m_nImpact");
  r.Add(m_nEffect, "m_nEffect");
  r.Add(m_nItemPalette, "m_nItemPalette");
  r.Add(m_nItemNo, "m_nItemNo");
  r.Add(m_nBlockMode, "m_nBlockMode");
  r.Add(m_bFailIfHero, "m_bFailIfHero");
  // m_bFailIfEnemy directly follows m_bFailIfHero from version 197 on.
  if (version >= 197) r.Add(m_bFailIfEnemy, "m_bFailIfEnemy");
  r.Add(m_nPalette, "m_nPalette");
  r.Add(m_nEntryNo, "m_nEntryNo");
  r.Add(m_nForceMode, "m_nForceMode");
  r.Add(m_bZeroScore, "m_bZeroScore");
  r.Add(m_bReverseFacing, "m_bReverseFacing");
}

}  // namespace mn::flow
