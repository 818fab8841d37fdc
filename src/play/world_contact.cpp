// Who touched what: characters one another (body hits between sides), items, and what
// follows a hit: damage, invincibility, impact, death, score and dropped items.
#include <algorithm>

#include "flow/command_types.h"
#include "play/world.h"

namespace mn::play {
namespace {

constexpr int kSoundDamage = 7, kSoundHeroDeath = 8, kSoundEnemyDeath = 9;
// Frames an impact pushes a character over.
constexpr int kImpactFrames = 10;


}  // namespace

void cWorld::BuildOrder() {
  m_boxes.resize(m_charas.size());
  m_order.clear();
  m_nWidestBox = 0;
  for (const cPlayChara& c : m_charas) {
    if (!c.Present()) continue;
    cContactBoxes& b = m_boxes[static_cast<std::size_t>(c.m_nId)];
    b.m_chara = CharaBox(c, kBoxChara);
    b.m_body = CharaBox(c, kBoxBody);
    b.m_shot = CharaBox(c, kBoxShot);
    b.m_all = cBox{std::min({b.m_chara.m_nLeft, b.m_body.m_nLeft, b.m_shot.m_nLeft}),
                   std::min({b.m_chara.m_nTop, b.m_body.m_nTop, b.m_shot.m_nTop}),
                   std::max({b.m_chara.m_nRight, b.m_body.m_nRight, b.m_shot.m_nRight}),
                   std::max({b.m_chara.m_nBottom, b.m_body.m_nBottom, b.m_shot.m_nBottom})};
    m_nWidestBox = std::max(m_nWidestBox, b.m_all.m_nRight - b.m_all.m_nLeft);
    m_order.push_back(c.m_nId);
  }
  std::sort(m_order.begin(), m_order.end(), [&](int a, int b) {
    const int la = m_boxes[static_cast<std::size_t>(a)].m_all.m_nLeft, lb = m_boxes[static_cast<std::size_t>(b)].m_all.m_nLeft;
    return la != lb ? la < lb : a < b;
  });
}

void cWorld::Contacts() {
  BuildOrder();
  MoveShots();
  SwingSwords();
  CharaContacts();
  ItemContacts();
}

void cWorld::CharaContacts() {
  std::vector<std::pair<int, int>> pairs;
  for (std::size_t i = 0; i < m_order.size(); ++i) {
    const int a = m_order[i];
    const cBox& ua = m_boxes[static_cast<std::size_t>(a)].m_all;
    for (std::size_t j = i + 1; j < m_order.size(); ++j) {
      const int b = m_order[j];
      const cBox& ub = m_boxes[static_cast<std::size_t>(b)].m_all;
      if (ub.m_nLeft >= ua.m_nRight) break;
      if (ua.Overlaps(ub)) pairs.emplace_back(std::min(a, b), std::max(a, b));
    }
  }
  std::sort(pairs.begin(), pairs.end());
  for (const auto& [a, b] : pairs) {
    cPlayChara& ca = m_charas[static_cast<std::size_t>(a)];
    cPlayChara& cb = m_charas[static_cast<std::size_t>(b)];
    if (!ca.Present() || !cb.Present()) continue;
    const cContactBoxes& ba = m_boxes[static_cast<std::size_t>(a)];
    const cContactBoxes& bb = m_boxes[static_cast<std::size_t>(b)];
    if (ba.m_chara.Overlaps(bb.m_chara)) {
      ca.m_nEvents |= kEventHitChara;
      cb.m_nEvents |= kEventHitChara;
    }
    if (ca.m_nSide == cb.m_nSide) continue;  // one side never hurts itself
    // A body hit: the attacker's body-hit box on the other's character box.
    auto hit = [&](cPlayChara& attacker, const cContactBoxes& from, cPlayChara& victim, const cContactBoxes& to) {
      if (!attacker.Present() || !victim.Present() || !from.m_body.Overlaps(to.m_chara)) return;
      const int power = attacker.m_anStatus[kStatusPower];
      const int impact = attacker.m_anStatus[kStatusImpact];
      if (power == 0 && impact == 0) return;
      if (Damage(victim.m_nId, attacker.m_nId, power, impact, CentreX(attacker), false) &&
          attacker.m_nBodyHitEffect > 0 && attacker.m_nBodyHitEffect < Database().m_listEffect.Count())
        Event(ePlayEventKind::Effect, attacker.m_nBodyHitEffect, victim.m_nId, Dots(CentreX(victim)), Dots(CentreY(victim)),
              {100, 0, 0, 0});
    };
    hit(ca, ba, cb, bb);
    hit(cb, bb, ca, ba);
  }
}

bool cWorld::Damage(int victimId, int attackerId, std::int64_t power, int impact, int fromX, bool) {
  cPlayChara& victim = m_charas[static_cast<std::size_t>(victimId)];
  if (!victim.Present() || victim.Invincible() != 0) return false;
  if (m_stage.m_bNoDamageOutside != 0 && !OnScreen(CharaBox(victim, kBoxCell))) return false;
  if (victim.m_nInvincibleFrames > 0) return false;
  if (std::any_of(victim.m_sameInvincible.begin(), victim.m_sameInvincible.end(),
                  [&](const std::pair<int, int>& same) { return same.first == attackerId; }))
    return false;
  bool acted = false;
  if (power < 0) {
    // A negative power heals, defence or not.
    SetCharaStatus(victim, kStatusHP, 0, victim.HP() - power, false);
    acted = true;
  } else if (power > 0) {
    const std::int64_t damage = power - victim.m_anStatus[kStatusDefence];
    if (damage > 0) {
      victim.m_anStatus[kStatusHP] = static_cast<std::int32_t>(std::max<std::int64_t>(0, victim.HP() - damage));
      victim.m_nEvents |= kEventDamaged;
      PlaySystemSound(kSoundDamage);
      const bool hero = victim.m_bHero;
      const int any = hero ? m_stage.m_nHeroInvincibleAny : m_stage.m_nEnemyInvincibleAny;
      const int same = hero ? m_stage.m_nHeroInvincibleSame : m_stage.m_nEnemyInvincibleSame;
      victim.m_nInvincibleFrames = std::max(0, any);
      if (same > 0 && attackerId >= 0) victim.m_sameInvincible.emplace_back(attackerId, same);
      acted = true;
    }
  }
  // The impact pushes it away from the attacker, less its resistance.
  const int resist = std::max(0, victim.m_anStatus[kStatusImpactResist]);
  const int push = impact > 0 ? std::max(0, impact - resist) : std::min(0, impact + resist);
  if (push != 0 && (acted || power == 0)) {
    const int away = CentreX(victim) >= fromX ? 1 : -1;
    victim.m_nKnockbackSpeed = away * push * kHblSub / kImpactFrames;
    victim.m_nKnockbackFrames = kImpactFrames;
    victim.m_nEvents |= kEventImpact;
    acted = true;
  }
  if (victim.HP() <= 0) Kill(victimId, false);
  return acted;
}

void cWorld::Kill(int id, bool byCommand) {
  cPlayChara& c = m_charas[static_cast<std::size_t>(id)];
  if (!c.Present()) return;
  c.m_anStatus[kStatusHP] = 0;
  c.m_bDead = true;
  c.m_nEvents |= kEventDied;
  c.m_motions.clear();
  // "死亡した時" flows run their P-0 commands now.
  RunSpecialFlows(id, 3, eRunMode::Death);
  const bool show = !byCommand || m_pSystem->m_bDeathEffectByCommand != 0;
  const model::cEdChara& e = *c.m_pEntry;
  if (show && e.m_nDeathEffect > 0 && e.m_nDeathEffect < Database().m_listCharaEffect.Count())
    Event(ePlayEventKind::CharaEffect, e.m_nDeathEffect, id, 0, 0, {e.m_nDeathEffectRun, 0, 0, 0});
  if (show) PlaySystemSound(c.m_bHero ? kSoundHeroDeath : kSoundEnemyDeath);
  if (!c.m_bHero) AddScore(c.m_anStatus[kStatusScore]);
  DropCarried(c);
  for (cPlaySword& sword : m_swords)
    if (sword.m_nOwner == id) sword.m_bAlive = false;
  if (id == m_nHero) End(ePlayResult::Dead);
}

void cWorld::Vanish(int id) {
  cPlayChara& c = m_charas[static_cast<std::size_t>(id)];
  if (!c.Present()) return;
  c.m_bGone = true;
  c.m_motions.clear();
  for (cPlaySword& sword : m_swords)
    if (sword.m_nOwner == id) sword.m_bAlive = false;
  if (id == m_nHero) End(ePlayResult::Dead);
}

void cWorld::DropCarried(cPlayChara& c) {
  if (c.m_nCarriedItem < 0) return;
  cPlayItem& item = m_items[static_cast<std::size_t>(c.m_nCarriedItem)];
  // It falls where the character's cells' middle was.
  item.m_nX = CentreX(c) - kCellSub / 2;
  item.m_nY = CentreY(c) - kCellSub / 2;
  item.m_nCarrier = -1;
  item.m_bAppeared = true;
  c.m_nCarriedItem = -1;
}

void cWorld::ItemContacts() {
  std::vector<int> touchers;  // players take items; others only feel them
  for (const int id : m_order) {
    const cPlayChara& c = m_charas[static_cast<std::size_t>(id)];
    if (c.m_bHero || (c.m_nTriggerMask & kEventHitItem) != 0) touchers.push_back(id);
  }
  std::sort(touchers.begin(), touchers.end());
  for (std::size_t i = 0; i < m_items.size(); ++i) {
    cPlayItem& item = m_items[i];
    if (!item.Present()) {
      item.m_touching.clear();
      continue;
    }
    const cBox box = ItemBox(item);
    std::vector<int> now;
    for (const int id : touchers) {
      cPlayChara& c = m_charas[static_cast<std::size_t>(id)];
      if (!c.Present() || !CharaBox(c, kBoxItem).Overlaps(box)) continue;
      now.push_back(id);
      c.m_nEvents |= kEventHitItem;
      const int take = item.m_pEntry->m_nTakeType;
      const bool fresh = std::find(item.m_touching.begin(), item.m_touching.end(), id) == item.m_touching.end();
      if (c.m_bHero && item.Present() && (take == 0 || (take == 1 && fresh))) TakeItem(id, static_cast<int>(i));
    }
    m_items[i].m_touching = std::move(now);
  }
}

void cWorld::TakeItem(int taker, int index) {
  cPlayItem& item = m_items[static_cast<std::size_t>(index)];
  const std::shared_ptr<const model::cEdItem> entry = item.m_pEntry;
  if (entry->m_nTakeType == 0) item.m_bTaken = true;
  GetItem(taker, entry);
}

void cWorld::RunItemEffects(int taker, const model::cEdItem& item) {
  for (const flow::cFlowCommand& command : item.m_listCommands) {
    if (!m_charas[static_cast<std::size_t>(taker)].Present() && m_eResult != ePlayResult::None) break;
    RunCommand(taker, -1, command, eRunMode::Item);
  }
}

void cWorld::ItemFlowChange(int taker, const flow::cFlowCommand& command) {
  cFlowEdit edit;
  edit.m_nOperation = std::clamp(command.Param(0), 0, 2);
  edit.m_nId = std::clamp(command.Param(1), 0, 26);
  edit.m_flows = command.m_listFlows;
  m_charas[static_cast<std::size_t>(taker)].m_flowEdits.push_back(std::move(edit));
}

}  // namespace mn::play
