// Movement commands become motions; facing changes and jumps.
#include <algorithm>
#include <cstdlib>

#include "flow/command_types.h"
#include "play/world.h"

namespace mn::play {
namespace {

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return b <= 0 ? 0 : (a + b - 1) / b; }

}  // namespace

bool cWorld::DirectionAngle(const cPlayChara& chara, int direction, int angleOffset, bool mirrorRotate,
                            int& angle) const {
  const int front = chara.m_bFacingRight ? 0 : 180;
  // "前Y" is upwards for a character facing left and downwards for one facing right.
  const int frontY = chara.m_bFacingRight ? 270 : 90;
  switch (direction) {
    case 0: angle = front; break;
    case 1: angle = front + 180; break;
    case 2: angle = 180; break;
    case 3: angle = 0; break;
    case 4: angle = frontY; break;
    case 5: angle = frontY + 180; break;
    case 6: angle = 90; break;
    case 7: angle = 270; break;
    case 8: angle = 135; break;
    case 9: angle = 225; break;
    case 10: angle = 45; break;
    case 11: angle = 315; break;
    case 12: {
      // "入力方向": the arrow keys held; none held, no direction.
      int dx = 0, dy = 0;
      m_keys.ArrowDirection(dx, dy);
      if (dx == 0 && dy == 0) return false;
      angle = AngleOf(dx, dy);
      break;
    }
    default: return false;
  }
  angle += mirrorRotate ? -angleOffset : angleOffset;
  return true;
}

