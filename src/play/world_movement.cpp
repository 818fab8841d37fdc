// Movement commands become the character's running movement; each frame it gives its
// displacement. Facing changes and jumps.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "flow/command_types.h"
#include "play/world.h"

namespace mn::play {
namespace {

// The circle's offset from its centre at angle phi: counter-clockwise 0 above the
// centre, clockwise 0 below it, 90 left of it either way.
void CircleOffset(const cMovement& m, double phi, tSub& x, tSub& y) {
  // Each component is rounded to whole sub-units, and the Circle case takes the difference of
  // successive offsets as its step, so rounding never accumulates.
  const double r = static_cast<double>(m.m_nRadius), a = Radians(phi);
  x = Round(-r * std::sin(a));
  y = Round(m.m_nSense > 0 ? -r * std::cos(a) : r * std::cos(a));
}

}  // namespace

// Gives an angle in degrees for an entry of the direction table, with 0 and 180 as the
// facing-right and facing-left ways; entries 0, 1, 4 and 5 depend on the facing flags, and false
// means no direction this time.
bool cWorld::DirectionAngle(const cPlayChara& chara, int direction, double& angle) const {
  switch (direction) {
    case 0: angle = chara.m_bFacingRight ? 0 : 180; break;
    case 1: angle = chara.m_bFacingRight ? 180 : 0; break;
    case 2: angle = 180; break;
    case 3: angle = 0; break;
    case 4: angle = chara.m_bFacingDown ? 90 : 270; break;
    case 5: angle = chara.m_bFacingDown ? 270 : 90; break;
    case 6: angle = 270; break;
    case 7: angle = 90; break;
    case 8: angle = 225; break;
    case 9: angle = 135; break;
    case 10: angle = 315; break;
    case 11: angle = 45; break;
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
  return true;
}

// Builds the character's running movement from the command's move data and returns the frames the
// command lasts; a result of 0 leaves no movement.
int cWorld::StartMovement(int id, int flowIndex, const flow::cFlowCommand& command, int type) {
  cPlayChara& c = m_charas[static_cast<std::size_t>(id)];
  // Without move data the command only lasts its own time.
  const int time = CommandFrames(c, command);
  if (!command.m_pMove) return time;
  const flow::cEdMove& m = *command.m_pMove;
  // Each parameter is its base plus the clone number times its per-clone step; for example, speed
  // 10 with step 5 gives 20 for clone 2.
  const tSub k = c.m_nClone;
  const tSub s = Clamp(m.m_nSpeed + k * m.m_nSpeedClone, -200, 200);
  const tSub d = m.m_nDistance + k * m.m_nDistanceClone;
  // Only the size of the distance is kept here; its sign, from d, chooses m_nSign below.
  const tSub distance = Abs(d) * (m.m_nUnit == 1 ? kSub : kHblSub);
  cMovement mv;
  mv.m_nFlow = flowIndex;
  mv.m_nSetType = std::clamp<int>(m.m_nSetType, 0, 2);
  mv.m_bNoHorizontal = m.m_bNoHorizontal != 0;
  mv.m_bNoVertical = m.m_bNoVertical != 0;
  mv.m_bKeepFacing = m.m_bKeepFacing != 0;
  mv.m_bReverseOnTurn = m.m_bReverseOnTurn != 0;
  mv.m_bFacingRight = c.m_bFacingRight;
  // A circle never uses inertia, even when the data asks for it.
  mv.m_bInertia = m.m_bInertia != 0 && type != flow::kCmdCircle;
  mv.m_nMaxSpeed = Clamp(m.m_nMaxSpeed, 0, 200) * kSpeedSub;
  mv.m_dTurnFactor = std::clamp(m.m_dTurnFactor, 0.0, 9.9);
  mv.m_bAntiJitter = m.m_bAntiJitter != 0;
  mv.m_bKeepInScreen = type == flow::kCmdAvoidOffscreen;
  if (type == flow::kCmdCircle) {
    mv.m_eKind = eMoveKind::Circle;
    // Direction 1 is +1; 2 follows the facing (+1 when facing right); 3 is the opposite of the
    // facing; any other value is -1.
    int sense = m.m_nDir == 1 ? 1 : m.m_nDir == 2 ? (c.m_bFacingRight ? 1 : -1) : m.m_nDir == 3 ? (c.m_bFacingRight ? -1 : 1) : -1;
    double start = static_cast<double>(m.m_nAngle + k * m.m_nAngleClone);
    // For a circle, the distance fields hold the end angle.
    double end = static_cast<double>(m.m_nDistance + k * m.m_nDistanceClone);
    // Mirroring in X flips the sense and turns both angles by 180. Mirroring in Y only flips the
    // sense, so with both set the sense comes back and only the angles are turned.
    if (c.m_bPlacedRight && m.m_bMirrorX != 0) {
      sense = -sense;
      start += 180;
      end += 180;
    }
    if (c.m_bPlacedRight && m.m_bMirrorY != 0) sense = -sense;
    mv.m_nSense = sense;
    mv.m_dPhiStart = start;
    mv.m_dPhiEnd = end;
    mv.m_nRadius = std::max<tSub>(0, m.m_nExtraA + k * m.m_nExtraB) * kHblSub;
    if (mv.m_nSetType == 1) {
      // Set type 1 turns at |speed|/10 degrees a frame, at most 18. For example, 0 to 90 at speed
      // 45 gives an omega of 4.5 and 20 frames. An omega of 0 gives 0 frames, and the movement is
      // dropped below.
      mv.m_dOmega = std::abs(static_cast<double>(Clamp(m.m_nSpeed + k * m.m_nSpeedClone, -180, 180))) / 10.0;
      mv.m_nFrames = mv.m_dOmega == 0 ? 0 : static_cast<int>(std::ceil(std::abs(end - start) / mv.m_dOmega));
    } else {
      mv.m_nFrames = time;
    }
    // Starting the last offset at the start angle makes the first frame's step measure from there,
    // not from the centre.
    CircleOffset(mv, start, mv.m_nLastX, mv.m_nLastY);
  } else {
    // Its way: a direction, or a point.
    switch (type) {
      case flow::kCmdGroundTurn:
        mv.m_eKind = eMoveKind::GroundTurn;
        mv.m_dAngle = c.m_bFacingRight ? 0 : 180;
        break;
      case flow::kCmdCharge:
      case flow::kCmdHoming: {
        mv.m_eKind = type == flow::kCmdCharge ? eMoveKind::Charge : eMoveKind::Homing;
        // The aim is the target's centre plus this offset in cells and dots, turned into sub-units
        // and mirrored for a character placed right.
        tSub ox = (m.m_nTargetX * static_cast<tSub>(kCell) + m.m_nTargetXDot) * kSub;
        tSub oy = (m.m_nTargetY * static_cast<tSub>(kCell) + m.m_nTargetYDot) * kSub;
        if (c.m_bPlacedRight && m.m_bMirrorX != 0) ox = -ox;
        if (c.m_bPlacedRight && m.m_bMirrorY != 0) oy = -oy;
        mv.m_nPointX = ox;
        mv.m_nPointY = oy;
        const cPlayChara* target = Chara(TargetOf(c));
        // With no target, or the aim already reached, the movement stands still for its time.
        if (!target || (CentreX(*target) + ox == CentreX(c) && CentreY(*target) + oy == CentreY(c))) {
          mv.m_nStep = 0;  // nothing to aim at: it stands for its time
          mv.m_bArrived = true;
        } else {
          mv.m_dAngle = AngleOf(static_cast<double>(CentreX(*target) + ox - CentreX(c)),
                                static_cast<double>(CentreY(*target) + oy - CentreY(c)));
        }
        const tSub q = type == flow::kCmdHoming ? Clamp(m.m_nExtraA + k * m.m_nExtraB, 0, 10) : 0;
        // q from 1 to 10 limits turning to 36/q degrees a frame (q 4: 9 degrees). q 0 leaves the
        // limit at 0, which means unlimited.
        mv.m_dTurnLimit = q == 0 ? 0 : 36.0 / static_cast<double>(q);
        break;
      }
      default:
        if (m.m_nDirMode == 1 && type == flow::kCmdLine) {
          mv.m_eKind = eMoveKind::Point;
          tSub ox = (m.m_nTargetX * static_cast<tSub>(kCell) + m.m_nTargetXDot) * kSub;
          tSub oy = (m.m_nTargetY * static_cast<tSub>(kCell) + m.m_nTargetYDot) * kSub;
          // Target type 0 is measured from the start position, 1 from the current one and 3 from
          // the camera; other types have base 0. Only types 0 and 1 are mirrored.
          const bool relative = m.m_nTargetType == 0 || m.m_nTargetType == 1;
          if (relative && c.m_bPlacedRight && m.m_bMirrorX != 0) ox = -ox;
          if (relative && c.m_bPlacedRight && m.m_bMirrorY != 0) oy = -oy;
          tSub bx = 0, by = 0;
          if (m.m_nTargetType == 0) bx = c.m_nStartX, by = c.m_nStartY;
          else if (m.m_nTargetType == 1) bx = c.m_nX, by = c.m_nY;
          else if (m.m_nTargetType == 3) bx = m_nCameraX, by = m_nCameraY;
          mv.m_bUseX = m.m_bTargetX != 0;
          mv.m_bUseY = m.m_bTargetY != 0;
          // A point outside the stage is clamped into it.
          const tSub frame = c.Giant() * kCellSub;
          // X is clamped to both stage edges, leaving room for the frame. Y is only capped at the
          // bottom. An axis that is not used keeps the current position.
          mv.m_nPointX = mv.m_bUseX ? Clamp(bx + ox, 0, std::max<tSub>(0, m_stage.m_nWidth * kCellSub - frame)) : c.m_nX;
          mv.m_nPointY = mv.m_bUseY ? std::min(by + oy, m_stage.m_nHeight * kCellSub - frame) : c.m_nY;
          mv.m_bStopAtPoint = m.m_bStopAtTarget != 0;
        } else {
          mv.m_eKind = eMoveKind::Direction;
          const tSub a = m.m_nAngle + k * m.m_nAngleClone;
          // The rotation is negated for a mirrored character placed right.
          const double offset = static_cast<double>(m.m_bMirrorRotate != 0 && c.m_bPlacedRight ? -a : a);
          if (m.m_nDir == 12) {
            mv.m_bInputDirection = true;
            // For input direction only the offset is kept; it is added to the key angle each
            // frame.
            mv.m_dAngle = offset;
          } else if (DirectionAngle(c, m.m_nDir, mv.m_dAngle)) {
            mv.m_dAngle += offset;
          } else {
            // Leaves without touching m_move or the inertia.
            return 0;  // a direction outside the table: nothing, for no time
          }
        }
        break;
    }
    // How far, how fast and for how long, by "設定タイプ".
    const tSub toPoint = mv.m_eKind == eMoveKind::Point ? Length(mv.m_nPointX - c.m_nX, mv.m_nPointY - c.m_nY) : 0;
    // Type 0 moves at a speed for the time. Type 1 covers a distance in the time. Type 2 covers a
    // distance at a speed, taking ceil(distance/step) frames, capped. A Point move never reverses,
    // because its angle already aims at the point.
    switch (mv.m_nSetType) {
      case 0:
        mv.m_nFrames = time;
        mv.m_nStep = Abs(s) * kSpeedSub;
        if (s < 0 && mv.m_eKind != eMoveKind::Point) mv.m_nSign = -1;
        break;
      case 1:
        mv.m_nFrames = time;
        mv.m_nDistance = mv.m_eKind == eMoveKind::Point ? toPoint : distance;
        if (d < 0 && mv.m_eKind != eMoveKind::Point) mv.m_nSign = -1;
        break;
      default:
        mv.m_nStep = Abs(s) * kSpeedSub;
        mv.m_nDistance = mv.m_eKind == eMoveKind::Point ? toPoint : distance;
        mv.m_nFrames = s == 0 ? 0 : static_cast<int>(std::min<tSub>(CeilDiv(mv.m_nDistance, mv.m_nStep), 9999LL * kFramesPerTenth));
        // The movement reverses when exactly one of speed and distance is negative.
        if (((s < 0) != (d < 0)) && mv.m_eKind != eMoveKind::Point) mv.m_nSign = -1;
        break;
    }
    if (mv.m_bArrived) mv.m_nStep = 0, mv.m_nDistance = 0;
    // Under inertia the speed is an acceleration of a tenth of itself a frame.
    if (mv.m_bInertia) {
      // For type 1 the acceleration is distance/(10 × frames); for example, 1000 over 10 frames
      // gives 10.
      mv.m_nAccel = mv.m_nSetType == 1 ? (mv.m_nFrames > 0 ? mv.m_nDistance / (10 * mv.m_nFrames) : 0) : Abs(s) * 10;
      if (mv.m_bArrived) mv.m_nAccel = 0;
    }
  }
  // A movement without inertia leaves no coasting behind it.
  if (!mv.m_bInertia) c.m_nInertiaX = c.m_nInertiaY = 0;
  c.m_move = mv;
  // A movement of no frames is not kept, and the result is never negative.
  if (mv.m_nFrames <= 0) c.m_move.reset();
  return std::max(0, mv.m_nFrames);
}

// Gives this frame's displacement from the running movement, or from coasting when there is none.
// Each call uses up one frame of the movement, and the movement is dropped after its last frame.
void cWorld::OwnDisplacement(cPlayChara& c, tSub& dx, tSub& dy, bool& moved) {
  dx = dy = 0;
  moved = false;
  const bool walking = c.Flying() == 0;
  if (!c.m_move) {
    // Coasting: the inertial speed shrinks by "止まりやすさ" tenths of a speed unit a frame.
    const tSub size = Length(c.m_nInertiaX, c.m_nInertiaY);
    if (size > 0) {
      // The vector is scaled so that its size drops by ease × 10. For example, a size of 50 with
      // ease 2 gives 30, and each component is multiplied by 30/50.
      const tSub ease = std::max<tSub>(0, c.m_anStatus[kStatusStopEase]) * 10;
      const tSub next = std::max<tSub>(0, size - ease);
      c.m_nInertiaX = c.m_nInertiaX * next / size;
      c.m_nInertiaY = c.m_nInertiaY * next / size;
    }
    // Walking characters keep no vertical coasting.
    if (walking) c.m_nInertiaY = 0;
    dx = c.m_nInertiaX;
    dy = c.m_nInertiaY;
    moved = dx != 0 || dy != 0;
    return;
  }
  cMovement& mv = *c.m_move;
  // A movement whose flow is paused neither moves nor uses its time.
  if (mv.m_nFlow >= 0 && static_cast<std::size_t>(mv.m_nFlow) < c.m_runs.size() &&
      c.m_runs[static_cast<std::size_t>(mv.m_nFlow)].m_bPaused)
    return;
  // j is the 1-based number of this frame.
  const int j = mv.m_nDone + 1;
  // The way this frame's length takes: L(j) - L(j - 1).
  tSub length = 0;
  switch (mv.m_nSetType) {
    case 0: length = mv.m_nStep; break;
    // Cumulative integer division makes the frames add up to exactly the distance; 10 over 3
    // frames gives 3, 3, 4.
    case 1: length = mv.m_nFrames > 0 ? mv.m_nDistance * j / mv.m_nFrames - mv.m_nDistance * (j - 1) / mv.m_nFrames : 0; break;
    // The last frame is cut short at the distance; 10 at a step of 4 gives 4, 4, 2.
    default: length = std::min(j * mv.m_nStep, mv.m_nDistance) - std::min((j - 1) * mv.m_nStep, mv.m_nDistance); break;
  }
  double angle = mv.m_dAngle;
  bool go = true;
  tSub sx = 0, sy = 0;
  // Storing the new facing means the angle mirrors once for each turn, not every frame.
  if (mv.m_bReverseOnTurn && c.FixedDirection() && c.m_bFacingRight != mv.m_bFacingRight &&
      (mv.m_eKind == eMoveKind::Direction || mv.m_eKind == eMoveKind::Charge || mv.m_eKind == eMoveKind::GroundTurn)) {
    mv.m_dAngle = 180 - mv.m_dAngle;  // u mirrored horizontally
    angle = mv.m_dAngle;
    mv.m_bFacingRight = c.m_bFacingRight;
  }
  switch (mv.m_eKind) {
    case eMoveKind::Direction:
      if (mv.m_bInputDirection) {
        double input = 0;
        // With no arrow held, go is false: nothing moves, but the frame still counts.
        go = DirectionAngle(c, 12, input);
        angle = input + mv.m_dAngle;
      }
      break;
    case eMoveKind::Point: {
      // Past the point it goes on the same way; stopping there, it stays.
      if (mv.m_bArrived) {
        // Once arrived, the move goes on at its last angle unless it stops at the point.
        go = !mv.m_bStopAtPoint;
        break;
      }
      // Unused axes follow the current position, so only the used axis is steered.
      if (!mv.m_bUseX) mv.m_nPointX = c.m_nX;
      if (!mv.m_bUseY) mv.m_nPointY = c.m_nY;
      const tSub wx = mv.m_nPointX - c.m_nX, wy = mv.m_nPointY - c.m_nY;
      const tSub rest = Length(wx, wy);
      if (rest == 0) {
        mv.m_bArrived = true;
        go = false;
        break;
      }
      angle = mv.m_dAngle = AngleOf(static_cast<double>(wx), static_cast<double>(wy));
      // Without anti-jitter, sx and sy stay 0 on the arriving frame, so it stops short; with it,
      // the exact remainder is taken.
      if (rest <= length) {
        // Arrived: "ブレを防止" ends exactly on the point, otherwise it stops short of it.
        mv.m_bArrived = true;
        go = false;
        if (mv.m_bAntiJitter) {
          sx = wx;
          sy = wy;
        }
      }
      break;
    }
    case eMoveKind::Homing: {
      const cPlayChara* target = Chara(TargetOf(c));
      // With no target, it keeps going at its last angle unless it has arrived.
      if (!target || mv.m_bArrived) {
        if (mv.m_bArrived && !target) go = false;
        break;
      }
      const tSub wx = CentreX(*target) + mv.m_nPointX - CentreX(c), wy = CentreY(*target) + mv.m_nPointY - CentreY(c);
      // The snap does not set m_bArrived, so the next frame aims again.
      if (mv.m_bAntiJitter && Length(wx, wy) <= length) {
        sx = wx;
        sy = wy;
        go = false;
        break;
      }
      const double wanted = AngleOf(static_cast<double>(wx), static_cast<double>(wy));
      double turn = AngleDifference(mv.m_dAngle, wanted);
      if (mv.m_dTurnLimit > 0) turn = std::clamp(turn, -mv.m_dTurnLimit, mv.m_dTurnLimit);
      angle = mv.m_dAngle = mv.m_dAngle + turn;
      break;
    }
    case eMoveKind::Circle: {
      // Without omega the angle moves evenly from start to end over the frames. With omega it
      // steps from the start towards the end, and the last frame lands exactly on the end; for
      // example, j 3 at 4.5 gives 13.5.
      const double phi = mv.m_dOmega == 0
                             ? mv.m_dPhiStart + (mv.m_dPhiEnd - mv.m_dPhiStart) * j / std::max(1, mv.m_nFrames)
                             : (j >= mv.m_nFrames ? mv.m_dPhiEnd
                                                  : mv.m_dPhiStart + (mv.m_dPhiEnd >= mv.m_dPhiStart ? 1 : -1) * mv.m_dOmega * j);
      tSub ox = 0, oy = 0;
      CircleOffset(mv, phi, ox, oy);
      // The step is the change in offset, so the circle is drawn around wherever the character was
      // when it began.
      sx = ox - mv.m_nLastX;
      sy = oy - mv.m_nLastY;
      mv.m_nLastX = ox;
      mv.m_nLastY = oy;
      go = false;
      break;
    }
    default: break;
  }
  if (go && length != 0) AngleVector(angle, static_cast<double>(length * mv.m_nSign), sx, sy);
  if (mv.m_bNoHorizontal) sx = 0;
  if (mv.m_bNoVertical) sy = 0;
  if (mv.m_bInertia) {
    // The inertial velocity turns towards u by the acceleration, more against it.
    tSub ax = 0, ay = 0;
    if (go && mv.m_nAccel != 0) AngleVector(angle, static_cast<double>(mv.m_nAccel * mv.m_nSign), ax, ay);
    if (mv.m_bNoHorizontal) ax = 0;
    if (mv.m_bNoVertical) ay = 0;
    // An acceleration against the current velocity (a negative dot product) is scaled by the turn
    // factor, from 0 to 9.9.
    if (ax * c.m_nInertiaX + ay * c.m_nInertiaY < 0) {
      ax = Round(static_cast<double>(ax) * mv.m_dTurnFactor);
      ay = Round(static_cast<double>(ay) * mv.m_dTurnFactor);
    }
    c.m_nInertiaX += ax;
    c.m_nInertiaY += ay;
    if (walking) c.m_nInertiaY = 0;
    const tSub size = Length(c.m_nInertiaX, c.m_nInertiaY);
    // The velocity is scaled back to the maximum speed; a maximum of 0 stops it.
    if (size > mv.m_nMaxSpeed && size > 0) {
      c.m_nInertiaX = c.m_nInertiaX * mv.m_nMaxSpeed / size;
      c.m_nInertiaY = c.m_nInertiaY * mv.m_nMaxSpeed / size;
    }
    // Under inertia the frame's displacement is the velocity, not the length.
    sx = c.m_nInertiaX;
    sy = c.m_nInertiaY;
  }
  if (mv.m_bKeepInScreen) {
    // "画面外回避移動": shortened to stop at the screen's edges.
    const cBox frame = CharaBox(c, kBoxFrame);
    const cBox screen = ScreenBox();
    // The bounds are taken with 0, so a character already outside the screen cannot go further out
    // but may still come back in.
    sx = Clamp(sx, std::min<tSub>(0, screen.m_nLeft - frame.m_nLeft), std::max<tSub>(0, screen.m_nRight - frame.m_nRight));
    sy = Clamp(sy, std::min<tSub>(0, screen.m_nTop - frame.m_nTop), std::max<tSub>(0, screen.m_nBottom - frame.m_nBottom));
  }
  // The old auto-scroll rule: the scroll eats into a charge's or homing's speed.
  if (m_pSystem->m_bOldAutoScroll != 0 && (mv.m_eKind == eMoveKind::Charge || mv.m_eKind == eMoveKind::Homing)) {
    // The camera's own movement this frame is taken off.
    if (m_nScrollTypeX == 1) sx -= m_nCameraMovedX;
    if (m_nScrollTypeY == 1) sy -= m_nCameraMovedY;
  }
  dx = sx;
  dy = sy;
  moved = sx != 0 || sy != 0;
  // Moving sideways turns the character unless facing is kept or fixed.
  if (!mv.m_bKeepFacing && !c.FixedDirection() && sx != 0) c.m_bFacingRight = sx > 0;
  if (sy != 0) c.m_bFacingDown = sy > 0;
  mv.m_nDone = j;
  // After the last frame the movement is dropped.
  if (j >= mv.m_nFrames) c.m_move.reset();
}

// Change 0 faces left and 1 right; 2 faces towards the target and 3 away from it; 4 and 5 use the
// side of the last block touched.
void cWorld::Face(cPlayChara& chara, int change) {
  if (!chara.FixedDirection()) return;  // the command turns a character of fixed direction only
  switch (change) {
    case 0: chara.m_bFacingRight = false; break;
    case 1: chara.m_bFacingRight = true; break;
    case 2:
    case 3: {
      const cPlayChara* target = Chara(TargetOf(chara));
      if (!target) break;
      const tSub dx = CentreX(*target) - CentreX(chara);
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
  const double height = static_cast<double>(std::clamp(heightHbl, 0, 100)) * kHblSub;
  // The start speed is sqrt(2 × gravity × height), made negative, since a negative fall speed goes
  // up. The height is clamped to 0..100.
  chara.m_nFallSpeed = -Round(std::sqrt(2.0 * static_cast<double>(m_nGravity) * height));
  chara.m_bJumping = true;
  chara.m_bStanding = false;
  chara.m_nRiding = -1;
  chara.m_bJumpKeyed = false;
  // A jump started here is not keyed; Jump marks it keyed afterwards for type 1.
  chara.m_nJumpFlow = -1;
}

bool cWorld::Jump(int id, int flowIndex, const flow::cFlowCommand& command) {
  cPlayChara& c = m_charas[static_cast<std::size_t>(id)];
  // A jump is refused when not standing, when flying or while stopped; false tells the caller
  // nothing happened.
  if (!c.m_bStanding || c.Flying() != 0 || c.m_nStopFrames > 0) return false;
  // A block of "ジャンプ禁止" keeps its riders on the ground.
  if (c.m_nGroundSlot > 0) {
    const model::cEdBlock* block = m_blocks.Slot(c.m_nGroundSlot).m_pEntry.get();
    if (block && block->m_nAction == 2) return false;
  }
  const int type = command.Param(0);
  int height = command.Param(2);
  // Type 2 interpolates between Param(4) at the low speed and Param(2) at the high one. For
  // example, low 2, high 10, speed 6, 20 and 60 give 40.
  if (type == 2 && c.m_bHero) {
    // The height follows the horizontal speed of the last frame between the two speeds.
    const tSub v = c.m_nOwnSpeedX / kSpeedSub;
    const int high = command.Param(1), low = command.Param(3);
    if (v >= high) height = command.Param(2);
    else if (v <= low || high <= low) height = command.Param(4);
    else height = static_cast<int>(command.Param(4) + (command.Param(2) - command.Param(4)) * (v - low) / (high - low));
  }
  StartJump(c, height);
  // Type 1 records the flow that made the jump and marks the jump as keyed.
  if (type == 1 && c.m_bHero) {
    c.m_nJumpFlow = flowIndex;
    c.m_bJumpKeyed = true;
  }
  return true;
}

}  // namespace mn::play
