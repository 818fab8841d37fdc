/*
 * Handles the movement record of the movement and warp commands. RegisterFields lists the members
 * in stored order and skips those that files before 158, 159 and 162 don't store. Read then sets
 * those skipped members to the values the old game program behaved with. DistanceSpeedRatio and
 * RatioAccepted together give the editor's ratio line and its OK check.
 */
#include "flow/ed_move.h"

namespace mn::flow {

void cEdMove::RegisterFields(int version, record::cFieldRegistrar& r) {
  r.Add(m_nDirMode, "m_nDirMode");
  r.Add(m_nDir, "m_nDir");
  r.Add(m_nAngle, "m_nAngle");
  r.Add(m_nAngleClone, "m_nAngleClone");
  if (version >= 158) r.Add(m_bMirrorRotate, "m_bMirrorRotate");
  r.Add(m_bTargetX, "m_bTargetX");
  r.Add(m_bTargetY, "m_bTargetY");
  r.Add(m_nTargetX, "m_nTargetX");
  r.Add(m_nTargetY, "m_nTargetY");
  r.Add(m_nTargetXDot, "m_nTargetXDot");
  r.Add(m_nTargetYDot, "m_nTargetYDot");
  r.Add(m_nTargetType, "m_nTargetType");
  r.Add(m_bStopAtTarget, "m_bStopAtTarget");
  r.Add(m_bNoHorizontal, "m_bNoHorizontal");
  r.Add(m_bNoVertical, "m_bNoVertical");
  r.Add(m_bMirrorX, "m_bMirrorX");
  r.Add(m_bMirrorY, "m_bMirrorY");
  r.Add(m_bReverseOnTurn, "m_bReverseOnTurn");
  r.Add(m_bAntiJitter, "m_bAntiJitter");
  if (version >= 162) r.Add(m_bKeepFacing, "m_bKeepFacing");
  r.Add(m_nSetType, "m_nSetType");
  r.Add(m_nSpeed, "m_nSpeed");
  r.Add(m_nSpeedClone, "m_nSpeedClone");
  r.Add(m_nDistance, "m_nDistance");
  r.Add(m_nDistanceClone, "m_nDistanceClone");
  if (version >= 159) r.Add(m_nUnit, "m_nUnit");
  r.Add(m_nExtraA, "m_nExtraA");
  r.Add(m_nExtraB, "m_nExtraB");
  r.Add(m_bInertia, "m_bInertia");
  r.Add(m_nMaxSpeed, "m_nMaxSpeed");
  r.Add(m_dTurnFactor, "m_dTurnFactor");
  if (version >= 162) r.Add(m_bNoMoveAnime, "m_bNoMoveAnime");
}

void cEdMove::Read(record::cByteReader& in) {
  ReadFields(in);
  const int version = in.Version();
  // Members an old file does not store take the value the old game program behaved
  // with, not the new defaults.
  if (version < 158) m_bMirrorRotate = 0;
  // Unit 0 means distance is counted in hbl, which DistanceSpeedRatio multiplies by 16.
  if (version < 159) m_nUnit = 0;
  if (version < 162) {
    m_bKeepFacing = 0;
    m_bNoMoveAnime = 0;
  }
}

// Speed 0 returns 0.0 rather than dividing. For example, distance 3 hbl at speed 10 gives 48 / 10
// = 4.8, and with unit 1 (dots) it gives 0.3.
double cEdMove::DistanceSpeedRatio() const {
  if (m_nSpeed == 0) return 0.0;
  const double dots = m_nUnit == 1 ? m_nDistance : m_nDistance * 16.0;
  return dots / m_nSpeed;
}

bool cEdMove::RatioAccepted() const {
  // Only set type 2 is checked. A ratio strictly between -0.1 and 0.1 is refused, which includes
  // the 0.0 from speed 0. For example, 1 dot at speed 20 gives 0.05 and is refused.
  if (m_nSetType != 2) return true;
  const double ratio = DistanceSpeedRatio();
  return ratio <= -0.1 || ratio >= 0.1;
}

}  // namespace mn::flow