int cWorld::StartMotion(int id, int flowIndex, const flow::cFlowCommand& command, int type) {
  cPlayChara& c = m_charas[static_cast<std::size_t>(id)];
  const int time = CommandFrames(c, command);
  if (type == flow::kCmdStopMove) {
    c.m_nStopFrames = std::max(c.m_nStopFrames, time);
    return time;
  }
  if (!command.m_pMove) return time;
  const flow::cEdMove& m = *command.m_pMove;
  const int k = c.m_nClone;
  const long long limit = m_nSpeedLimit;
  const long long speedUnits = std::clamp<long long>(m.m_nSpeed + static_cast<long long>(m.m_nSpeedClone) * k, -limit, limit);
  long long distance = (m.m_nDistance + static_cast<long long>(m.m_nDistanceClone) * k) * (m.m_nUnit == 1 ? kSub : kHblSub);
  cMotion motion;
  motion.m_nFlow = flowIndex;
  motion.m_bNoHorizontal = m.m_bNoHorizontal != 0;
  motion.m_bNoVertical = m.m_bNoVertical != 0;
  motion.m_bKeepFacing = m.m_bKeepFacing != 0;
  motion.m_bReverseOnTurn = m.m_bReverseOnTurn != 0;
  motion.m_bFacingRightAtStart = c.m_bFacingRight;
  motion.m_bAntiJitter = m.m_bAntiJitter != 0;
  motion.m_bInertia = m.m_bInertia != 0 && type != flow::kCmdCircle;
  motion.m_nMaxSpeed = std::clamp<int>(m.m_nMaxSpeed, 0, m_nSpeedLimit) * kSpeedSub;
  motion.m_nTurnFactor10 = Clamp(static_cast<long long>(m.m_dTurnFactor * 10 + 0.5), 0, 99);
  // The speed (sub-dots per frame) and the frames, by "設定タイプ".
  long long speed = speedUnits * kSpeedSub;
  int frames = time;
  if (type == flow::kCmdCircle) {
    // "円移動": from the start angle to the end angle, in the time or at the speed
    // (1/10 degree a frame per unit of speed).
    const long long start = m.m_nAngle + static_cast<long long>(m.m_nAngleClone) * k;
    const long long end = m.m_nDistance + static_cast<long long>(m.m_nDistanceClone) * k;
    long long step100 = 0;
    if (m.m_nSetType == 1) {
      step100 = std::clamp<long long>(m.m_nSpeed + static_cast<long long>(m.m_nSpeedClone) * k, -limit, limit) * 10;
      if ((end - start) * step100 < 0) step100 = -step100;
      frames = step100 == 0 ? 0 : static_cast<int>(std::min<long long>(CeilDiv(std::llabs(end - start) * 100, std::llabs(step100)), 9999LL * kFramesPerTenth));
    } else {
      frames = std::max(1, time);
      step100 = (end - start) * 100 / frames;
    }
    int sense = 1;  // counter-clockwise on the screen
    switch (m.m_nDir) {
      case 0: sense = -1; break;
      case 2: sense = c.m_bFacingRight ? 1 : -1; break;
      case 3: sense = c.m_bFacingRight ? -1 : 1; break;
      default: break;
    }
    long long startAngle = start;
    if (c.m_bPlacedRight && m.m_bMirrorX != 0) {
      sense = -sense;
      startAngle += 180;
    }
    if (c.m_bPlacedRight && m.m_bMirrorY != 0) sense = -sense;
    motion.m_eKind = eMotionKind::Circle;
    motion.m_nSense = sense;
    // Angle 0 is below the centre for a clockwise turn and above it otherwise.
    motion.m_nZeroAngle = sense < 0 ? 270 : 90;
    motion.m_nRadius = Clamp((m.m_nExtraA + static_cast<long long>(m.m_nExtraB) * k) * kHblSub, 0, 64LL * kHblSub);
    motion.m_nAngle100 = static_cast<int>(startAngle * 100 % 36000);
    motion.m_nAngleStep100 = static_cast<int>(step100);
    AngleVector(motion.m_nZeroAngle + sense * motion.m_nAngle100 / 100, motion.m_nRadius, motion.m_nLastX, motion.m_nLastY);
    motion.m_nFramesLeft = frames;
    c.m_motions.push_back(motion);
    return frames;
  }
  // The way: an angle, or a point to reach.
  int angle = 0;
  bool toPoint = false;
  std::int64_t pointX = c.m_nX, pointY = c.m_nY;
  if ((type == flow::kCmdLine || type == flow::kCmdAvoidOffscreen) && m.m_nDirMode == 0) {
    const int offset = m.m_nAngle + m.m_nAngleClone * k;
    if (!DirectionAngle(c, m.m_nDir, offset, m.m_bMirrorRotate != 0 && c.m_bPlacedRight, angle)) return time;
  } else if (type == flow::kCmdGroundTurn) {
    angle = c.m_bFacingRight ? 0 : 180;
  } else if (type == flow::kCmdLine || type == flow::kCmdAvoidOffscreen) {
    toPoint = true;
    int ox = (m.m_nTargetX * kCell + m.m_nTargetXDot) * kSub;
    int oy = (m.m_nTargetY * kCell + m.m_nTargetYDot) * kSub;
    if (c.m_bPlacedRight && m.m_bMirrorX != 0) ox = -ox;
    if (c.m_bPlacedRight && m.m_bMirrorY != 0) oy = -oy;
    std::int64_t baseX = 0, baseY = 0;
    switch (m.m_nTargetType) {
      case 0: baseX = c.m_nStartX; baseY = c.m_nStartY; break;
      case 1: baseX = c.m_nX; baseY = c.m_nY; break;
      case 3: baseX = m_nCameraX; baseY = m_nCameraY; break;
      default: break;
    }
    if (m.m_bTargetX != 0) pointX = baseX + ox;
    if (m.m_bTargetY != 0) pointY = baseY + oy;
  } else {
    // "突撃移動" and "誘導移動": the target's place and the offset.
    const int target = TargetOf(c);
    if (target < 0) return time;
    const cPlayChara& t = m_charas[static_cast<std::size_t>(target)];
    int ox = (m.m_nTargetX * kCell + m.m_nTargetXDot) * kSub;
    int oy = (m.m_nTargetY * kCell + m.m_nTargetYDot) * kSub;
    if (c.m_bPlacedRight && m.m_bMirrorX != 0) ox = -ox;
    if (c.m_bPlacedRight && m.m_bMirrorY != 0) oy = -oy;
    pointX = t.m_nX + ox;
    pointY = t.m_nY + oy;
    motion.m_nPointX = ox;
    motion.m_nPointY = oy;
    angle = AngleOf(pointX - c.m_nX, pointY - c.m_nY);
    if (type == flow::kCmdHoming) {
      motion.m_eKind = eMotionKind::Homing;
      const long long poorness = std::clamp<long long>(m.m_nExtraA + static_cast<long long>(m.m_nExtraB) * k, 0, 10);
      motion.m_nReaimEvery = static_cast<int>(1 + poorness * 3);
    }
  }
  if (toPoint) {
    const std::int64_t way = Length(pointX - c.m_nX, pointY - c.m_nY);
    angle = AngleOf(pointX - c.m_nX, pointY - c.m_nY);
    motion.m_eKind = eMotionKind::ToPoint;
    motion.m_nPointX = static_cast<int>(pointX);
    motion.m_nPointY = static_cast<int>(pointY);
    motion.m_bStopAtPoint = m.m_bStopAtTarget != 0;
    speed = std::llabs(speed);
    if (m.m_nSetType == 1) {
      frames = std::max(1, time);
      speed = CeilDiv(way, frames);
    } else if (m.m_nSetType == 2) {
      frames = speed == 0 ? 0 : static_cast<int>(std::min<std::int64_t>(CeilDiv(way, std::llabs(speed)), 9999LL * kFramesPerTenth));
      motion.m_bStopAtPoint = true;
    }
  } else if (m.m_nSetType == 1) {
    frames = std::max(1, time);
    if (distance < 0) {
      distance = -distance;
      angle += 180;
    }
    speed = CeilDiv(distance, frames) * (speedUnits < 0 ? -1 : 1);
    motion.m_nDistanceLeft = distance;
  } else if (m.m_nSetType == 2) {
    if (speed == 0) return 0;
    frames = static_cast<int>(std::min<std::int64_t>(CeilDiv(std::llabs(distance), std::llabs(speed)), 9999LL * kFramesPerTenth));
    motion.m_nDistanceLeft = std::llabs(distance);
  }
  motion.m_nSpeed = static_cast<int>(std::clamp<long long>(speed, -limit * kSpeedSub, limit * kSpeedSub));
  if (motion.m_eKind != eMotionKind::ToPoint && motion.m_eKind != eMotionKind::Homing)
    motion.m_eKind = type == flow::kCmdGroundTurn ? eMotionKind::GroundTurn : eMotionKind::Line;
  motion.m_bKeepInScreen = type == flow::kCmdAvoidOffscreen;
  // Under inertia the speed is an acceleration of one sub-dot a frame per unit.
  AngleVector(angle, motion.m_bInertia ? static_cast<int>(speedUnits) : motion.m_nSpeed, motion.m_nStepX, motion.m_nStepY);
  if (motion.m_eKind == eMotionKind::GroundTurn) motion.m_nStepY = 0;
  motion.m_nFramesLeft = frames;
  c.m_motions.push_back(motion);
  return frames;
}

