// Shots and swords: where a volley starts (formations), how shots fly (move types),
// what they hit, and sword swings of the sword types.
#include <algorithm>
#include <cstdlib>

#include "play/world.h"

namespace mn::play {
namespace {

enum eFormation : int { kStraightA = 0, kStraightB, kSpread, kThunder, kExplosion, kSurround };
enum eShotMove : int { kMoveStraight = 0, kAimHero, kAimNearest, kAimTarget, kHomeHero, kHomeNearest, kHomeTarget,
                       kHomeNearestNext, kWave, kFall };

}  // namespace

int cWorld::NearestChara(int x, int y, int side, bool anySide, int excluded) const {
  int best = -1;
  std::int64_t bestDistance = 0;
  for (const cPlayChara& c : m_charas) {
    if (!c.Present() || c.m_nId == excluded || (!anySide && c.m_nSide != side)) continue;
    const std::int64_t dx = CentreX(c) - x, dy = CentreY(c) - y;
    if (best < 0 || dx * dx + dy * dy < bestDistance) {
      best = c.m_nId;
      bestDistance = dx * dx + dy * dy;
    }
  }
  return best;
}

std::vector<cWorld::cVolleyStart> cWorld::Volley(const cPlayChara& user, const flow::cEdShot& shot, int k) {
  const bool right = user.m_bFacingRight;
  int ox = shot.m_nPosX + shot.m_nPosXClone * k;
  int oy = shot.m_nPosY + shot.m_nPosYClone * k;
  if (right && shot.m_bMirrorX != 0) ox = -ox;
  if (right && shot.m_bMirrorY != 0) oy = -oy;
  int angle = 0;
  const int offset = shot.m_nAngleOfs + shot.m_nAngleOfsClone * k;
  if (!DirectionAngle(user, shot.m_nShotDir, offset, shot.m_bRotateMirror != 0 && right, angle))
    angle = (right ? 0 : 180) + offset;
  const int formation = shot.m_nFormation;
  // "角度に応じて発射位置を変更": the offset turns with the angle, from the front.
  if (shot.m_bPosByAngle != 0 && (formation == kStraightA || formation == kSpread)) {
    const int turn = angle - (right ? 0 : 180);
    const std::int64_t mx = ox, my = -oy;
    ox = static_cast<int>(RoundDiv(mx * CosDeg(turn) - my * SinDeg(turn), kTrigScale));
    oy = -static_cast<int>(RoundDiv(mx * SinDeg(turn) + my * CosDeg(turn), kTrigScale));
  }
  const int cx = CentreX(user) + ox * kSub;
  const int cy = CentreY(user) + oy * kSub;
  const int target = TargetOf(user);
  const bool hasTarget = target >= 0 && target != user.m_nId;
  const int tx = hasTarget ? CentreX(m_charas[static_cast<std::size_t>(target)]) : cx;
  const int ty = hasTarget ? CentreY(m_charas[static_cast<std::size_t>(target)]) : cy;
  const bool aim = (shot.m_bAimTarget != 0 || formation == kThunder || formation == kSurround) && formation != kExplosion;
  if (aim && hasTarget && formation != kThunder && formation != kSurround) angle = AngleOf(tx - cx, ty - cy) + offset;
  const int n = std::max<int>(1, shot.m_nCount);
  const int p1 = shot.m_anFormParam[0], p2 = shot.m_anFormParam[1], p3 = shot.m_anFormParam[2];
  std::vector<cVolleyStart> starts;
  switch (formation) {
    case kStraightB:
      for (int i = 0; i < n; ++i) {
        int bx = 0, by = 0;
        AngleVector(angle + 180, i * p1 * kHblSub, bx, by);
        starts.push_back({cx + bx, cy + by, angle});
      }
      break;
    case kSpread:
      for (int i = 0; i < n; ++i) starts.push_back({cx, cy, n > 1 ? angle - p1 / 2 + i * p1 / (n - 1) : angle});
      break;
    case kThunder: {
      // Columns above the screen over the target, each falling at it.
      const int columns = std::max(1, p2);
      for (int c = 0; c < columns; ++c)
        for (int i = 0; i < n; ++i) {
          const int x = tx + (2 * c - (columns - 1)) * p3 * kHblSub / 2;
          const int y = m_nCameraY - kHblSub - i * p1 * kHblSub;
          starts.push_back({x, y, hasTarget ? AngleOf(tx - x, ty - y) : 270});
        }
      break;
    }
    case kExplosion:
      for (int i = 0; i < n; ++i) starts.push_back({cx, cy, angle + i * 360 / n});
      break;
    case kSurround:
      for (int i = 0; i < n; ++i) {
        int px = 0, py = 0;
        AngleVector(angle + i * 360 / n, p1 * kHblSub, px, py);
        starts.push_back({tx + px, ty + py, AngleOf(-px, -py)});
      }
      break;
    default:  // "直進A": side by side across the way
      for (int i = 0; i < n; ++i) {
        int px = 0, py = 0;
        AngleVector(angle + 90, (2 * i - (n - 1)) * p1 * kHblSub / 2, px, py);
        starts.push_back({cx + px, cy + py, angle});
      }
      break;
  }
  if (shot.m_nSpread > 0)
    for (cVolleyStart& start : starts)
      start.m_nAngle += static_cast<int>(m_random.Range(-shot.m_nSpread / 2, shot.m_nSpread / 2));
  return starts;
}

void cWorld::Fire(int id, const flow::cFlowCommand& command) {
  if (!command.m_pShot) return;
  const std::shared_ptr<const flow::cEdShot> shot = command.m_pShot;
  const flow::cEdShot& s = *shot;
  const cPlayChara& user = m_charas[static_cast<std::size_t>(id)];
  const int clones = std::clamp<int>(s.m_nCloneCount, 0, 20);
  const int kind = s.m_nShotKind;
  for (int k = 0; k <= clones; ++k) {
    for (const cVolleyStart& start : Volley(user, s, k)) {
      cPlayShot p;
      p.m_pShot = shot;
      p.m_nOwner = id;
      p.m_nSide = s.m_bSameForce != 0 ? user.m_nSide : std::clamp<int>(s.m_nForce, 0, 7);
      p.m_bHeroShot = user.m_bHero;
      p.m_nX = start.m_nX;
      p.m_nY = start.m_nY;
      p.m_nAngle = start.m_nAngle;
      p.m_nSpeed = Clamp(static_cast<long long>(s.m_nShotSpeed) + static_cast<long long>(s.m_nShotSpeedClone) * k, -m_nSpeedLimit, m_nSpeedLimit) * kSpeedSub;
      // "加速度": a tenth of a speed unit a frame per unit; none at speed 0 or for the
      // aiming and homing move types.
      const bool accelerates = kind == kMoveStraight || kind == kWave || kind == kFall;
      if (s.m_bAccel != 0 && p.m_nSpeed != 0 && accelerates) p.m_nAccel = s.m_nAccel + s.m_nAccelClone * k;
      if (s.m_bRange != 0) p.m_nRange = std::max<std::int64_t>(0, s.m_nRange + static_cast<std::int64_t>(s.m_nRangeClone) * k) * kHblSub;
      if (s.m_bLifetime != 0) p.m_nLifetime = std::max(1, (s.m_nLifetime + s.m_nLifetimeClone * k) * kFramesPerTenth);
      p.m_nGiant = std::clamp<int>(s.m_nShotGiant, 1, 10);
      p.m_nPower = s.m_nPower;
      p.m_nImpact = s.m_nImpact;
      const int m1 = s.m_anMoveParam[0], m2 = s.m_anMoveParam[1], m3 = s.m_anMoveParam[2];
      switch (kind) {
        case kAimHero: case kHomeHero: p.m_nTarget = m_nHero; break;
        case kAimNearest: p.m_nTarget = NearestChara(p.m_nX, p.m_nY, m2, false, id); break;
        case kHomeNearest: case kHomeNearestNext: p.m_nTarget = NearestChara(p.m_nX, p.m_nY, m3, false, id); break;
        case kAimTarget: case kHomeTarget: p.m_nTarget = TargetOf(user); break;
        default: break;
      }
      if (kind >= kAimHero && kind <= kAimTarget) {
        if (p.m_nTarget >= 0) {
          const cPlayChara& t = m_charas[static_cast<std::size_t>(p.m_nTarget)];
          p.m_nAngle = AngleOf(CentreX(t) - p.m_nX, CentreY(t) - p.m_nY);
        }
        p.m_nRetargetAt = m1 > 0 ? m1 * kHblSub : -1;  // "軌道変更(hbl)": aims once more there
      }
      if (kind >= kHomeHero && kind <= kHomeNearestNext) {
        p.m_nHomingFrom = m1 * kHblSub;
        p.m_nHomingTo = m2 * kHblSub;
      }
      if (kind == kWave) {
        p.m_nWaveBaseX = p.m_nX;
        p.m_nWaveBaseY = p.m_nY;
      }
      if (kind == kFall) p.m_nRetargetAt = -1;
      (void)m3;
      m_shots.push_back(std::move(p));
    }
  }
}

bool cWorld::HitBy(int victimId, int owner, const flow::cEdShot& shot, int power, int impact, int x, int y) {
  cPlayChara& victim = m_charas[static_cast<std::size_t>(victimId)];
  victim.m_nEvents |= kEventHitShot;
  if (victim.Invincible() == 0) Damage(victimId, owner, power, impact, x, true);
  if (shot.m_nEffect > 0 && shot.m_nEffect < Database().m_listEffect.Count())
    Event(ePlayEventKind::Effect, shot.m_nEffect, victimId, Dots(x), Dots(y), {100, 0, 0, 0});
  // "取得アイテム": the one whose shot or sword hit takes it.
  if (shot.m_nItemPalette != 0 && owner >= 0 && m_charas[static_cast<std::size_t>(owner)].Present())
    GetItem(owner, PaletteItem(shot.m_nItemPalette - 1, shot.m_nItemNo));
  return true;
}

void cWorld::ShotHits(cPlayShot& s) {
  const cBox box = ShotBox(s, false);
  auto first = std::lower_bound(m_order.begin(), m_order.end(), box.m_nLeft - m_nWidestBox, [&](int id, int left) {
    return m_boxes[static_cast<std::size_t>(id)].m_all.m_nLeft < left;
  });
  for (auto it = first; it != m_order.end() && s.m_bAlive; ++it) {
    const int id = *it;
    const cContactBoxes& b = m_boxes[static_cast<std::size_t>(id)];
    if (b.m_all.m_nLeft >= box.m_nRight) break;
    const cPlayChara& v = m_charas[static_cast<std::size_t>(id)];
    if (!v.Present() || v.m_nSide == s.m_nSide || id == s.m_nOwner || !b.m_shot.Overlaps(box)) continue;
    if (v.Invincible() == 2) continue;  // shots pass through it
    if (std::find(s.m_hit.begin(), s.m_hit.end(), id) != s.m_hit.end()) continue;
    HitBy(id, s.m_nOwner, *s.m_pShot, s.m_nPower, s.m_nImpact, s.m_nX, s.m_nY);
    if (s.m_pShot->m_bPassChars != 0) s.m_hit.push_back(id);
    else s.m_bAlive = false;
  }
}

void cWorld::MoveShots() {
  for (cPlayShot& s : m_shots) {
    if (!s.m_bAlive) continue;
    const flow::cEdShot& shot = *s.m_pShot;
    const int kind = shot.m_nShotKind;
    ++s.m_nAge;
    if (s.m_nLifetime > 0 && --s.m_nLifetime == 0) {
      s.m_bAlive = false;
      continue;
    }
    auto aimAt = [&](int target) {
      if (target < 0 || !m_charas[static_cast<std::size_t>(target)].Present()) return false;
      const cPlayChara& t = m_charas[static_cast<std::size_t>(target)];
      s.m_nAngle = AngleOf(CentreX(t) - s.m_nX, CentreY(t) - s.m_nY);
      return true;
    };
    if (kind >= kAimHero && kind <= kAimTarget && s.m_nRetargetAt >= 0 && s.m_nTravelled >= s.m_nRetargetAt) {
      aimAt(s.m_nTarget);
      s.m_nRetargetAt = -1;
    }
    if (kind >= kHomeHero && kind <= kHomeNearestNext && s.m_nTravelled >= s.m_nHomingFrom && s.m_nTravelled <= s.m_nHomingTo) {
      if (!aimAt(s.m_nTarget)) {
        // A target that is gone: "対象死亡時、誘導を無効化" stops homing, "対象を変更" finds another.
        s.m_nTarget = kind == kHomeNearestNext ? NearestChara(s.m_nX, s.m_nY, shot.m_anMoveParam[2], false, s.m_nOwner) : -1;
        if (kind == kHomeNearestNext) aimAt(s.m_nTarget);
      }
    }
    if (!s.m_bStopped) s.m_nSpeed = Clamp(static_cast<long long>(s.m_nSpeed) + s.m_nAccel, -m_nSpeedLimit * kSpeedSub, m_nSpeedLimit * kSpeedSub);
    int vx = 0, vy = 0;
    if (!s.m_bStopped) {
      AngleVector(s.m_nAngle, s.m_nSpeed, vx, vy);
      if (kind == kWave) {
        // Across its way, amplitude "波の最大(hbl)", "波の速度" degrees a frame.
        const int amplitude = shot.m_anMoveParam[0] * kHblSub;
        const int phase = shot.m_anMoveParam[2];
        const int now = static_cast<int>(RoundDiv(static_cast<std::int64_t>(amplitude) * SinDeg(phase + s.m_nAge * shot.m_anMoveParam[1]), kTrigScale));
        const int before = static_cast<int>(RoundDiv(static_cast<std::int64_t>(amplitude) * SinDeg(phase + (s.m_nAge - 1) * shot.m_anMoveParam[1]), kTrigScale));
        int wx = 0, wy = 0;
        AngleVector(s.m_nAngle + 90, now - before, wx, wy);
        vx += wx;
        vy += wy;
      }
      if (kind == kFall) {
        s.m_nFallSpeed = std::min(s.m_nFallSpeed + m_nGravity, m_nSpeedLimit * kSpeedSub);
        vy += s.m_nFallSpeed;
      }
    }
    // Checked in steps along the way: blocks stop it, characters are hit.
    const int steps = std::max(1, m_nHitSteps);
    int doneX = 0, doneY = 0;
    for (int part = 1; part <= steps && s.m_bAlive; ++part) {
      const int nx = static_cast<int>(static_cast<std::int64_t>(vx) * part / steps);
      const int ny = static_cast<int>(static_cast<std::int64_t>(vy) * part / steps);
      s.m_nX += nx - doneX;
      s.m_nY += ny - doneY;
      doneX = nx;
      doneY = ny;
      if (shot.m_bPassBlocks == 0) {
        const cBox box = ShotBox(s, false);
        for (int row = FloorDiv(box.m_nTop, kCellSub); row <= FloorDiv(box.m_nBottom - 1, kCellSub) && s.m_bAlive; ++row)
          for (int col = FloorDiv(box.m_nLeft, kCellSub); col <= FloorDiv(box.m_nRight - 1, kCellSub); ++col)
            if (m_blocks.Inside(col, row) && m_blocks.Meet(col, row, s.m_nSide)) {
              s.m_bAlive = false;
              break;
            }
      }
      if (s.m_bAlive) ShotHits(s);
      if (vx == 0 && vy == 0) break;
    }
    s.m_nTravelled += Length(vx, vy);
    if (s.m_bAlive && s.m_nRange >= 0 && s.m_nTravelled >= s.m_nRange) {
      if (shot.m_bKeepAtEnd != 0) s.m_bStopped = true;  // "最後に消滅しない": it stays there
      else s.m_bAlive = false;
    }
  }
  // Shots of two sides that meet: one with "ショットに当たると消滅" goes when the other's
  // vanish value is at least its own (a shot without the option counts 10).
  for (std::size_t i = 0; i < m_shots.size(); ++i) {
    cPlayShot& a = m_shots[i];
    if (!a.m_bAlive || a.m_pShot->m_bVanishOnShot == 0) continue;
    const cBox box = ShotBox(a, true);
    for (std::size_t j = 0; j < m_shots.size(); ++j) {
      const cPlayShot& b = m_shots[j];
      if (i == j || !b.m_bAlive || b.m_nSide == a.m_nSide || !box.Overlaps(ShotBox(b, true))) continue;
      const int strength = b.m_pShot->m_bVanishOnShot != 0 ? b.m_pShot->m_nVanishValue : 10;
      if (strength >= a.m_pShot->m_nVanishValue) {
        a.m_bAlive = false;
        break;
      }
    }
  }
}

void cWorld::Swing(int id, const flow::cFlowCommand& command) {
  if (!command.m_pShot) return;
  const int row = command.m_pShot->m_nShotKind;
  if (row < 0 || row >= Database().m_listSwordType.Count()) return;
  if (Database().m_listSwordType[static_cast<std::size_t>(row)].m_listPositions.empty()) return;
  cPlaySword sword;
  sword.m_pShot = command.m_pShot;
  sword.m_nOwner = id;
  const cPlayChara& user = m_charas[static_cast<std::size_t>(id)];
  sword.m_nSide = command.m_pShot->m_bSameForce != 0 ? user.m_nSide : std::clamp<int>(command.m_pShot->m_nForce, 0, 7);
  sword.m_nSwordType = row;
  sword.m_nPosition = 0;
  sword.m_nFramesLeft = std::max(0, Database().m_listSwordType[static_cast<std::size_t>(row)].m_listPositions[0].m_nTime) * kFramesPerTenth;
  m_swords.push_back(std::move(sword));
}

void cWorld::SwingSwords() {
  for (cPlaySword& sword : m_swords) {
    if (!sword.m_bAlive) continue;
    const cPlayChara& owner = m_charas[static_cast<std::size_t>(sword.m_nOwner)];
    const auto& positions = Database().m_listSwordType[static_cast<std::size_t>(sword.m_nSwordType)].m_listPositions;
    // Positions of no time pass at once.
    while (sword.m_nFramesLeft <= 0 && ++sword.m_nPosition < positions.Count())
      sword.m_nFramesLeft = std::max(0, positions[static_cast<std::size_t>(sword.m_nPosition)].m_nTime) * kFramesPerTenth;
    if (!owner.Present() || sword.m_nPosition >= positions.Count()) {
      sword.m_bAlive = false;
      continue;
    }
    const model::cSwordPos& pos = positions[static_cast<std::size_t>(sword.m_nPosition)];
    const int n = std::clamp<int>(sword.m_pShot->m_nShotGiant, 1, 10);
    int ox = pos.m_nOffsetX * n, oy = pos.m_nOffsetY * n;
    if (owner.m_bFacingRight && pos.m_bFlipX != 0) ox = -ox;
    if (owner.m_bFacingRight && pos.m_bFlipY != 0) oy = -oy;
    const int cx = CentreX(owner) + ox * kSub, cy = CentreY(owner) + oy * kSub;
    const int hw = std::max(1, pos.m_nWidth) * n * kSub / 2, hh = std::max(1, pos.m_nHeight) * n * kSub / 2;
    const cBox box{cx - hw, cy - hh, cx + hw, cy + hh};
    for (const int id : m_order) {
      const cContactBoxes& b = m_boxes[static_cast<std::size_t>(id)];
      if (b.m_all.m_nLeft >= box.m_nRight) break;
      const cPlayChara& v = m_charas[static_cast<std::size_t>(id)];
      if (!v.Present() || v.m_nSide == sword.m_nSide || id == sword.m_nOwner || !b.m_chara.Overlaps(box)) continue;
      if (std::find(sword.m_hit.begin(), sword.m_hit.end(), id) != sword.m_hit.end()) continue;
      sword.m_hit.push_back(id);  // one swing hits a character once
      HitBy(id, sword.m_nOwner, *sword.m_pShot, sword.m_pShot->m_nPower, sword.m_pShot->m_nImpact, cx, cy);
      if (sword.m_pShot->m_bPassChars == 0) {
        sword.m_bAlive = false;
        break;
      }
    }
    if (sword.m_bAlive) --sword.m_nFramesLeft;
  }
}

}  // namespace mn::play
