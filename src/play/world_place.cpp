// Placing the stage's characters (with their clones) and items, and what makes them
// appear, leave and act: appearance conditions and action areas.
#include <algorithm>
#include <map>

#include "play/world.h"

namespace mn::play {
namespace {

// Sets one bit per trigger value 1..31; other values are left out. Triggers 3 and 5 give the mask
// 40.
std::uint32_t TriggerMask(const flow::cFlowList& flows) {
  std::uint32_t mask = 0;
  for (const flow::cFlow& f : flows)
    if (f.m_nTrigger > 0 && f.m_nTrigger < 32) mask |= 1u << f.m_nTrigger;
  return mask;
}

}  // namespace

// Items are placed first, so characters can claim their cell's item. The hero's placement is put
// at index 0. Placements without conditions get a character now; conditional ones wait for
// UpdateAppearance.
void cWorld::PlaceAll() {
  m_charas.clear();
  m_items.clear();
  m_placements.clear();
  // Items: centred on their cell, standing on its bottom, moved by their offsets.
  std::map<int, int> itemOfCell;
  m_stage.m_layerItems.ForEach([&](int index, const model::cEdItem& item) {
    // The cell index holds the column in its low m_nPitchShift bits and the row above them; with
    // shift 8, index 0x305 is column 5, row 3.
    const int column = index & ((1 << m_stage.m_nPitchShift) - 1);
    const int row = index >> m_stage.m_nPitchShift;
    if (!m_stage.Inside(column, row)) return;
    // A giant of size n is n cells wide, centred on its cell, with its bottom on the cell's
    // bottom. With n = 3 it starts one cell to the left and its top is two rows up.
    const int n = std::clamp<int>(item.m_nGiant, 1, 10);
    const tSub x = (column * kCell + kCell / 2 - kCell / 2 * n + item.m_nOffsetX) * kSub;
    const tSub y = (row * kCell + kCell - kCell * n + item.m_nOffsetY) * kSub;
    const int id = AddItem(m_stage.m_layerItems.Shared(index), x, y, false);
    // Every stage item is conditional, and itemOfCell maps the cell to its item id.
    m_items[static_cast<std::size_t>(id)].m_nPlacedCell = index;
    m_items[static_cast<std::size_t>(id)].m_bConditional = true;
    itemOfCell[index] = id;
  });
  // Characters: the hero first, then the others in cell order, each with its clones.
  const std::pair<int, int> heroCell = m_stage.FindHero();
  const int heroColumn = heroCell.first, heroRow = heroCell.second;
  std::vector<cPlacement> others;
  m_stage.m_layerCharas.ForEach([&](int index, const model::cEdChara& entry) {
    const int column = index & ((1 << m_stage.m_nPitchShift) - 1);
    const int row = index >> m_stage.m_nPitchShift;
    if (!m_stage.Inside(column, row)) return;
    const bool hero = column == heroColumn && row == heroRow;
    // The hero is never cloned. The loop makes clones+1 placements, with k = 0 as the original.
    const int clones = hero ? 0 : std::clamp<int>(entry.m_nClones, 0, 32);
    const int n = std::clamp<int>(entry.m_nGiant, 1, 10);
    // A walking character stands on its cell's floor; a flying one is centred on it (or,
    // by the old rule, hangs from its top).
    const tSub baseX = column * kCell + kCell / 2 - kCell / 2 * n;
    tSub baseY = row * kCell + kCell - kCell * n;
    if (entry.m_nFlying != 0) baseY = m_pSystem->m_bOldGiantFlyer != 0 ? row * kCell : row * kCell + kCell / 2 - kCell / 2 * n;
    for (int k = 0; k <= clones; ++k) {
      tSub ox = entry.m_nOffsetX + static_cast<tSub>(k) * entry.m_nOffsetXClone;
      tSub oy = entry.m_nOffsetY + static_cast<tSub>(k) * entry.m_nOffsetYClone;
      // Each clone's offset grows by k steps; a right-facing entry with a flip mirrors them.
      if (entry.m_bFacingRight != 0 && entry.m_bFlipX != 0) ox = -ox;
      if (entry.m_bFacingRight != 0 && entry.m_bFlipY != 0) oy = -oy;
      cPlacement placement;
      placement.m_pEntry = m_stage.m_layerCharas.Shared(index);
      placement.m_nX = (baseX + ox) * kSub;
      placement.m_nY = (baseY + oy) * kSub;
      placement.m_bFacingRight = entry.m_bFacingRight != 0;
      placement.m_nClone = k;
      placement.m_bConditional = !hero && !entry.m_listConditions.empty();
      // The original carries the item of its cell.
      if (k == 0 && !hero && entry.m_bCarryItems != 0) {
        const auto found = itemOfCell.find(index);
        if (found != itemOfCell.end()) {
          placement.m_nCarriedItem = found->second;
          // A carrier of -2 keeps the item out of UpdateAppearance's item pass, which needs -1.
          m_items[static_cast<std::size_t>(found->second)].m_nCarrier = -2;  // not on the stage
        }
      }
      // The hero goes to the front and the others are appended afterwards, so the hero is
      // placement 0 whatever its cell order.
      if (hero) m_placements.insert(m_placements.begin(), placement);
      else others.push_back(placement);
    }
  });
  m_placements.insert(m_placements.end(), others.begin(), others.end());
  for (std::size_t p = 0; p < m_placements.size(); ++p) {
    cPlacement& placement = m_placements[p];
    if (placement.m_bConditional) continue;
    placement.m_nChara = AddChara(placement.m_pEntry, placement.m_nX, placement.m_nY, placement.m_bFacingRight,
                                  placement.m_nClone, static_cast<int>(p));
    if (p == 0) {
      m_nHero = placement.m_nChara;
      m_charas[static_cast<std::size_t>(m_nHero)].m_bHero = true;
    }
  }
  // Initialised again now that m_nHero and m_bHero are set, because m_nTarget and m_bActsAsBlock
  // depend on them and AddChara ran before they were known.
  for (cPlayChara& chara : m_charas) InitChara(chara);
  for (std::size_t i = 0; i < m_charas.size(); ++i) Appeared(static_cast<int>(i));
}

// Appends a character whose id is its index in m_charas. A negative placement marks it as
// summoned, with no placement to report back to.
int cWorld::AddChara(std::shared_ptr<const model::cEdChara> entry, tSub x, tSub y, bool facingRight, int clone,
                     int placement) {
  cPlayChara& chara = m_charas.emplace_back();
  chara.m_pEntry = std::move(entry);
  chara.m_nId = static_cast<int>(m_charas.size()) - 1;
  chara.m_nClone = clone;
  chara.m_bPlacedRight = facingRight;
  chara.m_bSummoned = placement < 0;
  chara.m_nPlacement = placement;
  chara.m_nStartX = x;
  chara.m_nStartY = y;
  if (placement >= 0) chara.m_nCarriedItem = m_placements[static_cast<std::size_t>(placement)].m_nCarriedItem;
  InitChara(chara);
  return chara.m_nId;
}

// Resets position, facing, status and settings from the entry, each clamped to its range.
// UpdateAppearance also uses it on a probe that is never added.
void cWorld::InitChara(cPlayChara& c) const {
  const model::cEdChara& e = *c.m_pEntry;
  c.m_nX = c.m_nStartX;
  c.m_nY = c.m_nStartY;
  c.m_bFacingRight = c.m_bPlacedRight;
  c.m_bFacingDown = true;
  auto& s = c.m_anStatus;
  s[kStatusHP] = s[kStatusMaxHP] = std::clamp<std::int32_t>(e.m_nHP, 0, 999999);
  s[kStatusSP] = s[kStatusMaxSP] = std::clamp<std::int32_t>(e.m_nSP, 0, 999999);
  s[kStatusCharaID] = std::clamp<std::int32_t>(e.m_nCharaID, 0, 99);
  s[kStatusZ] = std::clamp<std::int32_t>(e.m_nZOrder, 0, 8);
  s[kStatusMark] = std::clamp<std::int32_t>(e.m_nMarkNo, 0, 119);
  s[kStatusSight] = std::clamp<std::int32_t>(e.m_nSightRange, 0, 40);
  s[kStatusPower] = std::clamp<std::int32_t>(e.m_nBodyHitPower, -999999, 999999);
  s[kStatusImpact] = std::clamp<std::int32_t>(e.m_nBodyHitImpact, -20, 20);
  s[kStatusDefence] = std::clamp<std::int32_t>(e.m_nDefence, 0, 999999);
  s[kStatusImpactResist] = std::clamp<std::int32_t>(e.m_nImpactResist, 0, 20);
  s[kStatusStopEase] = std::clamp<std::int32_t>(e.m_nStopEase, 0, 200);
  s[kStatusScore] = std::clamp<std::int32_t>(e.m_nScore, -999999, 999999);
  auto& set = c.m_anSetting;
  set[kSettingVanish] = 0;
  set[kSettingTransparent] = e.m_bTransparent != 0 ? 1 : 0;
  set[kSettingFixedDirection] = e.m_bFixedDirection != 0 ? 1 : 0;
  set[kSettingFlying] = std::clamp<int>(e.m_nFlying, 0, 3);
  set[kSettingInvincible] = std::clamp<int>(e.m_nInvincible, 0, 2);
  set[kSettingGiant] = std::clamp<int>(e.m_nGiant, 1, 10);
  set[kSettingScrollSync] = e.m_bScrollSync != 0 ? 1 : 0;
  c.m_nSide = std::clamp<int>(e.m_nSide, 0, 7);
  c.m_nBodyHitRange = e.m_nBodyHitRange;
  c.m_nBodyHitEffect = e.m_nBodyHitEffect;
  // The hero never acts as a block.
  c.m_bActsAsBlock = !c.m_bHero && e.m_bActsAsBlock != 0;
  c.m_nGraphicKind = e.m_nGraphicKind;
  c.m_nGraphicNo = e.m_nGraphicNo;
  c.m_nGraphicFrame = e.m_nGraphicFrame;
  c.m_nAnimeSet = e.m_nAnimeSet;
  // Every character's target is at first the hero; the hero's own, none.
  c.m_nTarget = c.m_bHero ? -1 : m_nHero;
  // The entry's flows are shared by every character placed from it until one changes.
  c.m_pFlows = std::shared_ptr<const flow::cFlowList>(c.m_pEntry, &c.m_pEntry->m_listFlows);
  // One run per flow, each with a completion frame per key condition starting at -1000000.
  c.m_runs.assign(c.m_pFlows->size(), cFlowRun{});
  for (std::size_t i = 0; i < c.m_runs.size(); ++i)
    c.m_runs[i].m_keys.m_anCompleted.assign((*c.m_pFlows)[i].m_listKeyConditions.size(), -1000000);
  c.m_nTriggerMask = TriggerMask(*c.m_pFlows);
}

// The trigger mask is derived from the flows, so it is recomputed with each new list.
void cWorld::SetFlows(cPlayChara& chara, std::shared_ptr<const flow::cFlowList> flows) {
  chara.m_pFlows = std::move(flows);
  chara.m_nTriggerMask = TriggerMask(*chara.m_pFlows);
}

// m_nAppearedAt lets UpdateAppearance skip a summoned character's conditions on its first frame.
// The start effect applies only for an index from 1 to Count()-1.
void cWorld::Appeared(int id) {
  cPlayChara& chara = m_charas[static_cast<std::size_t>(id)];
  chara.m_nAppearedAt = m_nFrame;
  const model::cEdChara& e = *chara.m_pEntry;
  if (e.m_nStartEffect > 0 && e.m_nStartEffect < m_pDatabase->m_listCharaEffect.Count()) {
    chara.m_nCharaEffect = e.m_nStartEffect;
    chara.m_nCharaEffectRun = e.m_nStartEffectRun;
    chara.m_bCharaEffectLoop = e.m_bStartEffectLoop != 0;
    chara.m_nCharaEffectSince = m_nFrame;
    Event(ePlayEventKind::CharaEffect, e.m_nStartEffect, id, 0, 0, {e.m_nStartEffectRun, e.m_bStartEffectLoop, 0, 0});
  }
  // Flows of "ステージ開始前" run before the character first acts.
  RunSpecialFlows(id, 18, eRunMode::BeforeStart);
}

int cWorld::AddItem(std::shared_ptr<const model::cEdItem> entry, tSub x, tSub y, bool appeared) {
  cPlayItem& item = m_items.emplace_back();
  item.m_pEntry = std::move(entry);
  item.m_nX = x;
  item.m_nY = y;
  item.m_bAppeared = appeared;
  return static_cast<int>(m_items.size()) - 1;
}

// Calling it again does nothing. Clearing the placement's character lets UpdateAppearance place it
// again once its conditions hold.
void cWorld::Leave(int id) {
  cPlayChara& c = m_charas[static_cast<std::size_t>(id)];
  if (!c.Present()) return;
  c.m_bPresent = false;
  c.m_move.reset();
  c.m_itemRuns.clear();
  c.m_pending.clear();
  for (cPlaySword& sword : m_swords)
    if (sword.m_nOwner == id) sword.m_bAlive = false;
  if (c.m_nPlacement >= 0) m_placements[static_cast<std::size_t>(c.m_nPlacement)].m_nChara = -1;
}

// Order: conditional blocks, then placements, then summoned characters, then items, then the
// countdowns. hero may be null and is the subject for block and item conditions.
void cWorld::UpdateAppearance() {
  const cPlayChara* hero = m_nHero >= 0 && m_charas[static_cast<std::size_t>(m_nHero)].Present()
                               ? &m_charas[static_cast<std::size_t>(m_nHero)]
                               : nullptr;
  m_bJudgingEntry = true;  // block and item lists: no distance conditions
  for (int slot = 1; slot < m_blocks.SlotCount(); ++slot) {
    cBlockSlot& s = m_blocks.Slot(slot);
    if (!s.m_bConditional) continue;
    const model::cEdBlock& e = *s.m_pEntry;
    const bool present = ConditionsHold(e.m_listConditions, e.m_nJudgeType, e.m_bLatch != 0, s.m_bLatched, hero);
    // A block slot is refreshed only when its presence changes.
    if (present != s.m_bPresent) {
      s.m_bPresent = present;
      m_blocks.Refresh(slot);
    }
  }
  m_bJudgingEntry = false;
  for (std::size_t p = 0; p < m_placements.size(); ++p) {
    cPlacement& placement = m_placements[p];
    if (!placement.m_bConditional || placement.m_bDefeated) continue;
    const model::cEdChara& e = *placement.m_pEntry;
    // A placed character is judged as itself and leaves once its conditions fail.
    if (placement.m_nChara >= 0) {
      const bool holds = ConditionsHold(e.m_listConditions, e.m_nJudgeType, e.m_bLatch != 0, placement.m_bLatched,
                                        &m_charas[static_cast<std::size_t>(placement.m_nChara)]);
      if (!holds) Leave(placement.m_nChara);
      continue;
    }
    // "自分" is the character as it would appear.
    cPlayChara probe;
    probe.m_pEntry = placement.m_pEntry;
    probe.m_nId = -1;
    probe.m_nClone = placement.m_nClone;
    probe.m_bPlacedRight = placement.m_bFacingRight;
    probe.m_nStartX = placement.m_nX;
    probe.m_nStartY = placement.m_nY;
    InitChara(probe);
    if (!ConditionsHold(e.m_listConditions, e.m_nJudgeType, e.m_bLatch != 0, placement.m_bLatched, &probe)) continue;
    // At the object limit the placement is tried again on a later frame.
    if (PresentCount() >= kMostObjects) continue;
    placement.m_nChara = AddChara(placement.m_pEntry, placement.m_nX, placement.m_nY, placement.m_bFacingRight,
                                  placement.m_nClone, static_cast<int>(p));
    Appeared(placement.m_nChara);
  }
  // Summoned characters follow their conditions from the frame after they appeared.
  for (cPlayChara& c : m_charas) {
    if (!c.Present() || !c.m_bSummoned || c.m_pEntry->m_listConditions.empty() || c.m_nAppearedAt == m_nFrame) continue;
    const model::cEdChara& e = *c.m_pEntry;
    if (!ConditionsHold(e.m_listConditions, e.m_nJudgeType, e.m_bLatch != 0, c.m_bAppearLatched, &c)) Leave(c.m_nId);
  }
  m_bJudgingEntry = true;
  for (cPlayItem& item : m_items) {
    // Only conditional items still on the stage count; carried ones and those held for a
    // placement, with a carrier other than -1, are passed over.
    if (!item.m_bConditional || item.m_bTaken || item.m_bGone || item.m_nCarrier != -1) continue;
    const model::cEdItem& e = *item.m_pEntry;
    item.m_bAppeared = ConditionsHold(e.m_listConditions, e.m_nJudgeType, e.m_bLatch != 0, item.m_bAppearLatched, hero);
  }
  m_bJudgingEntry = false;
  for (cPlayChara& chara : m_charas) {
    if (!chara.Present()) continue;
    // Invincibility times run out; a summon's lifetime too.
    if (chara.m_nInvincibleFrames > 0) --chara.m_nInvincibleFrames;
    for (auto& same : chara.m_sameInvincible) --same.second;
    // Same-source invincibility entries count down and are removed at zero or below.
    std::erase_if(chara.m_sameInvincible, [](const std::pair<int, int>& same) { return same.second <= 0; });
    // A lifetime of 0 means no limit; only positive lifetimes count down.
    if (chara.m_nLifetime > 0 && --chara.m_nLifetime == 0) Leave(chara.m_nId);
  }
  for (cPlayItem& item : m_items)
    if (item.Present() && item.m_nLifetime > 0 && --item.m_nLifetime == 0) item.m_bGone = true;
}

// Rebuilt every frame. m_blockCharas, listed here for every present block character whether active
// or not, is what MoveCharas and the collision code read.
void cWorld::UpdateActive() {
  const cBox screen = ScreenBox();
  m_groupActive.assign(60, 0);
  m_blockCharas.clear();
  // In its area: its frame on the screen, or only its x (or y) span over the screen's.
  auto inArea = [&](const cPlayChara& c) {
    const cBox frame = CharaBox(c, kBoxFrame);
    const bool x = frame.m_nRight > screen.m_nLeft && frame.m_nLeft < screen.m_nRight;
    const bool y = frame.m_nBottom > screen.m_nTop && frame.m_nTop < screen.m_nBottom;
    switch (c.m_pEntry->m_nActionArea) {
      case 1: return x;
      case 2: return y;
      case 3: return true;
      default: return x && y;
    }
  };
  for (cPlayChara& c : m_charas) {
    if (!c.Present()) continue;
    const model::cEdChara& e = *c.m_pEntry;
    // The hero is always active. Groups are marked from non-heroes active by area alone, before
    // their judge type is applied.
    c.m_bActive = c.m_bHero || inArea(c);
    if (!c.m_bHero && c.m_bActive && e.m_bHasGroup != 0 && e.m_nGroupNo >= 0 && e.m_nGroupNo < 60)
      m_groupActive[static_cast<std::size_t>(e.m_nGroupNo)] = 1;
    if (c.m_bActsAsBlock) m_blockCharas.push_back(c.m_nId);
  }
  for (cPlayChara& c : m_charas) {
    if (!c.Present() || c.m_bHero) continue;
    const model::cEdChara& e = *c.m_pEntry;
    const bool group = e.m_bHasGroup != 0 && e.m_nGroupNo >= 0 && e.m_nGroupNo < 60 &&
                       m_groupActive[static_cast<std::size_t>(e.m_nGroupNo)] != 0;
    const bool either = c.m_bActive || group;
    // Type 1 latches, so once active a character stays active. Type 2 inverts. Any other type uses
    // the area or the group directly. The hero is skipped here.
    switch (e.m_nActionJudge) {
      case 1:
        c.m_bActiveLatched = c.m_bActiveLatched || either;
        c.m_bActive = c.m_bActiveLatched;
        break;
      case 2: c.m_bActive = !either; break;
      default: c.m_bActive = either; break;
    }
  }
}

}  // namespace mn::play
