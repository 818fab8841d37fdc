// Placing the stage's characters (with their clones) and items, and what makes them
// appear and act: appearance conditions and action areas.
#include <algorithm>
#include <map>

#include "play/world.h"

namespace mn::play {
namespace {

std::uint32_t TriggerMask(const flow::cFlowList& flows) {
  std::uint32_t mask = 0;
  for (const flow::cFlow& f : flows)
    if (f.m_nTrigger > 0 && f.m_nTrigger < 32) mask |= 1u << f.m_nTrigger;
  return mask;
}

}  // namespace

void cWorld::PlaceAll() {
  m_charas.clear();
  m_items.clear();
  m_conditionalCharas.clear();
  m_conditionalItems.clear();
  // Items first: a character standing on an item's cell may carry it.
  std::map<int, int> itemOfCell;
  m_stage.m_layerItems.ForEach([&](int index, const model::cEdItem& item) {
    const int column = index & ((1 << m_stage.m_nPitchShift) - 1);
    const int row = index >> m_stage.m_nPitchShift;
    if (!m_stage.Inside(column, row)) return;
    const int x = (column * kCell + item.m_nOffsetX) * kSub;
    const int y = (row * kCell + item.m_nOffsetY) * kSub;
    const int id = AddItem(m_stage.m_layerItems.Shared(index), x, y, item.m_listConditions.empty());
    if (!item.m_listConditions.empty()) m_conditionalItems.push_back(id);
    itemOfCell[index] = id;
  });
  const auto [heroColumn, heroRow] = m_stage.FindHero();
  m_stage.m_layerCharas.ForEach([&](int index, const model::cEdChara& entry) {
    const int column = index & ((1 << m_stage.m_nPitchShift) - 1);
    const int row = index >> m_stage.m_nPitchShift;
    if (!m_stage.Inside(column, row)) return;
    const bool computer = entry.m_nControl != 0;
    const int clones = computer ? std::clamp<int>(entry.m_nClones, 0, 32) : 0;
    const int giant = std::clamp<int>(entry.m_nGiant, 1, 10);
    for (int k = 0; k <= clones; ++k) {
      int ox = entry.m_nOffsetX + k * entry.m_nOffsetXClone;
      int oy = entry.m_nOffsetY + k * entry.m_nOffsetYClone;
      if (entry.m_bFacingRight != 0 && entry.m_bFlipX != 0) ox = -ox;
      if (entry.m_bFacingRight != 0 && entry.m_bFlipY != 0) oy = -oy;
      // A giant stands on its cell's floor, centred on it; with the old rule a flying
      // giant grows downwards from its cell.
      int x = column * kCell + ox - (giant - 1) * kCell / 2;
      int y = row * kCell + oy - (giant - 1) * kCell;
      if (entry.m_nFlying != 0 && m_pSystem->m_bOldGiantFlyer != 0) y = row * kCell + oy;
      const int id = AddChara(m_stage.m_layerCharas.Shared(index), x * kSub, y * kSub, entry.m_bFacingRight != 0, k, false);
      cPlayChara& chara = m_charas[static_cast<std::size_t>(id)];
      if (m_nHero < 0 && column == heroColumn && row == heroRow) m_nHero = id;
      if (computer && !entry.m_listConditions.empty()) m_conditionalCharas.push_back(id);
      else AppearChara(chara);
      // The original carries the item of its cell.
      if (k == 0 && computer && entry.m_bCarryItems != 0) {
        const auto found = itemOfCell.find(index);
        if (found != itemOfCell.end() && m_items[static_cast<std::size_t>(found->second)].m_nCarrier < 0) {
          m_items[static_cast<std::size_t>(found->second)].m_nCarrier = id;
          chara.m_nCarriedItem = found->second;
        }
      }
    }
  });
}

int cWorld::AddChara(std::shared_ptr<const model::cEdChara> entry, int x, int y, bool facingRight, int clone,
                     bool summoned) {
  cPlayChara& chara = m_charas.emplace_back();
  chara.m_pEntry = std::move(entry);
  chara.m_nId = static_cast<int>(m_charas.size()) - 1;
  chara.m_nClone = clone;
  chara.m_bPlacedRight = facingRight;
  chara.m_bSummoned = summoned;
  chara.m_nStartX = x;
  chara.m_nStartY = y;
  InitChara(chara);
  return chara.m_nId;
}

void cWorld::InitChara(cPlayChara& c) {
  const model::cEdChara& e = *c.m_pEntry;
  c.m_bHero = e.m_nControl == 0;
  c.m_nX = c.m_nStartX;
  c.m_nY = c.m_nStartY;
  c.m_bFacingRight = c.m_bPlacedRight;
  c.m_nFallSpeed = c.m_nInertiaX = c.m_nInertiaY = 0;
  c.m_bOnGround = false;
  c.m_nRiding = -1;
  c.m_motions.clear();
  c.m_nStopFrames = 0;
  c.m_bJumping = false;
  c.m_anVars.fill(0);
  auto& s = c.m_anStatus;
  s[kStatusHP] = s[kStatusMaxHP] = std::max(0, e.m_nHP);
  s[kStatusSP] = s[kStatusMaxSP] = std::max(0, e.m_nSP);
  s[kStatusCharaID] = e.m_nCharaID;
  s[kStatusZ] = e.m_nZOrder;
  s[kStatusMark] = e.m_nMarkNo;
  s[kStatusSight] = e.m_nSightRange;
  s[kStatusPower] = e.m_nBodyHitPower;
  s[kStatusImpact] = e.m_nBodyHitImpact;
  s[kStatusDefence] = e.m_nDefence;
  s[kStatusImpactResist] = e.m_nImpactResist;
  s[kStatusStopEase] = e.m_nStopEase;
  s[kStatusScore] = e.m_nScore;
  auto& set = c.m_anSetting;
  set[kSettingVanish] = 0;
  set[kSettingTransparent] = e.m_bTransparent;
  set[kSettingFixedDirection] = e.m_bFixedDirection;
  set[kSettingFlying] = std::clamp<int>(e.m_nFlying, 0, 3);
  set[kSettingInvincible] = std::clamp<int>(e.m_nInvincible, 0, 2);
  set[kSettingGiant] = std::clamp<int>(e.m_nGiant, 1, 10);
  set[kSettingScrollSync] = e.m_bScrollSync;
  c.m_nSide = e.m_nSide;
  c.m_nBodyHitRange = e.m_nBodyHitRange;
  c.m_nBodyHitEffect = e.m_nBodyHitEffect;
  c.m_bActsAsBlock = e.m_nControl != 0 && e.m_bActsAsBlock != 0;
  c.m_nGraphicKind = e.m_nGraphicKind;
  c.m_nGraphicNo = e.m_nGraphicNo;
  c.m_nGraphicFrame = e.m_nGraphicFrame;
  c.m_nAnimeSet = e.m_nAnimeSet;
  c.m_nInvincibleFrames = 0;
  c.m_sameInvincible.clear();
  c.m_nTarget = -1;
  c.m_nKnockbackFrames = 0;
  // The entry's flows are shared by every character placed from it until one changes.
  c.m_pFlows = std::shared_ptr<const flow::cFlowList>(c.m_pEntry, &c.m_pEntry->m_listFlows);
  c.m_runs.assign(c.m_pFlows->size(), cFlowRun{});
  c.m_nTriggerMask = TriggerMask(*c.m_pFlows);
  c.m_flowEdits.clear();
  c.m_nEvents = c.m_nTriggers = 0;
  c.m_nAnime = 0;
  c.m_nCharaEffect = 0;
}

void cWorld::SetFlows(cPlayChara& chara, std::shared_ptr<const flow::cFlowList> flows) {
  chara.m_pFlows = std::move(flows);
  chara.m_nTriggerMask = TriggerMask(*chara.m_pFlows);
}

int cWorld::AddItem(std::shared_ptr<const model::cEdItem> entry, int x, int y, bool appeared) {
  cPlayItem& item = m_items.emplace_back();
  item.m_pEntry = std::move(entry);
  item.m_nX = x;
  item.m_nY = y;
  item.m_bAppeared = appeared;
  return static_cast<int>(m_items.size()) - 1;
}

void cWorld::AppearChara(cPlayChara& chara) {
  InitChara(chara);
  chara.m_bAppeared = true;
  chara.m_bEverAppeared = true;
  const model::cEdChara& e = *chara.m_pEntry;
  if (e.m_nStartEffect > 0 && e.m_nStartEffect < m_pDatabase->m_listCharaEffect.Count()) {
    chara.m_nCharaEffect = e.m_nStartEffect;
    chara.m_nCharaEffectRun = e.m_nStartEffectRun;
    chara.m_bCharaEffectLoop = e.m_bStartEffectLoop != 0;
    chara.m_nCharaEffectSince = m_nFrame;
    Event(ePlayEventKind::CharaEffect, e.m_nStartEffect, chara.m_nId, 0, 0,
          {e.m_nStartEffectRun, e.m_bStartEffectLoop, 0, 0});
  }
}

void cWorld::UpdateAppearance() {
  const int hero = m_nHero >= 0 && m_charas[static_cast<std::size_t>(m_nHero)].Present() ? m_nHero : -1;
  for (int slot = 1; slot < m_blocks.SlotCount(); ++slot) {
    cBlockSlot& s = m_blocks.Slot(slot);
    if (!s.m_bConditional) continue;
    const model::cEdBlock& e = *s.m_pEntry;
    const bool present = ConditionsHold(e.m_listConditions, e.m_nJudgeType, e.m_bLatch != 0, s.m_bLatched, hero);
    if (present != s.m_bPresent) {
      s.m_bPresent = present;
      m_blocks.Refresh(slot);
    }
  }
  for (const int id : m_conditionalCharas) {
    cPlayChara& c = m_charas[static_cast<std::size_t>(id)];
    if (c.m_bDead || c.m_bGone) continue;
    const model::cEdChara& e = *c.m_pEntry;
    // The character's own values stand for "自分" before it appears: its placed ones.
    if (!c.m_bAppeared) InitChara(c);
    const bool present = ConditionsHold(e.m_listConditions, e.m_nJudgeType, e.m_bLatch != 0, c.m_bAppearLatched, id);
    if (present && !c.m_bAppeared) {
      AppearChara(c);
    } else if (!present && c.m_bAppeared) {
      c.m_bAppeared = false;
      c.m_motions.clear();
    }
  }
  for (const int id : m_conditionalItems) {
    cPlayItem& item = m_items[static_cast<std::size_t>(id)];
    if (item.m_bTaken || item.m_bGone) continue;
    const model::cEdItem& e = *item.m_pEntry;
    item.m_bAppeared = ConditionsHold(e.m_listConditions, e.m_nJudgeType, e.m_bLatch != 0, item.m_bAppearLatched, hero);
  }
}

bool cWorld::OnScreen(const cBox& box, int marginX, int marginY) const {
  const cBox screen = ScreenBox();
  return box.m_nRight > screen.m_nLeft - marginX && box.m_nLeft < screen.m_nRight + marginX &&
         box.m_nBottom > screen.m_nTop - marginY && box.m_nTop < screen.m_nBottom + marginY;
}

void cWorld::UpdateActive() {
  const cBox screen = ScreenBox();
  m_groupActive.assign(60, 0);
  m_blockCharas.clear();
  // In its area: on the screen, or only its X (or Y) span over the screen's.
  auto inArea = [&](const cPlayChara& c) {
    const cBox box = CharaBox(c, kBoxCell);
    const bool x = box.m_nRight > screen.m_nLeft && box.m_nLeft < screen.m_nRight;
    const bool y = box.m_nBottom > screen.m_nTop && box.m_nTop < screen.m_nBottom;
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
    if (c.m_bHero) {
      c.m_bActive = true;
    } else {
      c.m_bActive = inArea(c);
      if (c.m_bActive && e.m_bHasGroup != 0 && e.m_nGroupNo >= 0 && e.m_nGroupNo < 60)
        m_groupActive[static_cast<std::size_t>(e.m_nGroupNo)] = 1;
    }
    if (c.m_bActsAsBlock) m_blockCharas.push_back(c.m_nId);
  }
  for (cPlayChara& c : m_charas) {
    if (!c.Present() || c.m_bHero) continue;
    const model::cEdChara& e = *c.m_pEntry;
    const bool group = e.m_bHasGroup != 0 && e.m_nActionArea != 3 && e.m_nGroupNo >= 0 && e.m_nGroupNo < 60 &&
                       m_groupActive[static_cast<std::size_t>(e.m_nGroupNo)] != 0;
    const bool either = c.m_bActive || group;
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
