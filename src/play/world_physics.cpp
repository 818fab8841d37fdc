// Moving characters: their motions, inertia, gravity, knockback, the block they stand
// on, and the sweep against blocks and characters that act as blocks. A move is
// checked cell by cell along its whole way, so nothing passes through a block however
// fast it goes.
#include <algorithm>
#include <cstdlib>

#include "play/world.h"

namespace mn::play {
namespace {

constexpr int kSoundBlockJump = 10;

// Block actions.
constexpr int kActionJump = 1, kActionSpeed = 3, kActionLeft = 4, kActionRight = 5;

}  // namespace

void cWorld::MoveCharas() {
  // Characters that act as blocks move first, so their riders move with them.
  for (cPlayChara& c : m_charas) c.m_nMovedX = c.m_nMovedY = 0;
  for (const int id : m_blockCharas) {
    cPlayChara& c = m_charas[static_cast<std::size_t>(id)];
    if (c.Present() && c.m_bActive) MoveChara(c);
  }
  for (cPlayChara& c : m_charas)
    if (c.Present() && c.m_bActive && !c.m_bActsAsBlock) MoveChara(c);
}

void cWorld::StepMotions(cPlayChara& c, std::int64_t& dx, std::int64_t& dy) {
  bool pushedX = false, pushedY = false;
  int wish = 0;  // the way it moves by its commands: -1 left, +1 right
  for (cMotion& m : c.m_motions) {
    std::int64_t sx = 0, sy = 0;
    switch (m.m_eKind) {
      case eMotionKind::Line:
      case eMotionKind::GroundTurn:
        // "実行途中でキャラの向きが変わったら、速度を反転" (a character of fixed direction).
        if (m.m_bReverseOnTurn && c.FixedDirection() && c.m_bFacingRight != m.m_bFacingRightAtStart) {
          m.m_nStepX = -m.m_nStepX;
          m.m_bFacingRightAtStart = c.m_bFacingRight;
        }
        sx = m.m_nStepX;
        sy = m.m_nStepY;
        break;
      case eMotionKind::ToPoint:
      case eMotionKind::Homing: {
        if (m.m_eKind == eMotionKind::Homing && m.m_nReaimIn-- <= 0) {
          m.m_nReaimIn = m.m_nReaimEvery - 1;
          const int target = TargetOf(c);
          if (target >= 0 && target != c.m_nId) {
            const cPlayChara& t = m_charas[static_cast<std::size_t>(target)];
            AngleVector(AngleOf(std::int64_t{t.m_nX} + m.m_nPointX - c.m_nX, std::int64_t{t.m_nY} + m.m_nPointY - c.m_nY),
                        std::abs(m.m_nSpeed), m.m_nStepX, m.m_nStepY);
            if (m.m_bAntiJitter) {
              const std::int64_t way = Length(std::int64_t{t.m_nX} + m.m_nPointX - c.m_nX, std::int64_t{t.m_nY} + m.m_nPointY - c.m_nY);
              if (way <= std::abs(m.m_nSpeed)) {
                m.m_nStepX = static_cast<int>(std::int64_t{t.m_nX} + m.m_nPointX - c.m_nX);
                m.m_nStepY = static_cast<int>(std::int64_t{t.m_nY} + m.m_nPointY - c.m_nY);
              }
            }
          }
        }
        if (m.m_eKind == eMotionKind::ToPoint) {
          const std::int64_t wx = std::int64_t{m.m_nPointX} - c.m_nX, wy = std::int64_t{m.m_nPointY} - c.m_nY;
          const std::int64_t way = Length(wx, wy);
          if (m.m_bStopAtPoint) {
            if (way <= m.m_nSpeed) {
              sx = wx;  // arrives and stays
              sy = wy;
            } else {
              int ax = 0, ay = 0;
              AngleVector(AngleOf(wx, wy), m.m_nSpeed, ax, ay);
              sx = ax;
              sy = ay;
            }
            break;
          }
          if (!m.m_bReached) {
            AngleVector(AngleOf(wx, wy), m.m_nSpeed, m.m_nStepX, m.m_nStepY);
            m.m_bReached = way <= m.m_nSpeed;  // past it, it goes on the same way
          }
        }
        sx = m.m_nStepX;
        sy = m.m_nStepY;
        break;
      }
      case eMotionKind::Circle: {
        m.m_nAngle100 += m.m_nAngleStep100;
        int px = 0, py = 0;
        AngleVector(m.m_nZeroAngle + m.m_nSense * (m.m_nAngle100 / 100), m.m_nRadius, px, py);
        sx = px - m.m_nLastX;
        sy = py - m.m_nLastY;
        m.m_nLastX = px;
        m.m_nLastY = py;
        break;
      }
      case eMotionKind::Stop: break;
    }
    if (m.m_nDistanceLeft >= 0) {
      const std::int64_t step = Length(sx, sy);
      if (step > m.m_nDistanceLeft && step > 0) {
        sx = sx * m.m_nDistanceLeft / step;
        sy = sy * m.m_nDistanceLeft / step;
      }
      m.m_nDistanceLeft -= std::min(step, m.m_nDistanceLeft);
      if (m.m_nDistanceLeft == 0) m.m_nFramesLeft = std::min(m.m_nFramesLeft, 1);
    }
    if (m.m_bNoHorizontal) sx = 0;
    if (m.m_bNoVertical) sy = 0;
    if (m.m_bKeepInScreen) {
      // "画面外回避移動": the step stops at the screen's edges.
      const cBox box = CharaBox(c, kBoxCell);
      const cBox screen = ScreenBox();
      sx = std::clamp<std::int64_t>(sx, std::min<std::int64_t>(0, screen.m_nLeft - box.m_nLeft),
                                    std::max<std::int64_t>(0, screen.m_nRight - box.m_nRight));
      sy = std::clamp<std::int64_t>(sy, std::min<std::int64_t>(0, screen.m_nTop - box.m_nTop),
                                    std::max<std::int64_t>(0, screen.m_nBottom - box.m_nBottom));
    }
    if (!m.m_bKeepFacing && sx != 0) wish = sx > 0 ? 1 : -1;
    if (m.m_bInertia) {
      // The step accelerates the inertia's speed, more strongly against it when turning.
      auto push = [&](int& speed, std::int64_t accel) {
        if (accel == 0) return;
        if ((accel > 0) != (speed > 0) && speed != 0) accel = accel * m.m_nTurnFactor10 / 10;
        speed = Clamp(speed + accel, -m.m_nMaxSpeed, m.m_nMaxSpeed);
      };
      push(c.m_nInertiaX, sx);
      push(c.m_nInertiaY, sy);
      pushedX = pushedX || sx != 0;
      pushedY = pushedY || sy != 0;
    } else {
      dx += sx;
      dy += sy;
    }
    if (m.m_nFramesLeft > 0) --m.m_nFramesLeft;
  }
  std::erase_if(c.m_motions, [](const cMotion& m) { return m.m_nFramesLeft == 0; });
  // Without a push the inertia's speed falls by "慣性移動時の止まりやすさ" a frame.
  const int ease = std::max(0, c.m_anStatus[kStatusStopEase]);
  auto slow = [&](int& speed) { speed = speed > 0 ? std::max(0, speed - ease) : std::min(0, speed + ease); };
  if (!pushedX) slow(c.m_nInertiaX);
  if (!pushedY) slow(c.m_nInertiaY);
  if (wish != 0 && !c.FixedDirection()) c.m_bFacingRight = wish > 0;
}

int cWorld::MoveAxis(cPlayChara& c, int delta, bool horizontal, bool& hit, bool& deadly) {
  if (delta == 0) return 0;
  const cBox box = CharaBox(c, kBoxBlock);
  int allowed = delta;
  bool blockChara = false;
  const int side = c.m_nSide;
  if (horizontal) {
    const int r0 = FloorDiv(box.m_nTop, kCellSub), r1 = FloorDiv(box.m_nBottom - 1, kCellSub);
    if (delta > 0) {
      const int last = FloorDiv(box.m_nRight - 1 + delta, kCellSub);
      for (int col = FloorDiv(box.m_nRight - 1, kCellSub) + 1; col <= last && allowed == delta; ++col)
        for (int r = r0; r <= r1; ++r)
          if (const int meet = m_blocks.Meet(col, r, side)) {
            allowed = col * kCellSub - box.m_nRight;
            hit = true;
            deadly = deadly || meet == kMeetDeadly;
            break;
          }
    } else {
      const int last = FloorDiv(box.m_nLeft + delta, kCellSub);
      for (int col = FloorDiv(box.m_nLeft, kCellSub) - 1; col >= last && allowed == delta; --col)
        for (int r = r0; r <= r1; ++r)
          if (const int meet = m_blocks.Meet(col, r, side)) {
            allowed = (col + 1) * kCellSub - box.m_nLeft;
            hit = true;
            deadly = deadly || meet == kMeetDeadly;
            break;
          }
    }
  } else {
    const int c0 = FloorDiv(box.m_nLeft, kCellSub), c1 = FloorDiv(box.m_nRight - 1, kCellSub);
    if (delta > 0) {
      const int last = FloorDiv(box.m_nBottom - 1 + delta, kCellSub);
      for (int row = FloorDiv(box.m_nBottom - 1, kCellSub) + 1; row <= last && allowed == delta; ++row)
        for (int col = c0; col <= c1; ++col)
          if (const int meet = m_blocks.Meet(col, row, side)) {
            allowed = row * kCellSub - box.m_nBottom;
            hit = true;
            deadly = deadly || meet == kMeetDeadly;
            break;
          }
    } else {
      const int last = FloorDiv(box.m_nTop + delta, kCellSub);
      for (int row = FloorDiv(box.m_nTop, kCellSub) - 1; row >= last && allowed == delta; --row)
        for (int col = c0; col <= c1; ++col)
          if (const int meet = m_blocks.Meet(col, row, side)) {
            allowed = (row + 1) * kCellSub - box.m_nTop;
            hit = true;
            deadly = deadly || meet == kMeetDeadly;
            break;
          }
    }
  }
  for (const int id : m_blockCharas) {
    if (id == c.m_nId) continue;
    const cPlayChara& b = m_charas[static_cast<std::size_t>(id)];
    if (!b.Present()) continue;
    const cBox bb = CharaBox(b, kBoxCell);
    if (horizontal) {
      if (!(bb.m_nTop < box.m_nBottom && box.m_nTop < bb.m_nBottom)) continue;
      if (allowed > 0 && bb.m_nLeft >= box.m_nRight && bb.m_nLeft < box.m_nRight + allowed) allowed = bb.m_nLeft - box.m_nRight, blockChara = true;
      if (allowed < 0 && bb.m_nRight <= box.m_nLeft && bb.m_nRight > box.m_nLeft + allowed) allowed = bb.m_nRight - box.m_nLeft, blockChara = true;
    } else {
      if (!(bb.m_nLeft < box.m_nRight && box.m_nLeft < bb.m_nRight)) continue;
      if (allowed > 0 && bb.m_nTop >= box.m_nBottom && bb.m_nTop < box.m_nBottom + allowed) allowed = bb.m_nTop - box.m_nBottom, blockChara = true;
      if (allowed < 0 && bb.m_nBottom <= box.m_nTop && bb.m_nBottom > box.m_nTop + allowed) allowed = bb.m_nBottom - box.m_nTop, blockChara = true;
    }
  }
  if (blockChara) {
    c.m_nEvents |= kEventHitBlockChara;
    hit = true;
  }
  (horizontal ? c.m_nX : c.m_nY) += allowed;
  return allowed;
}

void cWorld::FindGround(cPlayChara& c) {
  c.m_bOnGround = false;
  c.m_nGroundSlot = 0;
  c.m_nRiding = -1;
  if (c.Flying() == 1) return;
  const cBox box = CharaBox(c, kBoxBlock);
  if (box.m_nBottom % kCellSub == 0) {
    const int row = box.m_nBottom / kCellSub;
    const int middle = FloorDiv(box.CentreX(), kCellSub);
    for (int col = FloorDiv(box.m_nLeft, kCellSub); col <= FloorDiv(box.m_nRight - 1, kCellSub); ++col) {
      const int meet = m_blocks.Meet(col, row, c.m_nSide);
      if (!meet) continue;
      if (!c.m_bOnGround || col == middle) c.m_nGroundSlot = m_blocks.SlotAt(col, row);
      c.m_bOnGround = true;
      if (meet == kMeetDeadly && c.m_bHero) Kill(c.m_nId, false);
    }
  }
  for (const int id : m_blockCharas) {
    if (id == c.m_nId) continue;
    cPlayChara& b = m_charas[static_cast<std::size_t>(id)];
    if (!b.Present()) continue;
    const cBox bb = CharaBox(b, kBoxCell);
    if (bb.m_nTop != box.m_nBottom || !(bb.m_nLeft < box.m_nRight && box.m_nLeft < bb.m_nRight)) continue;
    c.m_bOnGround = true;
    c.m_nRiding = id;
    c.m_nEvents |= kEventOnBlockChara;
    b.m_nEvents |= c.m_bHero ? kEventRiddenByHero : kEventRiddenByChara;
    break;
  }
}

bool cWorld::BoxFits(const cPlayChara& c, int x, int y) const {
  cPlayChara moved = c;
  moved.m_nX = x;
  moved.m_nY = y;
  const cBox box = CharaBox(moved, kBoxBlock);
  if (c.Flying() == 1) return true;
  for (int row = FloorDiv(box.m_nTop, kCellSub); row <= FloorDiv(box.m_nBottom - 1, kCellSub); ++row)
    for (int col = FloorDiv(box.m_nLeft, kCellSub); col <= FloorDiv(box.m_nRight - 1, kCellSub); ++col)
      if (m_blocks.Meet(col, row, c.m_nSide)) return false;
  return true;
}

void cWorld::MoveChara(cPlayChara& c) {
  const int startX = c.m_nX, startY = c.m_nY;
  const bool wasOnGround = c.m_bOnGround;
  c.m_bMoving = false;
  if (c.m_nStopFrames > 0) {
    // "移動の無効化": not even gravity moves it, and it stands on nothing.
    --c.m_nStopFrames;
    c.m_bOnGround = false;
    return;
  }
  std::int64_t dx = 0, dy = 0;
  StepMotions(c, dx, dy);
  const bool commanded = dx != 0 || dy != 0 || c.m_nInertiaX != 0 || c.m_nInertiaY != 0;
  if (c.m_bOnGround && c.m_nGroundSlot > 0) {
    const model::cEdBlock* block = m_blocks.Slot(c.m_nGroundSlot).m_pEntry.get();
    if (block && block->m_nAction == kActionSpeed) {
      dx = dx * std::clamp<std::int32_t>(block->m_nActionValue, 0, 500) / 100;
      dy = dy * std::clamp<std::int32_t>(block->m_nActionValue, 0, 500) / 100;
    }
    if (block && block->m_nAction == kActionLeft) dx -= std::clamp<std::int64_t>(block->m_nActionValue, 0, m_nSpeedLimit) * kSpeedSub;
    if (block && block->m_nAction == kActionRight) dx += std::clamp<std::int64_t>(block->m_nActionValue, 0, m_nSpeedLimit) * kSpeedSub;
  }
  dx += c.m_nInertiaX;
  dy += c.m_nInertiaY;
  if (c.m_nKnockbackFrames > 0) {
    --c.m_nKnockbackFrames;
    dx += c.m_nKnockbackSpeed;
  }
  if (c.m_nRiding >= 0) {
    const cPlayChara& platform = m_charas[static_cast<std::size_t>(c.m_nRiding)];
    if (platform.Present()) {
      dx += platform.m_nMovedX;
      dy += platform.m_nMovedY;
    }
  }
  if (c.m_anSetting[kSettingScrollSync] != 0) {
    if (m_nScrollTypeX == 1) dx += static_cast<std::int64_t>(m_nScrollSpeedX) * kSpeedSub;
    if (m_nScrollTypeY == 1) dy += static_cast<std::int64_t>(m_nScrollSpeedY) * kSpeedSub;
  }
  if (c.Flying() == 0) {
    // A key-held jump rises while its keys stay down; let go, it loses half its speed.
    if (c.m_bJumpKeyed && c.m_nFallSpeed < 0 && c.m_nJumpFlow >= 0 &&
        c.m_nJumpFlow < static_cast<int>(c.m_pFlows->size())) {
      const auto& keys = (*c.m_pFlows)[static_cast<std::size_t>(c.m_nJumpFlow)].m_listKeyConditions;
      if (!keys.empty() && !KeyConditionHolds(keys[keys.size() - 1], m_keys, !c.m_bFacingRight)) {
        c.m_nFallSpeed /= 2;
        c.m_bJumpKeyed = false;
      }
    }
    c.m_nFallSpeed = std::min(c.m_nFallSpeed + m_nGravity, m_nSpeedLimit * kSpeedSub);
    dy += c.m_nFallSpeed;
  }
  const int mx = Clamp(dx, -(1 << 24), 1 << 24);
  const int my = Clamp(dy, -(1 << 24), 1 << 24);
  bool hitX = false, hitY = false, deadly = false;
  if (c.Flying() == 1) {
    c.m_nX += mx;
    c.m_nY += my;
  } else {
    const int movedX = MoveAxis(c, mx, true, hitX, deadly);
    if (hitX && movedX != mx && mx != 0) {
      const bool right = mx > 0;
      c.m_nEvents |= kEventBlockAny | kEventBlockSide | (right ? kEventBlockRight : kEventBlockLeft);
      c.m_nLastBlockSide = right ? 1 : -1;
    }
    const int movedY = MoveAxis(c, my, false, hitY, deadly);
    if (hitY && movedY != my && my != 0) {
      const bool down = my > 0;
      // Standing is no new meeting: a block below counts when it is landed on.
      if (!down || !wasOnGround)
        c.m_nEvents |= kEventBlockAny | kEventBlockVertical | (down ? kEventBlockBelow : kEventBlockAbove);
      if (down) c.m_nFallSpeed = 0;
      if (!down) {
        if (c.m_nFallSpeed < 0) c.m_nFallSpeed = 0;
        // The hero's head takes a block's obtained item, once per block.
        const cBox box = CharaBox(c, kBoxBlock);
        const int row = FloorDiv(box.m_nTop - 1, kCellSub);
        const int col = FloorDiv(box.CentreX(), kCellSub);
        const model::cEdBlock* block = m_blocks.BlockAt(col, row);
        if (c.m_bHero && block && block->m_nItemPalette != 0 && m_blocks.TakeItemOnce(col, row))
          GetItem(c.m_nId, PaletteItem(block->m_nItemPalette - 1, block->m_nItemIndex));
      }
    }
  }
  if (!c.Present()) return;
  if (deadly && c.m_bHero) Kill(c.m_nId, false);
  if (c.Flying() == 3 && (hitX || hitY)) Kill(c.m_nId, false);
  if (!c.Present()) return;
  FindGround(c);
  if (!c.Present()) return;
  if (c.m_bOnGround && c.m_nFallSpeed >= 0) {
    c.m_nFallSpeed = 0;
    c.m_bJumping = false;
    // A jump block throws whoever lands on it.
    const model::cEdBlock* block = c.m_nGroundSlot > 0 ? m_blocks.Slot(c.m_nGroundSlot).m_pEntry.get() : nullptr;
    if (block && block->m_nAction == kActionJump && c.Flying() == 0) {
      StartJump(c, block->m_nActionValue);
      PlaySystemSound(kSoundBlockJump);
    }
  }
  // "地上折り返し移動" turns at a wall and at the edge of its ground.
  for (cMotion& m : c.m_motions) {
    if (m.m_eKind != eMotionKind::GroundTurn || m.m_nStepX == 0) continue;
    const bool right = m.m_nStepX > 0;
    bool turn = hitX && (mx > 0) == right;
    if (!turn && c.m_bOnGround && c.m_nRiding < 0) {
      const cBox box = CharaBox(c, kBoxBlock);
      const int col = FloorDiv(right ? box.m_nRight : box.m_nLeft - 1, kCellSub);
      turn = !m_blocks.Meet(col, FloorDiv(box.m_nBottom, kCellSub), c.m_nSide);
    }
    if (turn) {
      m.m_nStepX = -m.m_nStepX;
      m.m_bFacingRightAtStart = !right;
      c.m_bFacingRight = !right;
    }
  }
  // Below the stage nothing holds a character up: the hero dies, others are gone.
  if (CharaBox(c, kBoxBlock).m_nTop >= m_stage.m_nHeight * kCellSub) {
    if (c.m_bHero) Kill(c.m_nId, false);
    else Vanish(c.m_nId);
  }
  c.m_nMovedX = c.m_nX - startX;
  c.m_nMovedY = c.m_nY - startY;
  c.m_bMoving = commanded && (c.m_nMovedX != 0 || (c.Flying() != 0 && c.m_nMovedY != 0));
}

}  // namespace mn::play
