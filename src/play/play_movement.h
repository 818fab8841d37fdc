#pragma once
// The running movement of a character: what one of the movement commands gives it each
// frame it lasts. A character has at most one; a movement that starts ends the one
// before it.
#include <cstdint>

#include "play/play_math.h"

namespace mn::play {

enum class eMoveKind : std::uint8_t {
  Direction,   // along an angle ("直線移動" by direction, "画面外回避移動")
  Point,       // towards a point, re-aimed every frame ("直線移動" by a point)
  GroundTurn,  // "地上折り返し移動"
  Circle,      // "円移動"
  Charge,      // "突撃移動": aimed once
  Homing,      // "誘導移動": re-aimed every frame
};

struct cMovement {
  eMoveKind m_eKind = eMoveKind::Direction;
  int m_nFlow = -1;          // the flow that started it (-1: none)
  int m_nFrames = 0;         // N: the frames it lasts
  int m_nDone = 0;           // j: the frames done
  int m_nSetType = 0;        // "設定タイプ"
  tSub m_nStep = 0;          // |s| / 10 dots a frame, in sub-dots
  tSub m_nDistance = 0;      // |D| in sub-dots
  double m_dAngle = 0;       // u
  bool m_bInputDirection = false;  // "入力方向": u read every frame
  int m_nSign = 1;           // -1: the way is reversed
  bool m_bNoHorizontal = false, m_bNoVertical = false;
  bool m_bKeepFacing = false;
  bool m_bReverseOnTurn = false;
  bool m_bFacingRight = false;  // the facing u was last mirrored for
  bool m_bKeepInScreen = false;
  // Inertia: u accelerates the character's inertial velocity instead.
  bool m_bInertia = false;
  tSub m_nAccel = 0;         // sub-dots per frame per frame
  tSub m_nMaxSpeed = 0;      // sub-dots per frame
  double m_dTurnFactor = 1;
  // Towards a point (the point is where the position goes; for a charge or homing, an
  // offset from the target's centre that the user's centre aims at).
  tSub m_nPointX = 0, m_nPointY = 0;
  bool m_bUseX = true, m_bUseY = true;
  bool m_bStopAtPoint = true;
  bool m_bAntiJitter = false;
  bool m_bArrived = false;
  double m_dTurnLimit = 0;   // homing: most degrees a frame (0: none)
  // Circle.
  tSub m_nCentreX = 0, m_nCentreY = 0;
  double m_dPhiStart = 0, m_dPhiEnd = 0;
  double m_dOmega = 0;       // degrees a frame; 0 for "時間を指定"
  int m_nSense = 1;          // +1 counter-clockwise, -1 clockwise
  tSub m_nRadius = 0;
  tSub m_nLastX = 0, m_nLastY = 0;  // the circle offset of the last frame
};

}  // namespace mn::play