void cWorld::Face(cPlayChara& chara, int change) {
  if (!chara.FixedDirection()) return;  // the command acts on a character of fixed direction only
  switch (change) {
    case 0: chara.m_bFacingRight = false; break;
    case 1: chara.m_bFacingRight = true; break;
    case 2:
    case 3: {
      const int target = TargetOf(chara);
      if (target < 0 || target == chara.m_nId) break;
      const int dx = CentreX(m_charas[static_cast<std::size_t>(target)]) - CentreX(chara);
      if (dx != 0) chara.m_bFacingRight = (dx > 0) == (change == 2);
      break;
    }
    case 4:
    case 5:
      if (chara.m_nLastBlockSide != 0) chara.m_bFacingRight = (chara.m_nLastBlockSide > 0) == (change == 4);
      break;
    default: break;
  }
}

void cWorld::StartJump(cPlayChara& chara, int heightHbl) {
  // The least speed whose rise, frame by frame under gravity, reaches the height.
  const std::int64_t height = static_cast<std::int64_t>(std::clamp(heightHbl, 0, 100)) * kHblSub;
  const std::int64_t g = m_nGravity;
  std::int64_t speed = ISqrt(2 * g * height);
  auto rise = [g](std::int64_t v) {
    const std::int64_t n = v / g;
    return n * v - g * n * (n + 1) / 2;
  };
  while (rise(speed) < height) ++speed;
  chara.m_nFallSpeed = -static_cast<int>(speed);
  chara.m_bJumping = true;
  chara.m_bOnGround = false;
  chara.m_nRiding = -1;
  chara.m_bJumpKeyed = false;
  chara.m_nJumpFlow = -1;
}

bool cWorld::Jump(int id, int flowIndex, const flow::cFlowCommand& command) {
  cPlayChara& c = m_charas[static_cast<std::size_t>(id)];
  if (!c.m_bOnGround || c.Flying() != 0 || c.m_nStopFrames > 0) return false;
  // A block of "ジャンプ禁止" keeps its riders on the ground.
  if (c.m_nGroundSlot > 0) {
    const model::cEdBlock* block = m_blocks.Slot(c.m_nGroundSlot).m_pEntry.get();
    if (block && block->m_nAction == 2) return false;
  }
  const int type = command.Param(0);
  int height = command.Param(2);
  if (type == 2 && c.m_bHero) {
    // The height follows the inertia's speed between the two given speeds.
    const int speed = std::abs(c.m_nInertiaX) / kSpeedSub;
    const int high = command.Param(1), low = command.Param(3);
    if (speed >= high) height = command.Param(2);
    else if (speed <= low || high <= low) height = command.Param(4);
    else height = command.Param(4) + (command.Param(2) - command.Param(4)) * (speed - low) / (high - low);
  }
  StartJump(c, height);
  if (type == 1 && c.m_bHero) {
    c.m_nJumpFlow = flowIndex;
    c.m_bJumpKeyed = true;
  }
  return true;
}

}  // namespace mn::play
