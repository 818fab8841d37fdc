// Shots and swords: where a volley starts (formations), how shots fly (move types) in
// the hit level's slices, what they touch, and the swings of the sword types.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "play/world.h"

namespace mn::play {
namespace {

// The formations in the order of their stored numbers. Fire rejects any value outside kStraightA
// to kSurround, and Volley's default case is the one that lays out kStraightA.
enum eFormation : int { kStraightA = 0, kStraightB, kSpread, kThunder, kExplosion, kSurround };
// MoveShots tests ranges of this order: kAimHero to kAimTarget turn once, and kHomeHero to
// kHomeNearestNext home. Fire rejects any kind outside kMoveStraight to kFall, so inserting or
// moving a value changes which group a kind falls into.
enum eShotMove : int { kMoveStraight = 0, kAimHero, kAimNearest, kAimTarget, kHomeHero, kHomeNearest, kHomeTarget,
                       kHomeNearestNext, kWave, kFall };
// Most degrees a homing shot turns in a frame.
constexpr double kHomingTurn = 5;

}  // namespace

// Returns the id of the present character of `side` whose centre is nearest (x, y), skipping
// `excluded`, or -1 when none qualifies. It compares squared distances as doubles, and because the
// test is strict an equal distance keeps the earlier character in m_charas.
int cWorld::NearestChara(tSub x, tSub y, int side, int excluded) const {
  int best = -1;
  double bestDistance = 0;
  for (const cPlayChara& c : m_charas) {
    if (!c.Present() || c.m_nId == excluded || c.m_nSide != side) continue;
    const double dx = static_cast<double>(CentreX(c) - x), dy = static_cast<double>(CentreY(c) - y);
    // A negative best takes the first candidate whatever its distance, so bestDistance never needs
    // a starting value.
    if (best < 0 || dx * dx + dy * dy < bestDistance) {
      best = c.m_nId;
      bestDistance = dx * dx + dy * dy;
    }
  }
  return best;
}

// Builds the start point and angle of each shot in clone k's volley. The fire point is the user's
// centre plus (position + clone step × k) × kSub; for example, a position of 2 with a step of 1 at
// k = 3 gives 5 × kSub. With mayAim false there is no target, so the aim point is the fire point
// itself.
std::vector<cWorld::cVolleyStart> cWorld::Volley(const cPlayChara& user, const flow::cEdShot& shot, int k, bool mayAim) {
  const bool right = user.m_bFacingRight;
  tSub ox = (shot.m_nPosX + static_cast<tSub>(shot.m_nPosXClone) * k) * kSub;
  tSub oy = (shot.m_nPosY + static_cast<tSub>(shot.m_nPosYClone) * k) * kSub;
  // The mirroring applies only while the user faces right.
  if (right && shot.m_bMirrorX != 0) ox = -ox;
  if (right && shot.m_bMirrorY != 0) oy = -oy;
  const tSub fx = CentreX(user) + ox, fy = CentreY(user) + oy;  // the fire point O
  const int formation = shot.m_nFormation;
  // In these two formations every start is turned toward the aim point on its own, through the
  // aimed lambda.
  const bool aimForced = formation == kThunder || formation == kSurround;
  const cPlayChara* target = mayAim ? Chara(TargetOf(user)) : nullptr;
  // The aim of "落雷" and "包囲": the target's centre (O without one, and for summons).
  const tSub ax = target ? CentreX(*target) : fx, ay = target ? CentreY(*target) : fy;
  double angle = 0;
  // When the direction cannot be resolved, the shot falls back to the facing: 0 degrees facing
  // right, 180 facing left.
  if (!DirectionAngle(user, shot.m_nShotDir, angle)) angle = right ? 0 : 180;
  // An explosion is not aimed; its ring is laid out from the base angle alone.
  if (mayAim && shot.m_bAimTarget != 0 && formation != kExplosion && target)
    angle = AngleOf(static_cast<double>(ax - fx), static_cast<double>(ay - fy));
  const double offset = static_cast<double>(shot.m_nAngleOfs + static_cast<tSub>(shot.m_nAngleOfsClone) * k);
  // With rotate-mirror set and the user facing right, the offset turns the other way.
  angle += shot.m_bRotateMirror != 0 && right ? -offset : offset;
  // A count of 0 or less still fires one shot.
  const int n = std::max<int>(1, shot.m_nCount);
  const tSub p1 = shot.m_anFormParam[0], p2 = shot.m_anFormParam[1], p3 = shot.m_anFormParam[2];
  const bool byAngle = shot.m_bPosByAngle != 0;
  std::vector<cVolleyStart> starts;
  // A start lying exactly on the aim point keeps the volley angle, so no angle is ever taken of a
  // zero vector.
  auto aimed = [&](tSub x, tSub y) {
    return cVolleyStart{x, y, aimForced && (x != ax || y != ay) ? AngleOf(static_cast<double>(ax - x), static_cast<double>(ay - y)) : angle};
  };
  switch (formation) {
    // A line running backward along the heading: shot i starts i × p1 hbl behind O, since the
    // vector is subtracted.
    case kStraightB:
      for (int i = 0; i < n; ++i) {
        tSub bx = 0, by = 0;
        AngleVector(angle, static_cast<double>(i * p1 * kHblSub), bx, by);
        starts.push_back({fx - bx, fy - by, angle});
      }
      break;
    case kSpread:
      for (int i = 0; i < n; ++i) {
        // The angles are centred on the base angle. With n = 3 and p1 = 15 they are −15, 0 and
        // +15; with n = 4 they are −22.5, −7.5, 7.5 and 22.5.
        const double a = angle + (i - (n - 1) / 2.0) * static_cast<double>(p1);
        tSub sx = 0, sy = 0;
        // Without byAngle every shot starts at O; with it, each starts one hbl out along its own
        // angle.
        if (byAngle) AngleVector(a, static_cast<double>(kHblSub), sx, sy);
        starts.push_back({fx + sx, fy + sy, a});
      }
      break;
    case kThunder: {
      // p2 columns, at least 1, spaced p3 hbl apart and centred on the aim x. Three columns with
      // p3 = 2 sit at −2, 0 and +2 hbl. Each column holds n shots, the first at m_nCameraY − 1 hbl
      // and each later one p1 hbl lower in y.
      const tSub columns = std::max<tSub>(1, p2);
      for (tSub j = 0; j < columns; ++j)
        for (int i = 0; i < n; ++i)
          starts.push_back(aimed(ax + Round((static_cast<double>(j) - (static_cast<double>(columns) - 1) / 2.0) * static_cast<double>(p3 * kHblSub)),
                                 m_nCameraY - kHblSub - i * p1 * kHblSub));
      break;
    }
    case kExplosion:
      // n shots share O and are spread evenly around the circle from the base angle; n = 4 gives
      // angle, +90, +180 and +270.
      for (int i = 0; i < n; ++i) starts.push_back({fx, fy, angle + i * 360.0 / n});
      break;
    case kSurround:
      for (int i = 0; i < n; ++i) {
        tSub px = 0, py = 0;
        // A ring of radius p1 hbl around the aim point, placed from angle 0 whatever the base
        // angle. The aimed lambda then points each shot at the centre.
        AngleVector(i * 360.0 / n, static_cast<double>(p1 * kHblSub), px, py);
        starts.push_back(aimed(ax + px, ay + py));
      }
      break;
    default: {  // "直進A": a row along the vertical, or across the way
      for (int i = 0; i < n; ++i) {
        // The offsets are centred on O and spaced p1 hbl apart: n = 3 with p1 = 2 gives −2, 0 and
        // +2 hbl. They run along y unless byAngle turns them perpendicular to the heading.
        const double along = (i - (n - 1) / 2.0) * static_cast<double>(p1 * kHblSub);
        tSub px = 0, py = Round(along);
        if (byAngle) AngleVector(angle + 90, along, px, py);
        starts.push_back({fx + px, fy + py, angle});
      }
      break;
    }
  }
  // Each start gets its own draw, halved, so it deviates by at most half of m_nSpread either way.
  if (shot.m_nSpread > 0)
    for (cVolleyStart& start : starts) start.m_dAngle += static_cast<double>(m_random.Range(-shot.m_nSpread, shot.m_nSpread)) / 2.0;
  return starts;
}

// Fires the command's shot: volleys for k = 0 up to the clone count (clamped to 20, so at most 21
// volleys), each start becoming one cPlayShot. Every shot keeps the shared pointer, so its data
// lives as long as the shot does.
void cWorld::Fire(int id, const flow::cFlowCommand& command) {
  if (!command.m_pShot) return;
  const std::shared_ptr<const flow::cEdShot> shot = command.m_pShot;
  const flow::cEdShot& s = *shot;
  const int clones = std::clamp<int>(s.m_nCloneCount, 0, 20);
  const int kind = s.m_nShotKind;
  // A formation or move type outside its table fires nothing.
  if (s.m_nFormation < kStraightA || s.m_nFormation > kSurround || kind < kMoveStraight || kind > kFall) return;
  for (int k = 0; k <= clones; ++k) {
    const cPlayChara& user = m_charas[static_cast<std::size_t>(id)];
    for (const cVolleyStart& start : Volley(user, s, k, true)) {
      // Shots and swords share one cap. Reaching it ends the whole command, dropping the remaining
      // starts and clones.
      if (static_cast<int>(m_shots.size() + m_swords.size()) >= kMostObjects) return;
      cPlayShot p;
      p.m_pShot = shot;
      p.m_nOwner = id;
      // The shot takes either the user's side or the set force, clamped to 0..7.
      p.m_nSide = s.m_bSameForce != 0 ? user.m_nSide : std::clamp<int>(s.m_nForce, 0, 7);
      p.m_bHeroShot = user.m_bHero;
      p.m_nX = p.m_nBaseX = start.m_nX;
      p.m_nY = p.m_nBaseY = start.m_nY;
      p.m_dAngle = start.m_dAngle;
      p.m_nKind = kind;
      // The speed is clamped to ±200 units before it is scaled.
      p.m_nSpeed = Clamp(s.m_nShotSpeed + static_cast<tSub>(s.m_nShotSpeedClone) * k, -200, 200) * kSpeedSub;
      // "加速度": a tenth of a speed unit a frame per unit; none from speed 0 or for the
      // aiming and homing types.
      if (s.m_bAccel != 0 && p.m_nSpeed != 0 && (kind == kMoveStraight || kind == kWave || kind == kFall))
        p.m_nAccel = (s.m_nAccel + static_cast<tSub>(s.m_nAccelClone) * k) * 10;
      // A negative range sum becomes 0.
      if (s.m_bRange != 0) p.m_nRange = std::max<tSub>(0, s.m_nRange + static_cast<tSub>(s.m_nRangeClone) * k) * kHblSub;
      // The lifetime is given in tenths and converted to frames, at least 1. MoveShots counts it
      // down before moving, so a lifetime of 1 frame ends at the next move.
      if (s.m_bLifetime != 0) p.m_nLifetime = std::max(1, (s.m_nLifetime + s.m_nLifetimeClone * k) * kFramesPerTenth);
      p.m_nGiant = std::clamp<int>(s.m_nShotGiant, 1, 10);
      p.m_nPower = s.m_nPower;
      p.m_nImpact = s.m_nImpact;
      switch (kind) {
        // Hero and target kinds fix their target at fire time. Nearest-aim picks once now from
        // side m_anMoveParam[1], never the owner; the nearest homing kinds choose theirs in
        // MoveShots instead.
        case kAimHero: case kHomeHero: p.m_nTarget = m_nHero; break;
        case kAimTarget: case kHomeTarget: p.m_nTarget = TargetOf(user); break;
        case kAimNearest: p.m_nTarget = NearestChara(p.m_nX, p.m_nY, s.m_anMoveParam[1], id); break;
        default: break;
      }
      m_shots.push_back(std::move(p));
    }
  }
}

// Tests every cell the shot box covers. Subtracting 1 from right and bottom makes those edges
// exclusive, so a box ending exactly on a cell line does not reach the next cell. Cells outside
// the map are skipped, so they never stop a shot.
bool cWorld::ShotMeetsBlock(const cPlayShot& shot) const {
  const cBox box = ShotBox(shot, false);
  for (tSub row = FloorDiv(box.m_nTop, kCellSub); row <= FloorDiv(box.m_nBottom - 1, kCellSub); ++row)
    for (tSub col = FloorDiv(box.m_nLeft, kCellSub); col <= FloorDiv(box.m_nRight - 1, kCellSub); ++col)
      if (m_blocks.Inside(static_cast<int>(col), static_cast<int>(row)) &&
          m_blocks.Meet(static_cast<int>(col), static_cast<int>(row), shot.m_nSide))
        return true;
  // A character acting as a block is a wall to the shots of its own side.
  for (const int id : m_blockCharas) {
    const cPlayChara& b = m_charas[static_cast<std::size_t>(id)];
    if (b.Present() && b.m_nSide == shot.m_nSide && CharaBox(b, kBoxFrame).Overlaps(box)) return true;
  }
  return false;
}

// Adds to m_touched each character whose shot box overlaps this shot. m_order must be sorted by
// the left edge of m_all for lower_bound to work. The search starts m_nWidestBox further left, so
// boxes that begin left of the shot but reach it are still found; the loop ends at the first box
// starting at or past the shot's right edge.
void cWorld::ShotTouches(cPlayShot& s) {
  const cBox box = ShotBox(s, false);
  auto first = std::lower_bound(m_order.begin(), m_order.end(), box.m_nLeft - m_nWidestBox, [&](int id, tSub left) {
    return m_boxes[static_cast<std::size_t>(id)].m_all.m_nLeft < left;
  });
  for (auto it = first; it != m_order.end(); ++it) {
    const int id = *it;
    const cContactBoxes& b = m_boxes[static_cast<std::size_t>(id)];
    if (b.m_all.m_nLeft >= box.m_nRight) break;
    const cPlayChara& v = m_charas[static_cast<std::size_t>(id)];
    if (!v.Present() || v.m_nSide == s.m_nSide || !b.m_shot.Overlaps(box)) continue;
    if (v.Invincible() == 2) continue;  // shots pass through it
    // Characters already hit by a pass-through shot, or already touched this frame, are not added
    // again.
    if (std::find(s.m_hit.begin(), s.m_hit.end(), id) != s.m_hit.end()) continue;
    if (std::find(s.m_touched.begin(), s.m_touched.end(), id) != s.m_touched.end()) continue;
    s.m_touched.push_back(id);
    if (s.m_pShot->m_bPassChars == 0) return;  // it stops at the first it touches
  }
}

// Moves each living shot one frame: clear the touches, age it, run its lifetime, aim or home,
// accelerate, work out the velocity, move in slices while checking blocks and characters, then
// apply its range. ShotHits relies on the m_touched lists this leaves.
void cWorld::MoveShots() {
  for (cPlayShot& s : m_shots) {
    if (!s.m_bAlive) continue;
    const flow::cEdShot& shot = *s.m_pShot;
    s.m_touched.clear();
    s.m_nMovedX = 0;
    ++s.m_nAge;
    // A lifetime of 0 means none. Otherwise it counts down, and the shot dies on the frame it
    // reaches 0, before it moves.
    if (s.m_nLifetime > 0 && --s.m_nLifetime == 0) {
      s.m_bAlive = false;
      continue;
    }
    auto aimAt = [&](int target) {
      const cPlayChara* t = Chara(target);
      if (!t) return false;
      s.m_dAngle = AngleOf(static_cast<double>(CentreX(*t) - s.m_nX), static_cast<double>(CentreY(*t) - s.m_nY));
      return true;
    };
    // p1 is the distance at which turning starts; p2 ends the homing window.
    const tSub p1 = shot.m_anMoveParam[0] * kHblSub, p2 = shot.m_anMoveParam[1] * kHblSub;
    // m_bAimed is set even when the target is gone and aimAt fails, so the turn is never retried.
    if (s.m_nKind >= kAimHero && s.m_nKind <= kAimTarget && !s.m_bAimed && s.m_nTravelled >= p1) {
      aimAt(s.m_nTarget);  // "軌道変更(hbl)": turns at the target once
      s.m_bAimed = true;
    }
    // Homing works while the distance travelled lies in [p1, p2]. Nearest kinds choose on their
    // first homing frame from side m_anMoveParam[2]; kHomeNearestNext chooses again whenever its
    // target is gone. The turn is capped at 5 degrees, so 20 degrees off takes 4 frames.
    if (s.m_nKind >= kHomeHero && s.m_nKind <= kHomeNearestNext && s.m_nTravelled >= p1 && s.m_nTravelled <= p2) {
      if (!s.m_bHoming && (s.m_nKind == kHomeNearest || s.m_nKind == kHomeNearestNext))
        s.m_nTarget = NearestChara(s.m_nX, s.m_nY, shot.m_anMoveParam[2], s.m_nOwner);
      s.m_bHoming = true;
      if (!Chara(s.m_nTarget) && s.m_nKind == kHomeNearestNext)
        s.m_nTarget = NearestChara(s.m_nX, s.m_nY, shot.m_anMoveParam[2], s.m_nOwner);
      if (const cPlayChara* t = Chara(s.m_nTarget)) {
        const double wanted = AngleOf(static_cast<double>(CentreX(*t) - s.m_nX), static_cast<double>(CentreY(*t) - s.m_nY));
        s.m_dAngle += std::clamp(AngleDifference(s.m_dAngle, wanted), -kHomingTurn, kHomingTurn);
      }
    }
    if (s.m_nAccel != 0 && !s.m_bStopped) {
      // Never through 0: a shot slowed to 0 stays still.
      const tSub next = s.m_nSpeed + s.m_nAccel;
      // For example, speed 3 with accel −5 gives next −2, which becomes 0; the acceleration is
      // then cleared.
      s.m_nSpeed = (s.m_nSpeed > 0 && next < 0) || (s.m_nSpeed < 0 && next > 0) ? 0 : Clamp(next, -m_nSpeedLimit, m_nSpeedLimit);
      if (s.m_nSpeed == 0) s.m_nAccel = 0;
    }
    tSub vx = 0, vy = 0;
    if (!s.m_bStopped) {
      AngleVector(s.m_dAngle, static_cast<double>(s.m_nSpeed), vx, vy);
      if (s.m_nKind == kWave) {
        // A point flies straight; the shot waves across its way about it.
        tSub wx = 0, wy = 0;
        // The phase is m_anMoveParam[2] + m_anMoveParam[1] × age. The sideways offset is p1 × sin
        // of it, and the velocity becomes whatever carries the shot from where it is to base point
        // + offset.
        const double phase = static_cast<double>(shot.m_anMoveParam[2]) + static_cast<double>(shot.m_anMoveParam[1]) * s.m_nAge;
        AngleVector(s.m_dAngle + 90, static_cast<double>(p1) * std::sin(Radians(phase)), wx, wy);
        s.m_nBaseX += vx;
        s.m_nBaseY += vy;
        vx = s.m_nBaseX + wx - s.m_nX;
        vy = s.m_nBaseY + wy - s.m_nY;
      }
      // After p1 travelled, the fall speed grows by m_nGravity each frame up to the speed limit
      // and is added to vy.
      if (s.m_nKind == kFall && s.m_nTravelled >= p1) {
        s.m_nFallSpeed = std::min(s.m_nFallSpeed + m_nGravity, m_nSpeedLimit);
        vy += s.m_nFallSpeed;
      }
      // The camera's movement is added on each axis whose scroll type is 1. Under the old rule the
      // aiming and homing kinds take it away again, so they do not ride the scroll.
      if (shot.m_bSyncScroll != 0) {
        if (m_nScrollTypeX == 1) vx += m_nCameraMovedX;
        if (m_nScrollTypeY == 1) vy += m_nCameraMovedY;
        // The old rule: the scroll eats into the speed of the aiming and homing types.
        if (m_pSystem->m_bOldAutoScroll != 0 && s.m_nKind >= kAimHero && s.m_nKind <= kHomeNearestNext) {
          if (m_nScrollTypeX == 1) vx -= m_nCameraMovedX;
          if (m_nScrollTypeY == 1) vy -= m_nCameraMovedY;
        }
      }
    }
    // The clamp comes after scroll and fall are added, so no frame moves further than the limit.
    vx = Clamp(vx, -m_nSpeedLimit, m_nSpeedLimit);
    vy = Clamp(vy, -m_nSpeedLimit, m_nSpeedLimit);
    // In b slices: blocks stop it; characters are found after the precision's slices.
    const tSub b = m_nSlices;
    std::size_t check = 0;
    for (tSub i = 0; i < b && s.m_bAlive; ++i) {
      // Each step is a difference of cumulative shares, so the steps add up to vx. With vx = 10
      // and b = 3, the shares 3, 6 and 10 give steps of 3, 3 and 4.
      s.m_nX += FloorDiv((i + 1) * vx, b) - FloorDiv(i * vx, b);
      s.m_nY += FloorDiv((i + 1) * vy, b) - FloorDiv(i * vy, b);
      if (shot.m_bPassBlocks == 0 && ShotMeetsBlock(s)) {
        s.m_bAlive = false;
        break;
      }
      // m_shotChecks holds ascending slice counts. Every check due by slice i + 1 runs here.
      while (check < m_shotChecks.size() && m_shotChecks[check] <= i + 1) {
        ++check;
        ShotTouches(s);
      }
      // A shot that stops at characters stops moving at its first touch; ShotHits ends it.
      if (shot.m_bPassChars == 0 && !s.m_touched.empty()) break;
    }
    // ShotHits uses this to decide which way the victim is pushed.
    s.m_nMovedX = vx;
    // The whole intended length counts, even when a block or a touch cut the move short.
    s.m_nTravelled += Length(vx, vy);
    // A shot touched at its range end gets a lifetime of 1, so ShotHits handles this frame's touch
    // and the next MoveShots removes it.
    if (s.m_bAlive && s.m_nRange >= 0 && s.m_nTravelled >= s.m_nRange) {
      if (shot.m_bKeepAtEnd != 0) s.m_bStopped = true;  // "最後に消滅しない": it stays there
      else if (s.m_touched.empty()) s.m_bAlive = false;
      else s.m_nLifetime = 1;  // its touches of this frame still count
    }
  }
}

// The palette number is 1-based, and 0 means no item. The owner must still exist, and an item
// whose take type is 2 is never given.
void cWorld::Reward(int owner, const flow::cEdShot& shot) {
  // "取得アイテム": the user takes it at each hit that reaches, unless it cannot be taken.
  if (shot.m_nItemPalette == 0 || !Chara(owner)) return;
  const std::shared_ptr<const model::cEdItem> item = PaletteItem(shot.m_nItemPalette - 1, shot.m_nItemNo);
  if (item && item->m_nTakeType != 2) TakeEntry(owner, item);
}

// Handles the touches left by MoveShots, then shot against shot. Shots that died this frame but
// still hold touches are handled too, as when a shot's range ended.
void cWorld::ShotHits() {
  // The touches found in the movement, in play order of the shots.
  for (cPlayShot& s : m_shots) {
    if (!s.m_bAlive && s.m_touched.empty()) continue;
    for (const int id : s.m_touched) {
      cPlayChara* v = Chara(id);
      if (!v) continue;
      if (v->m_bActive) v->m_nEvents |= kEventHitShot;
      // The push follows the sign of the shot's last x movement. Without x movement it is away
      // from the shot's x, and a victim exactly level goes right.
      const int away = s.m_nMovedX != 0 ? (s.m_nMovedX > 0 ? 1 : -1) : (CentreX(*v) >= s.m_nX ? 1 : -1);
      if (Hit(id, s.m_nOwner, s.m_nPower, s.m_nImpact, away)) {
        // Effect 0 and numbers past the list show nothing.
        if (s.m_pShot->m_nEffect > 0 && s.m_pShot->m_nEffect < Database().m_listEffect.Count())
          Event(ePlayEventKind::Effect, s.m_pShot->m_nEffect, s.m_nOwner, Dots(s.m_nX), Dots(s.m_nY), {100, 0, 0, 0});
        Reward(s.m_nOwner, *s.m_pShot);
      }
      // A pass-through shot remembers the victim so it never hits it again. Any other shot ends,
      // having touched only one character.
      if (s.m_pShot->m_bPassChars != 0) s.m_hit.push_back(id);
      else s.m_bAlive = false;
    }
  }
  // Shots of two sides that touch: one with "ショットに当たると消滅" goes when the other's
  // vanish value is at least its own (one without the box counts 9).
  std::vector<bool> vanish(m_shots.size(), false);
  for (std::size_t i = 0; i < m_shots.size(); ++i) {
    const cPlayShot& a = m_shots[i];
    if (!a.m_bAlive || a.m_pShot->m_bVanishOnShot == 0) continue;
    const cBox box = ShotBox(a, true);
    for (std::size_t j = 0; j < m_shots.size(); ++j) {
      const cPlayShot& other = m_shots[j];
      if (i == j || !other.m_bAlive || other.m_nSide == a.m_nSide || !box.Overlaps(ShotBox(other, true))) continue;
      const int strength = other.m_pShot->m_bVanishOnShot != 0 ? other.m_pShot->m_nVanishValue : 9;
      if (strength >= a.m_pShot->m_nVanishValue) vanish[i] = true;
    }
  }
  for (std::size_t i = 0; i < m_shots.size(); ++i)
    if (vanish[i]) m_shots[i].m_bAlive = false;
}

// Starts a sword swing. The shot's m_nShotKind is used as the sword type row. A bad row, a type
// with no positions, or the object cap reached gives nothing.
void cWorld::Swing(int id, const flow::cFlowCommand& command) {
  if (!command.m_pShot) return;
  const int row = command.m_pShot->m_nShotKind;
  if (row < 0 || row >= Database().m_listSwordType.Count()) return;
  const auto& positions = Database().m_listSwordType[static_cast<std::size_t>(row)].m_listPositions;
  if (positions.empty() || static_cast<int>(m_shots.size() + m_swords.size()) >= kMostObjects) return;
  cPlaySword sword;
  sword.m_pShot = command.m_pShot;
  sword.m_nOwner = id;
  const cPlayChara& user = m_charas[static_cast<std::size_t>(id)];
  sword.m_nSide = command.m_pShot->m_bSameForce != 0 ? user.m_nSide : std::clamp<int>(command.m_pShot->m_nForce, 0, 7);
  sword.m_nSwordType = row;
  sword.m_nPosition = 0;
  // A negative time counts as 0.
  sword.m_nFramesLeft = std::max(0, positions[0].m_nTime) * kFramesPerTenth;
  m_swords.push_back(std::move(sword));
}

// Each frame, advances every living sword past the positions whose frames have run out, then
// places its box around the owner. A sword ends when its owner is gone or its last position has
// passed.
void cWorld::PlaceSwords() {
  for (cPlaySword& sword : m_swords) {
    if (!sword.m_bAlive) continue;
    const cPlayChara* owner = Chara(sword.m_nOwner);
    const auto& positions = Database().m_listSwordType[static_cast<std::size_t>(sword.m_nSwordType)].m_listPositions;
    // A position of no time passes at once.
    while (sword.m_nFramesLeft <= 0 && ++sword.m_nPosition < positions.Count())
      sword.m_nFramesLeft = std::max(0, positions[static_cast<std::size_t>(sword.m_nPosition)].m_nTime) * kFramesPerTenth;
    if (!owner || sword.m_nPosition >= positions.Count()) {
      sword.m_bAlive = false;
      continue;
    }
    const model::cSwordPos& pos = positions[static_cast<std::size_t>(sword.m_nPosition)];
    const tSub n = std::clamp<int>(sword.m_pShot->m_nShotGiant, 1, 10);
    // Offsets are scaled by the giant size (1..10) and mirrored only when the owner faces right
    // and the flip is set.
    tSub ox = pos.m_nOffsetX * n * kSub, oy = pos.m_nOffsetY * n * kSub;
    if (owner->m_bFacingRight && pos.m_bFlipX != 0) ox = -ox;
    if (owner->m_bFacingRight && pos.m_bFlipY != 0) oy = -oy;
    sword.m_nX = CentreX(*owner) + ox;
    sword.m_nY = CentreY(*owner) + oy;
    // Width and height are at least 1 before they are scaled and halved.
    sword.m_nHalfW = std::max(1, pos.m_nWidth) * n * kSub / 2;
    sword.m_nHalfH = std::max(1, pos.m_nHeight) * n * kSub / 2;
    // The count drops after placing, so a position given t frames is shown for t frames.
    --sword.m_nFramesLeft;
  }
}

// Hits each living sword's box against characters of other sides, never its owner. The scan runs
// m_order from its start and stops at the first left edge at or past the box's right.
void cWorld::SwordHits() {
  for (cPlaySword& sword : m_swords) {
    if (!sword.m_bAlive) continue;
    const cBox box{sword.m_nX - sword.m_nHalfW, sword.m_nY - sword.m_nHalfH, sword.m_nX + sword.m_nHalfW, sword.m_nY + sword.m_nHalfH};
    std::vector<int> victims;
    for (const int id : m_order) {
      const cContactBoxes& b = m_boxes[static_cast<std::size_t>(id)];
      if (b.m_all.m_nLeft >= box.m_nRight) break;
      const cPlayChara& v = m_charas[static_cast<std::size_t>(id)];
      if (!v.Present() || v.m_nSide == sword.m_nSide || id == sword.m_nOwner || !b.m_shot.Overlaps(box)) continue;
      if (std::find(sword.m_hit.begin(), sword.m_hit.end(), id) != sword.m_hit.end()) continue;
      victims.push_back(id);
    }
    // Victims are handled by ascending id.
    std::sort(victims.begin(), victims.end());  // play order
    const cPlayChara* owner = Chara(sword.m_nOwner);
    for (const int id : victims) {
      // The victim is recorded before Hit, so even a hit that Hit refuses is not tried again in
      // this swing.
      sword.m_hit.push_back(id);  // one swing hits a character once
      const cPlayChara& v = m_charas[static_cast<std::size_t>(id)];
      // The push is away from the owner's centre, or from the sword's if the owner is gone. A
      // victim exactly level follows the owner's facing, or goes left without an owner.
      const tSub dx = CentreX(v) - (owner ? CentreX(*owner) : sword.m_nX);
      const int away = dx != 0 ? (dx > 0 ? 1 : -1) : (owner && owner->m_bFacingRight ? 1 : -1);
      if (Hit(id, sword.m_nOwner, sword.m_pShot->m_nPower, sword.m_pShot->m_nImpact, away)) {
        if (sword.m_pShot->m_nEffect > 0 && sword.m_pShot->m_nEffect < Database().m_listEffect.Count())
          Event(ePlayEventKind::Effect, sword.m_pShot->m_nEffect, sword.m_nOwner, Dots(CentreX(v)), Dots(CentreY(v)), {100, 0, 0, 0});
        Reward(sword.m_nOwner, *sword.m_pShot);
      }
    }
  }
}

}  // namespace mn::play
