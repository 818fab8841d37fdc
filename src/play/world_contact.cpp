// Who touched what: shots and swords (world_shots.cpp) and characters one another
// (body hits between sides), what a hit does (damage, invincibility, impact), defeats,
// and items: touching, taking and their item runs.
#include <algorithm>

#include "flow/command_types.h"
#include "play/world.h"

namespace mn::play {
namespace {

constexpr int kSoundDamage = 7, kSoundHeroDeath = 8, kSoundEnemyDeath = 9;
// Frames an impact pushes a character: 2 dots a frame for each hbl of its distance.
constexpr int kImpactFrames = 8;

}  // namespace

// Each present character gets its character, body and shot boxes, plus their union, cached in
// m_boxes by id. The ids are then sorted by the union's left edge, with ties going to the lower
// id. m_boxes is sized to all characters, so ids can index it; absent characters stay out of
// m_order. m_nWidestBox records the widest union.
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
    const tSub la = m_boxes[static_cast<std::size_t>(a)].m_all.m_nLeft, lb = m_boxes[static_cast<std::size_t>(b)].m_all.m_nLeft;
    return la != lb ? la < lb : a < b;
  });
}

// This is a sweep over the left-sorted unions. Once b's left edge reaches a's right edge, no later
// character can overlap a, so the inner loop stops. Pairs are stored as (lower id, higher id) and
// sorted, so hits resolve in play order rather than by position.
void cWorld::CharaHits() {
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
  std::sort(pairs.begin(), pairs.end());  // play order
  for (const auto& [a, b] : pairs) {
    cPlayChara& ca = m_charas[static_cast<std::size_t>(a)];
    cPlayChara& cb = m_charas[static_cast<std::size_t>(b)];
    // A pair is skipped if either character has left play since the pairs were gathered.
    if (!ca.Present() || !cb.Present()) continue;
    const cContactBoxes& ba = m_boxes[static_cast<std::size_t>(a)];
    const cContactBoxes& bb = m_boxes[static_cast<std::size_t>(b)];
    // Touching is reported for both characters whatever their sides, but only for those that act.
    if (ba.m_chara.Overlaps(bb.m_chara)) {
      if (ca.m_bActive) ca.m_nEvents |= kEventHitChara;
      if (cb.m_bActive) cb.m_nEvents |= kEventHitChara;
    }
    if (ca.m_nSide == cb.m_nSide) continue;  // one side never hurts itself
    // A body hit: the attacker's body box on the other's box against characters.
    auto hit = [&](cPlayChara& attacker, const cContactBoxes& from, cPlayChara& victim, const cContactBoxes& to) {
      if (!from.m_body.Overlaps(to.m_chara)) return;
      const int power = attacker.m_anStatus[kStatusPower];
      const int impact = attacker.m_anStatus[kStatusImpact];
      const tSub dx = CentreX(victim) - CentreX(attacker);
      const int away = dx != 0 ? (dx > 0 ? 1 : -1) : (attacker.m_bFacingRight ? 1 : -1);
      if (!Hit(victim.m_nId, attacker.m_nId, power, impact, away)) return;
      // The effect is placed at the centre of the overlap between the body box and the character
      // box, in dots.
      if (attacker.m_nBodyHitEffect > 0 && attacker.m_nBodyHitEffect < Database().m_listEffect.Count()) {
        const cBox overlap{std::max(from.m_body.m_nLeft, to.m_chara.m_nLeft), std::max(from.m_body.m_nTop, to.m_chara.m_nTop),
                           std::min(from.m_body.m_nRight, to.m_chara.m_nRight), std::min(from.m_body.m_nBottom, to.m_chara.m_nBottom)};
        Event(ePlayEventKind::Effect, attacker.m_nBodyHitEffect, attacker.m_nId, Dots(overlap.CentreX()), Dots(overlap.CentreY()),
              {100, 0, 0, 0});
      }
    };
    hit(ca, ba, cb, bb);
    hit(cb, bb, ca, ba);
  }
}

