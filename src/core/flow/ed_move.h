#pragma once
// Movement parameters of the movement commands and the warp.
#include <cstdint>

#include "record/field_record.h"

namespace mn::flow {

class cEdMove : public record::cFieldRecord {
 public:
  std::int8_t m_nDirMode = 0;
  std::int8_t m_nDir = 0;
  std::int16_t m_nAngle = 0;
  std::int16_t m_nAngleClone = 0;
  std::int8_t m_bMirrorRotate = 1;  // stored from 158
  std::int8_t m_bTargetX = 1;
  std::int8_t m_bTargetY = 1;
  std::int16_t m_nTargetX = 0;
  std::int16_t m_nTargetY = 0;
  std::int16_t m_nTargetXDot = 0;
  std::int16_t m_nTargetYDot = 0;
  std::int8_t m_nTargetType = 0;
  std::int8_t m_bStopAtTarget = 1;
  std::int8_t m_bNoHorizontal = 0;
  std::int8_t m_bNoVertical = 0;
  std::int8_t m_bMirrorX = 1;
  std::int8_t m_bMirrorY = 0;
  std::int8_t m_bReverseOnTurn = 1;
  std::int8_t m_bAntiJitter = 0;
  std::int8_t m_bKeepFacing = 0;  // stored from 162
  std::int8_t m_nSetType = 0;
  std::int16_t m_nSpeed = 10;
  std::int16_t m_nSpeedClone = 0;
  std::int16_t m_nDistance = 0;
  std::int16_t m_nDistanceClone = 0;
  std::int8_t m_nUnit = 0;  // stored from 159
  std::int16_t m_nExtraA = 0;
  std::int16_t m_nExtraB = 0;
  std::int8_t m_bInertia = 0;
  std::int16_t m_nMaxSpeed = 0;
  double m_dTurnFactor = 1.0;
  std::int8_t m_bNoMoveAnime = 0;  // stored from 162

  void RegisterFields(int version, record::cFieldRegistrar& r) override;
  void Read(record::cByteReader& in) override;

  // Distance in dots (distance x 16 when the unit is hbl) over speed: what the editors
  // show as the ratio line and check on OK when speed and distance are given.
  double DistanceSpeedRatio() const;
  // The editor's refusal (kRatioRefused): with set type 2 ("速度と距離を指定") the
  // ratio must be at most -0.1 or at least 0.1.
  bool RatioAccepted() const;

  bool operator==(const cEdMove& other) const { return EqualFields(other); }
};

}  // namespace mn::flow
