#pragma once
// One movement a command gave a character: each frame it adds its step to the
// character's motion, until its frames or its distance run out.
#include <cstdint>

namespace mn::play {

enum class eMotionKind : std::uint8_t {
  Line,        // a fixed step each frame ("直線移動", "突撃移動", "画面外回避移動")
  ToPoint,     // towards a point, stopping there or passing it
  GroundTurn,  // "地上折り返し移動": forward, turning at walls and edges
  Circle,      // "円移動"
  Homing,      // "誘導移動": aimed at the target again every few frames
  Stop,        // "移動の無効化"
};

struct cMotion {
  eMotionKind m_eKind = eMotionKind::Line;
  int m_nFlow = -1;        // the flow that runs it (-1: none)
  int m_nFramesLeft = 0;   // < 0: until the distance runs out
  std::int64_t m_nDistanceLeft = -1;  // sub-dots; < 0: no distance limit
  int m_nStepX = 0, m_nStepY = 0;     // sub-dots per frame (Line, GroundTurn)
  int m_nSpeed = 0;        // sub-dots per frame along the way (ToPoint, Homing)
  int m_nPointX = 0, m_nPointY = 0;   // the point (ToPoint), an offset from the target (Homing)
  bool m_bStopAtPoint = true;
  bool m_bAntiJitter = false;
  bool m_bNoHorizontal = false, m_bNoVertical = false;
  bool m_bKeepFacing = false;
  bool m_bReverseOnTurn = false;
  bool m_bFacingRightAtStart = false;
  bool m_bKeepInScreen = false;       // "画面外回避移動"
  // Inertia: the step is an acceleration, the speed kept by the character.
  bool m_bInertia = false;
  int m_nMaxSpeed = 0;     // sub-dots per frame
  int m_nTurnFactor10 = 10;  // "方向転換時の速度修正" x 10
  // Circle.
  int m_nCentreX = 0, m_nCentreY = 0;  // sub-dots, from the character's start position
  int m_nAngle100 = 0;     // the angle now, 1/100 degree
  int m_nAngleStep100 = 0; // per frame
  int m_nRadius = 0;       // sub-dots
  int m_nSense = 1;        // +1 counter-clockwise on the screen, -1 clockwise
  int m_nZeroAngle = 270;  // the screen angle of angle 0
  int m_nLastX = 0, m_nLastY = 0;     // the circle point of the last frame
  // Homing.
  int m_nReaimEvery = 1;
  int m_nReaimIn = 0;
  bool m_bReached = false;
};

}  // namespace mn::play