// Returns false when the hit is blocked: by absence, invincibility, invincibility frames, this
// attacker's same-attacker entry, or the off-screen rule. Otherwise damage is power minus defence,
// never below 0. For example, power 30 against defence 12 takes HP from 100 to 82.
bool cWorld::Hit(int victimId, int attackerId, std::int64_t power, int impact, int away) {
  cPlayChara& victim = m_charas[static_cast<std::size_t>(victimId)];
  // A hit reaches unless the target is invincible, in its invincibility time, or off
  // the screen where the stage spares those.
  if (!victim.Present() || victim.Invincible() != 0) return false;
  if (victim.m_nInvincibleFrames > 0) return false;
  if (std::any_of(victim.m_sameInvincible.begin(), victim.m_sameInvincible.end(),
                  [&](const std::pair<int, int>& same) { return same.first == attackerId; }))
    return false;
  if (m_stage.m_bNoDamageOutside != 0 && !OnScreen(CharaBox(victim, kBoxFrame))) return false;
  if (power > 0) {
    const std::int64_t loss = std::max<std::int64_t>(0, power - victim.m_anStatus[kStatusDefence]);
    if (loss > 0) {
      // HP stops at 0, and a defeat cause already set is not overwritten.
      victim.m_anStatus[kStatusHP] = static_cast<std::int32_t>(std::max<std::int64_t>(0, victim.HP() - loss));
      if (victim.HP() == 0 && victim.m_nDefeatCause == kCauseNone) victim.m_nDefeatCause = kCauseHit;
      if (victim.m_bActive) victim.m_nEvents |= kEventDamaged;  // one that does not act records nothing
      if (victim.m_bHero) PlaySystemSound(kSoundDamage);
      const bool hero = victim.m_bHero;
      const int any = hero ? m_stage.m_nHeroInvincibleAny : m_stage.m_nEnemyInvincibleAny;
      const int same = hero ? m_stage.m_nHeroInvincibleSame : m_stage.m_nEnemyInvincibleSame;
      // The general invincibility only ever lengthens. A same-attacker entry is added only for a
      // real attacker id.
      victim.m_nInvincibleFrames = std::max(victim.m_nInvincibleFrames, any);
      if (same > 0 && attackerId >= 0) victim.m_sameInvincible.emplace_back(attackerId, same);
    }
  } else if (power < 0) {
    // A negative power heals, defence or not.
    victim.m_anStatus[kStatusHP] =
        static_cast<std::int32_t>(std::min<std::int64_t>(victim.m_anStatus[kStatusMaxHP], victim.HP() - power));
  }
  // The impact pushes it away from the attacker (towards it for a negative one).
  const int distance = std::max(0, std::abs(impact) - std::max(0, victim.m_anStatus[kStatusImpactResist]));
  if (distance > 0) {
    const int sign = impact > 0 ? away : -away;
    victim.m_nKnockbackSpeed = sign * 2 * distance * kSub;
    victim.m_nKnockbackFrames = kImpactFrames;
    if (victim.m_bActive) victim.m_nEvents |= kEventImpact;
  }
  return true;
}

// A character whose frame top reaches the stage bottom is defeated as fallen. Otherwise a
// character with HP at or below 0 is defeated.
void cWorld::Defeats() {
  const tSub bottom = m_stage.m_nHeight * kCellSub;
  for (std::size_t i = 0; i < m_charas.size(); ++i) {
    cPlayChara& c = m_charas[i];
    if (!c.Present()) continue;
    if (CharaBox(c, kBoxFrame).m_nTop >= bottom) {
      c.m_nDefeatCause = kCauseFell;
      Defeat(c.m_nId);
    } else if (c.HP() <= 0) {
      Defeat(c.m_nId);
    }
  }
}

// The character is fetched again after the death flows run. The effect and sound are skipped for
// defeats by command unless the system allows them. Only a non-hero that did not fall adds its
// score.
void cWorld::Defeat(int id) {
  cPlayChara& c = m_charas[static_cast<std::size_t>(id)];
  if (!c.Present()) return;
  if (c.m_nDefeatCause == kCauseNone) c.m_nDefeatCause = kCauseHit;
  // "死亡した時" flows run their parallel commands of no time now.
  RunSpecialFlows(id, 3, eRunMode::Death);
  cPlayChara& dead = m_charas[static_cast<std::size_t>(id)];
  const bool show = dead.m_nDefeatCause != kCauseCommand || m_pSystem->m_bDeathEffectByCommand != 0;
  const model::cEdChara& e = *dead.m_pEntry;
  if (show && e.m_nDeathEffect > 0 && e.m_nDeathEffect < Database().m_listCharaEffect.Count())
    Event(ePlayEventKind::CharaEffect, e.m_nDeathEffect, id, 0, 0, {e.m_nDeathEffectRun, 0, 0, 0});
  if (show) PlaySystemSound(dead.m_bHero ? kSoundHeroDeath : kSoundEnemyDeath);
  if (!dead.m_bHero && dead.m_nDefeatCause != kCauseFell) AddScore(dead.m_anStatus[kStatusScore]);
  DropCarried(dead);
  dead.m_bDefeated = true;
  dead.m_itemRuns.clear();
  // The placement is marked as defeated too.
  if (dead.m_nPlacement >= 0) m_placements[static_cast<std::size_t>(dead.m_nPlacement)].m_bDefeated = true;
  Leave(id);
}

