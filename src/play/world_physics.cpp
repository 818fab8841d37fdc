// Moving characters: their own displacement, gravity, knock-back, the block they use,
// the carry of platforms and scrolls, swept against blocks and block characters in the
// hit level's slices, x before y in each slice.
#include <algorithm>
#include <cstdlib>

#include "play/world.h"

namespace mn::play {
namespace {

constexpr int kSoundBlockJump = 10;
constexpr tSub kFallLimit = 10 * kSub;  // dots a frame

// Block actions.
constexpr int kActionJump = 1, kActionSpeed = 3, kActionLeft = 4, kActionRight = 5;

}  // namespace

// Every character's moved amount is reset before anything moves. A rider then reads its platform's
// m_nMovedX as this frame's carry once the platform has moved, and as zero otherwise. The second
// pass skips characters that act as blocks, so those are not moved twice.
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

// Returns true when the box reaches into any cell that Meet reports for the character's side, or
// overlaps the frame box of another present block character, whether active or not. The last cell
// is FloorDiv of right-1 and bottom-1, so with S = kCellSub a box whose right edge is exactly 2S
// covers only columns up to 1.
bool cWorld::SolidWithin(const cPlayChara& c, const cBox& box) const {
  // Flying()==1 ignores blocks and block characters alike; only the stage's left and right edges
  // count.
  if (c.Flying() == 1) return box.m_nLeft < 0 || box.m_nRight > m_stage.m_nWidth * kCellSub;
  for (tSub row = FloorDiv(box.m_nTop, kCellSub); row <= FloorDiv(box.m_nBottom - 1, kCellSub); ++row)
    for (tSub col = FloorDiv(box.m_nLeft, kCellSub); col <= FloorDiv(box.m_nRight - 1, kCellSub); ++col)
      if (m_blocks.Meet(static_cast<int>(col), static_cast<int>(row), c.m_nSide)) return true;
  for (const int id : m_blockCharas)
    if (id != c.m_nId && m_charas[static_cast<std::size_t>(id)].Present() &&
        CharaBox(m_charas[static_cast<std::size_t>(id)], kBoxFrame).Overlaps(box))
      return true;
  return false;
}

// Moves c along one axis by at most delta and returns the distance moved. It scans the cells the
// leading edge would enter, nearest first, and stops the edge on the first met cell's boundary.
// Block characters ahead may shorten that further. deadly is only ever set, never cleared, so it
// gathers over every slice of a frame.
tSub cWorld::MoveAxis(cPlayChara& c, tSub delta, bool horizontal, bool& deadly) {
  // A zero step raises no events and moves nothing.
  if (delta == 0) return 0;
  const cBox box = CharaBox(c, kBoxBlock);
  tSub allowed = delta;
  bool byBlock = false, byChara = false;
  const int side = c.m_nSide;
  // With blocks false, only the stage's side edges stop horizontal movement, and vertical movement
  // is never stopped.
  const bool blocks = c.Flying() != 1;
  // Only what the box would enter stops it: what it already overlaps does not.
  auto meet = [&](tSub col, tSub row) {
    if (!blocks) return (col < 0 || col >= m_stage.m_nWidth) ? int{kMeetStop} : int{kMeetNone};
    return m_blocks.Meet(static_cast<int>(col), static_cast<int>(row), side);
  };
  if (horizontal) {
    const tSub r0 = FloorDiv(box.m_nTop, kCellSub), r1 = FloorDiv(box.m_nBottom - 1, kCellSub);
    if (delta > 0) {
      // With S = kCellSub, right = 2S and delta = S+1: the scan runs over columns 2 to 3. A met
      // column 2 gives allowed 0, and a met column 3 gives allowed S. allowed always stays below
      // delta, so a stop always raises the events below.
      const tSub last = FloorDiv(box.m_nRight - 1 + delta, kCellSub);
      // !byBlock ends the scan at the nearest met column; the break only leaves the row loop.
      for (tSub col = FloorDiv(box.m_nRight - 1, kCellSub) + 1; col <= last && !byBlock; ++col)
        for (tSub r = r0; r <= r1; ++r)
          if (const int m = meet(col, r)) {
            allowed = col * kCellSub - box.m_nRight;
            byBlock = true;
            deadly = deadly || m == kMeetDeadly;
            break;
          }
    } else {
      // Moving left, the scan runs from the column just left of the box down to the column holding
      // left+delta. (col+1)*S-left stays above delta, so here too a stop always differs from
      // delta.
      const tSub last = FloorDiv(box.m_nLeft + delta, kCellSub);
      for (tSub col = FloorDiv(box.m_nLeft, kCellSub) - 1; col >= last && !byBlock; --col)
        for (tSub r = r0; r <= r1; ++r)
          if (const int m = meet(col, r)) {
            allowed = (col + 1) * kCellSub - box.m_nLeft;
            byBlock = true;
            deadly = deadly || m == kMeetDeadly;
            break;
          }
    }
  } else if (blocks) {
    const tSub c0 = FloorDiv(box.m_nLeft, kCellSub), c1 = FloorDiv(box.m_nRight - 1, kCellSub);
    if (delta > 0) {
      const tSub last = FloorDiv(box.m_nBottom - 1 + delta, kCellSub);
      for (tSub row = FloorDiv(box.m_nBottom - 1, kCellSub) + 1; row <= last && !byBlock; ++row)
        for (tSub col = c0; col <= c1; ++col)
          if (const int m = meet(col, row)) {
            allowed = row * kCellSub - box.m_nBottom;
            byBlock = true;
            deadly = deadly || m == kMeetDeadly;
            break;
          }
    } else {
      const tSub last = FloorDiv(box.m_nTop + delta, kCellSub);
      for (tSub row = FloorDiv(box.m_nTop, kCellSub) - 1; row >= last && !byBlock; --row)
        for (tSub col = c0; col <= c1; ++col)
          if (const int m = meet(col, row)) {
            allowed = (row + 1) * kCellSub - box.m_nTop;
            byBlock = true;
            deadly = deadly || m == kMeetDeadly;
            break;
          }
    }
  }
  // A block character counts only if it spans the box on the other axis and its near edge lies in
  // the remaining path. One the box already overlaps is passed over, since its near edge is behind
  // the box's edge.
  if (blocks) {
    for (const int id : m_blockCharas) {
      if (id == c.m_nId) continue;
      const cPlayChara& b = m_charas[static_cast<std::size_t>(id)];
      if (!b.Present()) continue;
      const cBox bb = CharaBox(b, kBoxFrame);
      if (horizontal) {
        if (!(bb.m_nTop < box.m_nBottom && box.m_nTop < bb.m_nBottom)) continue;
        // The comparison is strict: with box right 100 and allowed 10, a block character whose
        // left edge is at 110 does not stop the box, while one at 105 cuts allowed to 5.
        if (allowed > 0 && bb.m_nLeft >= box.m_nRight && bb.m_nLeft < box.m_nRight + allowed) allowed = bb.m_nLeft - box.m_nRight, byChara = true;
        if (allowed < 0 && bb.m_nRight <= box.m_nLeft && bb.m_nRight > box.m_nLeft + allowed) allowed = bb.m_nRight - box.m_nLeft, byChara = true;
      } else {
        if (!(bb.m_nLeft < box.m_nRight && box.m_nLeft < bb.m_nRight)) continue;
        if (allowed > 0 && bb.m_nTop >= box.m_nBottom && bb.m_nTop < box.m_nBottom + allowed) allowed = bb.m_nTop - box.m_nBottom, byChara = true;
        if (allowed < 0 && bb.m_nBottom <= box.m_nTop && bb.m_nBottom > box.m_nTop + allowed) allowed = bb.m_nBottom - box.m_nTop, byChara = true;
      }
    }
  }
  // Events are raised only when the step was shortened. m_nLastBlockSide is kept for horizontal
  // stops only.
  if (allowed != delta) {
    // A stop: the side that was met, for the triggers and "向き変更".
    if (byChara) c.m_nEvents |= kEventHitBlockChara;
    c.m_nEvents |= kEventBlockAny;
    if (horizontal) {
      c.m_nEvents |= kEventBlockSide | (delta > 0 ? kEventBlockRight : kEventBlockLeft);
      c.m_nLastBlockSide = delta > 0 ? 1 : -1;
    } else {
      c.m_nEvents |= kEventBlockVertical | (delta > 0 ? kEventBlockBelow : kEventBlockAbove);
    }
  }
  (horizontal ? c.m_nX : c.m_nY) += allowed;
  return allowed;
}

// Works out again, after movement, whether c stands, what it rides, which block slot it uses and
// the events of touching block characters.
void cWorld::FindStanding(cPlayChara& c) {
  c.m_bStanding = false;
  c.m_nRiding = -1;
  const cBox box = CharaBox(c, kBoxBlock);
  int standingSlot = 0;
  // Flying()==1 characters and stopped ones never stand.
  if (c.Flying() != 1 && c.m_nStopFrames == 0) {
    // Standing: the box moved down one sub-dot would enter something solid.
    if (box.m_nBottom % kCellSub == 0) {
      const tSub row = box.m_nBottom / kCellSub;
      const tSub middle = FloorDiv(box.CentreX(), kCellSub);
      for (tSub col = FloorDiv(box.m_nLeft, kCellSub); col <= FloorDiv(box.m_nRight - 1, kCellSub); ++col) {
        if (!m_blocks.Meet(static_cast<int>(col), static_cast<int>(row), c.m_nSide)) continue;
        // The middle column's slot wins, else the first met column's. If columns 3 to 5 are
        // spanned with middle 4, and 3 and 5 meet, slot 3 is kept; a met column 4 replaces it.
        if (!c.m_bStanding || col == middle) standingSlot = m_blocks.SlotAt(static_cast<int>(col), static_cast<int>(row));
        c.m_bStanding = true;
      }
    }
    for (const int id : m_blockCharas) {
      if (id == c.m_nId) continue;
      cPlayChara& b = m_charas[static_cast<std::size_t>(id)];
      if (!b.Present()) continue;
      const cBox bb = CharaBox(b, kBoxFrame);
      // A block character is stood on only when its frame top equals the box bottom exactly and
      // the two overlap horizontally. The first such one in m_blockCharas becomes m_nRiding.
      if (bb.m_nTop != box.m_nBottom || !(bb.m_nLeft < box.m_nRight && box.m_nLeft < bb.m_nRight)) continue;
      c.m_bStanding = true;
      if (c.m_nRiding < 0) c.m_nRiding = id;
      c.m_nEvents |= kEventOnBlockChara;
      b.m_nEvents |= c.m_bHero ? kEventRiddenByHero | kEventRiddenByChara : kEventRiddenByChara;
    }
  }
  // A block character overlapping the box counts as met.
  for (const int id : m_blockCharas)
    if (id != c.m_nId && m_charas[static_cast<std::size_t>(id)].Present() &&
        CharaBox(m_charas[static_cast<std::size_t>(id)], kBoxFrame).Overlaps(box))
      c.m_nEvents |= kEventHitBlockChara;
  // The block it uses: the one it stands on, else the first block of type "当たらない" its
  // box overlaps; flying characters use a block only standing on it.
  int used = standingSlot;
  // Only Flying()==0 characters that are not stopped look for an overlapped block. That block must
  // have type 0, a side other than c's immune side, and a nonzero action. The row loop ends once
  // one is found.
  if (used == 0 && c.Flying() == 0 && c.m_nStopFrames == 0) {
    for (tSub row = FloorDiv(box.m_nTop, kCellSub); row <= FloorDiv(box.m_nBottom - 1, kCellSub) && used == 0; ++row)
      for (tSub col = FloorDiv(box.m_nLeft, kCellSub); col <= FloorDiv(box.m_nRight - 1, kCellSub); ++col) {
        const model::cEdBlock* block = m_blocks.BlockAt(static_cast<int>(col), static_cast<int>(row));
        if (block && block->m_nBlockType == 0 && block->m_nImmuneSide != c.m_nSide && block->m_nAction != 0) {
          used = m_blocks.SlotAt(static_cast<int>(col), static_cast<int>(row));
          break;
        }
      }
  }
  // A stood-on slot whose block is immune for c's side is dropped too.
  if (used > 0 && m_blocks.Slot(used).m_pEntry && m_blocks.Slot(used).m_pEntry->m_nImmuneSide == c.m_nSide) used = 0;
  // begins is true only when the used slot changes to a new nonzero one. Staying on the same block
  // does not begin it again.
  const bool begins = used != 0 && used != c.m_nGroundSlot;
  c.m_nGroundSlot = used;
  if (c.m_bStanding) c.m_bThrown = false;
  // A jump block throws whoever begins to use it, but not one still rising from its throw.
  const model::cEdBlock* block = used > 0 ? m_blocks.Slot(used).m_pEntry.get() : nullptr;
  if (block && block->m_nAction == kActionJump && c.Flying() == 0 && !c.m_bThrown &&
      (begins || (c.m_bStanding && c.m_nFallSpeed >= 0 && !c.m_bJumping))) {
    // The jump strength is clamped to 1..20. m_bThrown then blocks repeats until c stands again;
    // the standing check above clears it.
    StartJump(c, std::clamp<int>(block->m_nActionValue, 1, 20));
    c.m_bThrown = true;
    PlaySystemSound(kSoundBlockJump);
  }
  // The hero's box overlapping a deadly block kills it too.
  if (c.m_bHero && c.Flying() != 1) {
    for (tSub row = FloorDiv(box.m_nTop, kCellSub); row <= FloorDiv(box.m_nBottom - 1, kCellSub); ++row)
      for (tSub col = FloorDiv(box.m_nLeft, kCellSub); col <= FloorDiv(box.m_nRight - 1, kCellSub); ++col)
        if (m_blocks.Meet(static_cast<int>(col), static_cast<int>(row), c.m_nSide) == kMeetDeadly && c.HP() > 0) {
          c.m_anStatus[kStatusHP] = 0;
          c.m_nDefeatCause = kCauseRule;
        }
  }
}

// Builds dx and dy in this order: its own displacement, scaled by a speed block; knock-back; push
// blocks; the platform's carry; scroll carry; gravity. Then it clamps them and moves, either in
// one step or in m_nSlices slices. It then reacts to what was met, calls FindStanding and records
// the moved amount for riders.
void cWorld::MoveChara(cPlayChara& c) {
  const tSub startX = c.m_nX, startY = c.m_nY;
  c.m_bMoving = false;
  tSub ox = 0, oy = 0;
  bool own = false;
  // OwnDisplacement still runs so movements use up their time, but ox and oy are thrown away.
  // Returning early leaves m_nMovedX at the zero set by MoveCharas, so riders are not carried.
  if (c.m_nStopFrames > 0) {
    // "移動の無効化": nothing moves it and it stands on nothing; movements run out their time.
    if (--c.m_nStopFrames == 0) c.m_nStopFlow = -1;
    OwnDisplacement(c, ox, oy, own);
    c.m_bStanding = false;
    c.m_nGroundSlot = 0;
    c.m_nFallSpeed = 0;
    return;
  }
  // "地上折り返し移動" turns before it moves, at a wall ahead or at a ledge.
  if (c.m_move && c.m_move->m_eKind == eMoveKind::GroundTurn) {
    cMovement& mv = *c.m_move;
    const bool right = std::abs(AngleDifference(mv.m_dAngle, 0)) < 90;
    // The step is the greater of m_nStep and distance per frame; for example distance 64 over 8
    // frames gives 8.
    const tSub step = std::max(mv.m_nStep, mv.m_nDistance > 0 && mv.m_nFrames > 0 ? mv.m_nDistance / mv.m_nFrames : 0);
    cBox box = CharaBox(c, kBoxBlock);
    const tSub sx = (right ? 1 : -1) * mv.m_nSign * step;
    cBox ahead = box;
    ahead.m_nLeft += sx;
    ahead.m_nRight += sx;
    // It turns when the strip the box would sweep into on its next step is solid.
    bool turn = step > 0 && (sx > 0 ? ahead.m_nRight > box.m_nRight : ahead.m_nLeft < box.m_nLeft) &&
                SolidWithin(c, sx > 0 ? cBox{box.m_nRight, box.m_nTop, ahead.m_nRight, box.m_nBottom}
                                      : cBox{ahead.m_nLeft, box.m_nTop, box.m_nLeft, box.m_nBottom});
    // Ledge check: a one-sub-dot square just below the front edge after the step. If nothing is
    // solid there, a standing walker turns.
    if (!turn && step > 0 && c.m_bStanding && c.Flying() == 0) {
      const tSub front = sx > 0 ? ahead.m_nRight - 1 : ahead.m_nLeft;
      turn = !SolidWithin(c, cBox{front, box.m_nBottom, front + 1, box.m_nBottom + 1});
    }
    if (turn) {
      // Mirrors the angle across the vertical: 30 becomes 150, and 180 becomes 0.
      mv.m_dAngle = 180 - mv.m_dAngle;
      c.m_bFacingRight = !c.m_bFacingRight;
      mv.m_bFacingRight = c.m_bFacingRight;
    }
  }
  OwnDisplacement(c, ox, oy, own);
  const model::cEdBlock* used = c.m_nGroundSlot > 0 ? m_blocks.Slot(c.m_nGroundSlot).m_pEntry.get() : nullptr;
  if (used && used->m_nAction == kActionSpeed) {
    // For example, ox 40 on a block with value 150 becomes 60. The division truncates toward zero.
    const tSub percent = Clamp(used->m_nActionValue, 0, 500);
    ox = ox * percent / 100;
    oy = oy * percent / 100;
  }
  // The own horizontal speed is taken after speed-block scaling but before knock-back and carries.
  c.m_nOwnSpeedX = Abs(ox);
  tSub dx = ox, dy = oy;
  // An impact's push takes the place of its own horizontal movement.
  if (c.m_nKnockbackFrames > 0) {
    --c.m_nKnockbackFrames;
    dx = c.m_nKnockbackSpeed;
  }
  // Push blocks are added after knock-back, so they still act while c is pushed. Each value is
  // clamped to 0..200 speed units.
  if (used && used->m_nAction == kActionLeft) dx -= Clamp(used->m_nActionValue, 0, 200) * kSpeedSub;
  if (used && used->m_nAction == kActionRight) dx += Clamp(used->m_nActionValue, 0, 200) * kSpeedSub;
  // m_nRiding comes from the previous FindStanding.
  if (c.m_nRiding >= 0) {
    const cPlayChara& platform = m_charas[static_cast<std::size_t>(c.m_nRiding)];
    if (platform.Present()) {
      dx += platform.m_nMovedX;
      dy += platform.m_nMovedY;
    }
  }
  // Only scroll axes of type 1 add the camera's movement.
  if (c.m_anSetting[kSettingScrollSync] != 0) {
    if (m_nScrollTypeX == 1) dx += m_nCameraMovedX;
    if (m_nScrollTypeY == 1) dy += m_nCameraMovedY;
  }
  if (c.Flying() == 0) {
    if (oy != 0) {
      c.m_nFallSpeed = 0;  // its own vertical movement: no gravity this frame
    } else {
      // A key-held jump: the first frame none of its keys is held, its rise is halved.
      if (c.m_bJumpKeyed && c.m_nFallSpeed < 0 && c.m_nJumpFlow >= 0 &&
          c.m_nJumpFlow < static_cast<int>(c.m_pFlows->size())) {
        const auto& keys = (*c.m_pFlows)[static_cast<std::size_t>(c.m_nJumpFlow)].m_listKeyConditions;
        bool held = false;
        if (!keys.empty())
          for (std::size_t k = 0; k < keys[keys.size() - 1].m_anKeys.size() && k < kConditionKeyCount; ++k)
            if (keys[keys.size() - 1].m_anKeys[k] == flow::cKeyCondition::kKeyPressed &&
                m_keys.HeldFrames(static_cast<int>(k), false) > 0)
              held = true;
        if (!held) {
          c.m_nFallSpeed /= 2;
          c.m_bJumpKeyed = false;
        }
      }
      const tSub before = c.m_nFallSpeed;
      // The step is the average of the speed before and after gravity. Fall speed -4 with gravity
      // 2 becomes -2, and dy gains RoundDiv(-6, 2) = -3.
      const tSub after = std::min({before + m_nGravity, kFallLimit, m_nSpeedLimit});
      dy += RoundDiv(before + after, 2);
      c.m_nFallSpeed = after;
    }
  }
  dx = Clamp(dx, -m_nSpeedLimit, m_nSpeedLimit);
  dy = Clamp(dy, -m_nSpeedLimit, m_nSpeedLimit);
  // Under an auto-scroll the hero is brought back inside the screen.
  if (c.m_bHero && (m_nScrollTypeX == 1 || m_nScrollTypeY == 1)) {
    const cBox frame = CharaBox(c, kBoxFrame);
    const cBox screen = ScreenBox();
    // Keeps the frame inside the screen. With screen 0..100 and frame 10..30, dx is held to
    // -10..70. The max keeps the range valid when the frame is wider than the screen.
    if (m_nScrollTypeX == 1) dx = Clamp(dx, screen.m_nLeft - frame.m_nLeft, std::max(screen.m_nLeft - frame.m_nLeft, screen.m_nRight - frame.m_nRight));
    if (m_nScrollTypeY == 1) dy = Clamp(dy, screen.m_nTop - frame.m_nTop, std::max(screen.m_nTop - frame.m_nTop, screen.m_nBottom - frame.m_nBottom));
  }
  bool deadly = false;
  const tSub eventsBefore = c.m_nEvents;
  const cBox box = CharaBox(c, kBoxBlock);
  // The swept box covers both the start and end boxes.
  cBox swept{std::min(box.m_nLeft, box.m_nLeft + dx), std::min(box.m_nTop, box.m_nTop + dy),
             std::max(box.m_nRight, box.m_nRight + dx), std::max(box.m_nBottom, box.m_nBottom + dy)};
  // On this fast path no stop events are raised.
  if (!SolidWithin(c, swept)) {
    // Nothing solid anywhere on the way: the slices would all go through.
    c.m_nX += dx;
    c.m_nY += dy;
  } else {
    const tSub b = m_nSlices;
    // The FloorDiv differences add up to exactly dx. For dx 10 over 3 slices they are 3, 3 and 4.
    for (tSub i = 0; i < b; ++i) {
      MoveAxis(c, FloorDiv((i + 1) * dx, b) - FloorDiv(i * dx, b), true, deadly);
      MoveAxis(c, FloorDiv((i + 1) * dy, b) - FloorDiv(i * dy, b), false, deadly);
    }
  }
  // Only event bits newly set during this move count.
  const std::uint32_t met = static_cast<std::uint32_t>(c.m_nEvents & ~eventsBefore);
  if ((met & kEventBlockBelow) != 0 && c.m_nFallSpeed > 0) c.m_nFallSpeed = 0;  // landed
  if ((met & kEventBlockAbove) != 0) {
    if (c.m_nFallSpeed < 0) c.m_nFallSpeed = 0;
    // The hero's head takes the obtained item of the block it bumped.
    const cBox head = CharaBox(c, kBoxBlock);
    // The row just above the head is checked, at the centre column first, then at the left column
    // if the centre holds no block.
    const tSub row = FloorDiv(head.m_nTop - 1, kCellSub);
    tSub col = FloorDiv(head.CentreX(), kCellSub);
    if (!m_blocks.BlockAt(static_cast<int>(col), static_cast<int>(row))) col = FloorDiv(head.m_nLeft, kCellSub);
    const model::cEdBlock* block = m_blocks.BlockAt(static_cast<int>(col), static_cast<int>(row));
    if (c.m_bHero && block && block->m_nItemPalette != 0 && block->m_nImmuneSide != c.m_nSide) {
      const std::shared_ptr<const model::cEdItem> item = PaletteItem(block->m_nItemPalette - 1, block->m_nItemIndex);
      // With no item, take is 2, which matches neither case, so nothing is taken. Take type 1
      // gives the item on every bump. Type 0 gives it only when TakeItemOnce allows it for that
      // cell.
      const int take = item ? item->m_nTakeType : 2;
      if (take == 1 || (take == 0 && m_blocks.TakeItemOnce(static_cast<int>(col), static_cast<int>(row)))) TakeEntry(c.m_nId, item);
    }
  }
  if (deadly && c.m_bHero && c.HP() > 0) {
    c.m_anStatus[kStatusHP] = 0;
    c.m_nDefeatCause = kCauseRule;
  }
  // A Flying()==3 character is defeated by any stop this frame.
  if (c.Flying() == 3 && (met & kEventBlockAny) != 0 && c.HP() > 0) {
    c.m_anStatus[kStatusHP] = 0;
    c.m_nDefeatCause = kCauseRule;
  }
  FindStanding(c);
  // Jumping ends only when c stands, is not rising and was not just thrown.
  if (c.m_bStanding && c.m_nFallSpeed >= 0 && !c.m_bThrown) c.m_bJumping = false;
  if (c.m_bStanding && c.m_nFallSpeed > 0) c.m_nFallSpeed = 0;
  // Crushed: an auto-scroll that cannot bring the hero back inside the screen.
  if (c.m_bHero && (m_nScrollTypeX == 1 || m_nScrollTypeY == 1)) {
    const cBox frame = CharaBox(c, kBoxFrame);
    const cBox screen = ScreenBox();
    // This runs after the move, so it catches a hero that the clamp could not keep inside, for
    // example one held back by a wall.
    const bool out = (m_nScrollTypeX == 1 && (frame.m_nLeft < screen.m_nLeft || frame.m_nRight > screen.m_nRight)) ||
                     (m_nScrollTypeY == 1 && (frame.m_nTop < screen.m_nTop || frame.m_nBottom > screen.m_nBottom));
    if (out && c.HP() > 0) {
      c.m_anStatus[kStatusHP] = 0;
      c.m_nDefeatCause = kCauseRule;
    }
  }
  // These are the amounts riders add next to their own. m_bMoving needs both own movement and an
  // actual displacement, so being carried alone does not count.
  c.m_nMovedX = c.m_nX - startX;
  c.m_nMovedY = c.m_nY - startY;
  c.m_bMoving = own && (c.m_nMovedX != 0 || c.m_nMovedY != 0);
}

}  // namespace mn::play
