// The stock: what the hero carries from a cleared stage into the next stage of one game
// ("ストックの対象" of the system data), stored after a clear and taken when a stage
// begins, each as its stage settings say.
#include "play/world.h"

namespace mn::play {
namespace {

// The stock items by their place in the system data's list.
enum eStockItem : int {
  // Each value is used both as an index into the system data's m_abStock flags and as an index
  // into the stock's m_abHas, so the order has to follow the system data's list. There are 25
  // items: Graphic is 0, Lives is 23 and Music is 24.
  kStockGraphic = 0, kStockAnimeSet, kStockZ, kStockTransparent, kStockCharaEffect, kStockFixed, kStockFlying,
  kStockInvincible, kStockGiant, kStockSync, kStockSight, kStockHP, kStockSP, kStockMaxHP, kStockMaxSP,
  kStockBodyRange, kStockPower, kStockImpact, kStockDefence, kStockResist, kStockStopEase, kStockFlows,
  kStockTime, kStockLives, kStockMusic
};

// The stock items that are status values, and their rows.
constexpr std::pair<int, int> kStatusItems[] = {
    {kStockZ, kStatusZ},           {kStockSight, kStatusSight},       {kStockHP, kStatusHP},
    {kStockSP, kStatusSP},         {kStockMaxHP, kStatusMaxHP},       {kStockMaxSP, kStatusMaxSP},
    {kStockPower, kStatusPower},   {kStockImpact, kStatusImpact},     {kStockDefence, kStatusDefence},
    {kStockResist, kStatusImpactResist}, {kStockStopEase, kStatusStopEase}};
// The stock items that are settings, and their rows.
constexpr std::pair<int, int> kSettingItems[] = {{kStockTransparent, kSettingTransparent}, {kStockFixed, kSettingFixedDirection},
                                                 {kStockFlying, kSettingFlying},          {kStockInvincible, kSettingInvincible},
                                                 {kStockGiant, kSettingGiant},            {kStockSync, kSettingScrollSync}};

}  // namespace

// Copies every item the system data marks for stocking from the hero into the game's stock, along
// with the time left and the screen music, and sets the item's has-flag. An item that is not
// marked keeps whatever the stock held before, and its flag is never cleared here. The method does
// nothing when the stage does not save stock or when m_nHero is negative.
void cWorld::SaveStock() {
  if (m_stage.m_bSaveStock == 0 || m_nHero < 0) return;
  const cPlayChara& hero = m_charas[static_cast<std::size_t>(m_nHero)];
  cStock& stock = m_pGame->m_stock;
  auto wanted = [&](int item) {
    // An item index past the end of m_abStock counts as not wanted, so a short flag list simply
    // leaves the later items out. Setting m_abHas here is what later tells LoadStock that the
    // stored value is valid.
    const bool on = static_cast<std::size_t>(item) < m_pSystem->m_abStock.size() && m_pSystem->m_abStock[static_cast<std::size_t>(item)] != 0;
    if (on) stock.m_abHas[static_cast<std::size_t>(item)] = true;
    return on;
  };
  if (wanted(kStockGraphic)) {
    stock.m_nGraphicKind = hero.m_nGraphicKind;
    stock.m_nGraphicNo = hero.m_nGraphicNo;
    stock.m_nGraphicFrame = hero.m_nGraphicFrame;
  }
  if (wanted(kStockAnimeSet)) stock.m_nAnimeSet = hero.m_nAnimeSet;
  if (wanted(kStockCharaEffect)) {
    stock.m_nCharaEffect = hero.m_nCharaEffect;
    stock.m_nCharaEffectRun = hero.m_nCharaEffectRun;
    stock.m_bCharaEffectLoop = hero.m_bCharaEffectLoop;
  }
  // The table makes each stock item copy only its own row of m_anStatus; for example, kStockResist
  // copies the kStatusImpactResist row.
  for (const auto& [item, row] : kStatusItems)
    if (wanted(item)) stock.m_anStatus[static_cast<std::size_t>(row)] = hero.m_anStatus[static_cast<std::size_t>(row)];
  for (const auto& [item, row] : kSettingItems)
    if (wanted(item)) stock.m_anSetting[static_cast<std::size_t>(row)] = hero.m_anSetting[static_cast<std::size_t>(row)];
  if (wanted(kStockBodyRange)) stock.m_nBodyHitRange = hero.m_nBodyHitRange;
  // Only the flow pointer is stored here; LoadStock rebuilds the hero's run state from it.
  if (wanted(kStockFlows)) stock.m_pFlows = hero.m_pFlows;
  if (wanted(kStockTime)) stock.m_nTime = m_nTimeLeft;
  // The call still sets m_abHas[kStockLives] when that item is wanted, even though nothing is
  // copied for it.
  wanted(kStockLives);  // the lives are the game's anyway
  if (wanted(kStockMusic)) {
    stock.m_nMusic = m_screen.m_nMusic;
    stock.m_bMusicLoop = m_screen.m_bMusicLoop;
  }
}

// Applies each item whose has-flag is set to the hero and the world, provided the stage loads
// stock and a hero exists. The order of steps matters: the maxima are set first, then the other
// status values, and HP and SP are clipped at the end.
void cWorld::LoadStock() {
  if (m_stage.m_bLoadStock == 0 || m_nHero < 0) return;
  cPlayChara& hero = m_charas[static_cast<std::size_t>(m_nHero)];
  const cStock& stock = m_pGame->m_stock;
  // Only the has-flags are consulted; the system data's current stock flags play no part in
  // loading.
  auto has = [&](int item) { return stock.m_abHas[static_cast<std::size_t>(item)]; };
  if (has(kStockGraphic)) {
    hero.m_nGraphicKind = stock.m_nGraphicKind;
    hero.m_nGraphicNo = stock.m_nGraphicNo;
    hero.m_nGraphicFrame = stock.m_nGraphicFrame;
  }
  if (has(kStockAnimeSet)) hero.m_nAnimeSet = stock.m_nAnimeSet;
  if (has(kStockCharaEffect)) {
    hero.m_nCharaEffect = stock.m_nCharaEffect;
    hero.m_nCharaEffectRun = stock.m_nCharaEffectRun;
    hero.m_bCharaEffectLoop = stock.m_bCharaEffectLoop;
  }
  // The maxima first, so that HP and SP are kept within them.
  for (const int row : {kStatusMaxHP, kStatusMaxSP})
    for (const auto& [item, r] : kStatusItems)
      if (r == row && has(item)) hero.m_anStatus[static_cast<std::size_t>(row)] = stock.m_anStatus[static_cast<std::size_t>(row)];
  // The remaining rows are set through SetCharaStatus instead of being written directly, and the
  // two maxima are skipped because they were written above.
  for (const auto& [item, row] : kStatusItems)
    if (has(item) && row != kStatusMaxHP && row != kStatusMaxSP) SetCharaStatus(hero, row, 0, stock.m_anStatus[static_cast<std::size_t>(row)]);
  // This clips HP and SP even when a maximum was not loaded. For example, a stocked HP of 120 with
  // a hero MaxHP of 100 ends at 100.
  hero.m_anStatus[kStatusHP] = std::min(hero.m_anStatus[kStatusHP], hero.m_anStatus[kStatusMaxHP]);
  hero.m_anStatus[kStatusSP] = std::min(hero.m_anStatus[kStatusSP], hero.m_anStatus[kStatusMaxSP]);
  for (const auto& [item, row] : kSettingItems)
    if (has(item)) hero.m_anSetting[static_cast<std::size_t>(row)] = stock.m_anSetting[static_cast<std::size_t>(row)];
  if (has(kStockBodyRange)) hero.m_nBodyHitRange = stock.m_nBodyHitRange;
  // A has-flag with a null flow pointer loads nothing. Each flow gets a fresh cFlowRun whose
  // completion list holds one slot per key condition, every slot set to -1000000, before SetFlows
  // attaches the flows.
  if (has(kStockFlows) && stock.m_pFlows) {
    hero.m_runs.assign(stock.m_pFlows->size(), cFlowRun{});
    for (std::size_t i = 0; i < hero.m_runs.size(); ++i)
      hero.m_runs[i].m_keys.m_anCompleted.assign((*stock.m_pFlows)[i].m_listKeyConditions.size(), -1000000);
    SetFlows(hero, stock.m_pFlows);
  }
  // The time is taken only when this stage has a time limit, and it is held to the range 0 to 999:
  // a stocked 1500 becomes 999 and -3 becomes 0.
  if (has(kStockTime) && m_stage.m_bTimeLimit != 0) m_nTimeLeft = std::clamp(stock.m_nTime, 0, 999);
  if (has(kStockMusic)) {
    m_screen.m_nMusic = stock.m_nMusic;
    m_screen.m_bMusicLoop = stock.m_bMusicLoop;
  }
}

}  // namespace mn::play