// The drop point uses the item's giant scale clamped to 1..10. The item becomes conditional again
// if its entry has conditions, and its appear latch is reset.
void cWorld::DropCarried(cPlayChara& c) {
  if (c.m_nCarriedItem < 0) return;
  cPlayItem& item = m_items[static_cast<std::size_t>(c.m_nCarriedItem)];
  // It falls with its frame's centre on the character's centre, and appears at once.
  const tSub half = std::clamp<int>(item.m_pEntry->m_nGiant, 1, 10) * kCellSub / 2;
  item.m_nX = CentreX(c) - half;
  item.m_nY = CentreY(c) - half;
  item.m_nCarrier = -1;
  item.m_bAppeared = true;
  item.m_bConditional = !item.m_pEntry->m_listConditions.empty();
  item.m_bAppearLatched = false;
  c.m_nCarriedItem = -1;
  if (c.m_nPlacement >= 0) m_placements[static_cast<std::size_t>(c.m_nPlacement)].m_nCarriedItem = -1;
}

// Take type 0 is taken on every frame a hero touches the item. Type 1 is taken only on the first
// frame of a touch, which is why m_touching is replaced each frame. Other take types are never
// taken by touch. An absent item forgets who was touching it.
void cWorld::ItemTouches() {
  // The hero takes items; characters with flows that wait for items only feel them.
  std::vector<int> touchers;
  for (const cPlayChara& c : m_charas)
    if (c.Present() && (c.m_bHero || (c.m_nTriggerMask & kEventHitItem) != 0)) touchers.push_back(c.m_nId);
  for (std::size_t i = 0; i < m_items.size(); ++i) {
    if (!m_items[i].Present()) {
      m_items[i].m_touching.clear();
      continue;
    }
    const cBox box = ItemBox(m_items[i]);
    std::vector<int> now;
    for (const int id : touchers) {
      cPlayChara& c = m_charas[static_cast<std::size_t>(id)];
      if (!c.Present() || !CharaBox(c, kBoxItem).Overlaps(box)) continue;
      now.push_back(id);
      if (c.m_bActive) c.m_nEvents |= kEventHitItem;
      const cPlayItem& item = m_items[i];
      const int take = item.m_pEntry->m_nTakeType;
      const bool fresh = std::find(item.m_touching.begin(), item.m_touching.end(), id) == item.m_touching.end();
      // Present is checked again because an earlier toucher may already have taken the item this
      // frame.
      if (c.m_bHero && item.Present() && (take == 0 || (take == 1 && fresh))) TakeItem(id, static_cast<int>(i));
    }
    m_items[i].m_touching = std::move(now);
  }
}

void cWorld::TakeItem(int taker, int index) {
  cPlayItem& item = m_items[static_cast<std::size_t>(index)];
  // The entry is held in its own shared_ptr, so TakeEntry still has it after the item is marked
  // taken.
  const std::shared_ptr<const model::cEdItem> entry = item.m_pEntry;
  if (entry->m_nTakeType == 0) item.m_bTaken = true;  // gone at once; its effects still run
  TakeEntry(taker, entry);
}

// Nothing happens for a null item or a missing taker. The new run is addressed by its index in
// m_itemRuns and executed at once. Finished runs are then removed, unless m_bVisiting is set.
void cWorld::TakeEntry(int taker, std::shared_ptr<const model::cEdItem> item) {
  cPlayChara* chara = Chara(taker);
  if (!item || !chara) return;
  if (item->m_nSound > 0) PlaySound(item->m_nSound, chara, false);
  if (item->m_bShowOverHead != 0)
    Event(ePlayEventKind::ItemOverHead, 0, taker, 0, 0, {item->m_nGraphicKind, item->m_nGraphicNo, item->m_nGraphicFrame, 60});
  if (item->m_listCommands.empty()) return;
  // Its effects start as an item run of the taker, at once.
  cItemRun run;
  run.m_pItem = item;
  run.m_run.m_bRunning = true;
  run.m_run.m_nStartedAt = m_nFrame;
  chara->m_itemRuns.push_back(std::move(run));
  const int ref = ItemRunRef(static_cast<int>(chara->m_itemRuns.size()) - 1);
  Execute(taker, ref, eRunMode::Flow);
  if (!m_bVisiting)
    if (cPlayChara* after = Chara(taker))
      std::erase_if(after->m_itemRuns, [](const cItemRun& r) { return !r.m_run.m_bRunning; });
}

// The operation is clamped to 0..2 and the id to 0..26. The edit is only queued in m_flowEdits; it
// is not applied here.
void cWorld::ItemFlowChange(int taker, const flow::cFlowCommand& command) {
  cFlowEdit edit;
  edit.m_nOperation = std::clamp(command.Param(0), 0, 2);
  edit.m_nId = std::clamp(command.Param(1), 0, 26);
  edit.m_flows = command.m_listFlows;
  m_charas[static_cast<std::size_t>(taker)].m_flowEdits.push_back(std::move(edit));
}

}  // namespace mn::play
