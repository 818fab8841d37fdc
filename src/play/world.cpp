#include "play/world.h"

#include <algorithm>

#include "flow/condition_tables.h"

namespace mn::play {
namespace {

// Frames the end of a stage shows before the game moves on.
constexpr int kEndFrames = 60;
// The system sounds the rules play (their place in the system data's list).
constexpr int kSoundMenu = 4;
constexpr int kSoundCursor = 0;
constexpr int kSoundWarning = 13;

}  // namespace

const char* PlayResultName(ePlayResult result) {
  switch (result) {
    case ePlayResult::Clear: return "clear";
    case ePlayResult::Dead: return "dead";
    case ePlayResult::GameOver: return "game-over";
    case ePlayResult::Timeout: return "timeout";
    case ePlayResult::Quit: return "quit";
    case ePlayResult::None: break;
  }
  return "none";
}

cWorld::cWorld() = default;
cWorld::~cWorld() = default;

bool cWorld::Begin(const stage::cStage& stage, const cPlayData& data, cGameState& game, std::string& error) {
  if (!stage.HasHero()) {
    error = "no hero is placed";
    return false;
  }
  m_stage = stage;
  m_data = data;
  m_pDatabase = data.m_pDatabase;
  if (!m_pDatabase) {
    m_pOwnDatabase = std::make_unique<model::cGameDatabase>();
    m_pDatabase = m_pOwnDatabase.get();
  }
  m_pSystem = data.m_pSystem;
  if (!m_pSystem) {
    m_pOwnSystem = std::make_unique<model::cSystemData>();
    m_pSystem = m_pOwnSystem.get();
  }
  m_pCommon = data.m_pCommon;
  if (!m_pCommon) {
    m_pOwnCommon = std::make_unique<model::cCommonPalette>();
    m_pCommon = m_pOwnCommon.get();
  }
  m_pGame = &game;

  // The stage's physics: gravity in dots per frame per frame, the hit-check level's
  // speed limit and the steps a shot is checked in along its way.
  m_nGravity = Clamp(static_cast<long long>(m_stage.m_dGravity * kSub + 0.5), 1, 10 * kSub);
  const int level = std::clamp<int>(m_stage.m_nHitLevel, stage::kMinHitLevel, stage::kMaxHitLevel);
  const int b = level <= 10 ? level : level - 10;
  m_nSpeedLimit = level <= 10 ? 60 * level : 600;
  m_nHitSteps = m_stage.m_nShotPrecision >= 1 && m_stage.m_nShotPrecision <= 5 ? m_stage.m_nShotPrecision : b;

  m_nScrollTypeX = m_stage.m_nScrollTypeX;
  m_nScrollTypeY = m_stage.m_nScrollTypeY;
  m_nScrollSpeedX = std::clamp<int>(m_stage.m_nAutoScrollX, -480, 480);
  m_nScrollSpeedY = std::clamp<int>(m_stage.m_nAutoScrollY, -480, 480);
  m_nTimeLeft = m_stage.m_bTimeLimit != 0 ? std::clamp<int>(m_stage.m_nTimeLimit, 0, 999) : 0;
  m_nTimeFrames = 0;
  for (std::size_t i = 0; i < m_screen.m_abBackground.size() && i < m_stage.m_listBackgrounds.size(); ++i)
    m_screen.m_abBackground[i] = m_stage.m_listBackgrounds[i].m_bShowAtStart != 0;
  m_prevInput = cPlayInput{};
  m_prevInput.m_abHeld.fill(true);  // keys held as the stage starts are no presses

  m_blocks.Build(m_stage);
  PlaceAll();
  if (m_stage.m_nBgm > 0 && m_stage.m_nBgm < m_pDatabase->m_listBgm.Count()) {
    m_screen.m_nMusic = m_stage.m_nBgm;
    m_screen.m_bMusicLoop = m_stage.m_bBgmLoop != 0;
    Event(ePlayEventKind::Music, m_stage.m_nBgm, -1, 0, 0, {m_stage.m_bBgmLoop != 0 ? 1 : 0, 0, 0, 0});
  }
  UpdateAppearance();
  UpdateActive();
  for (cPlayChara& chara : m_charas)
    if (chara.Present()) FindGround(chara);
  UpdateCamera();
  // Flows of "ステージ開始前" run once before the first frame.
  for (std::size_t i = 0; i < m_charas.size(); ++i)
    if (m_charas[i].Present()) RunSpecialFlows(static_cast<int>(i), 18, eRunMode::BeforeStart);
  return true;
}

void cWorld::Step(const cPlayInput& input) {
  m_events.clear();
  m_keys.Update(input);
  ++m_nFrame;
  if (m_eResult != ePlayResult::None) {
    if (m_nEndFrames > 0) --m_nEndFrames;
    else if (m_bWaitConfirm && (Pressed(kKeyZ) || Pressed(kKeyEnter))) m_bWaitConfirm = false;
  } else if (!StepPause()) {
    if (m_nGameWait > 0) --m_nGameWait;
    else if (!StepMessages()) Frame(input);
  }
  m_prevInput = input;
}

bool cWorld::StepPause() {
  if (!m_bPaused) {
    if (!Pressed(kKeyEscape)) return false;
    m_bPaused = true;
    m_nPauseChoice = 1;
    PlaySystemSound(kSoundMenu);
    return true;
  }
  if (Pressed(kKeyEscape)) {
    m_bPaused = false;
  } else if (Pressed(kKeyUp) || Pressed(kKeyDown)) {
    m_nPauseChoice = (m_nPauseChoice + (Pressed(kKeyUp) ? 2 : 1)) % 3;
    PlaySystemSound(kSoundCursor);
  } else if (Pressed(kKeyEnter) || Pressed(kKeyZ)) {
    m_bPaused = false;
    if (m_nPauseChoice == 0) {
      End(ePlayResult::Quit);
    } else if (m_nPauseChoice == 2) {
      m_bRetry = true;
      End(ePlayResult::Quit);
    }
  }
  return true;
}

void cWorld::Frame(const cPlayInput&) {
  for (cPlayChara& chara : m_charas) {
    chara.m_nTriggers = chara.m_nEvents;
    chara.m_nEvents = 0;
  }
  UpdateAppearance();
  UpdateActive();
  // Characters summoned in this phase act from the next frame.
  const std::size_t count = m_charas.size();
  for (std::size_t i = 0; i < count; ++i)
    if (m_charas[i].m_bActive && m_charas[i].Present()) RunFlows(m_charas[i]);
  for (std::size_t i = 0; i < m_charas.size(); ++i) ApplyFlowEdits(m_charas[i]);
  if (m_eResult != ePlayResult::None) return;
  MoveCharas();
  Contacts();
  for (std::size_t i = 0; i < m_charas.size(); ++i) ApplyFlowEdits(m_charas[i]);
  UpdateTimers();
  UpdateCamera();
  ApplyMargins();
}

void cWorld::UpdateTimers() {
  for (cPlayChara& chara : m_charas) {
    if (!chara.Present()) continue;
    if (chara.m_nInvincibleFrames > 0) --chara.m_nInvincibleFrames;
    for (auto& same : chara.m_sameInvincible) --same.second;
    std::erase_if(chara.m_sameInvincible, [](const std::pair<int, int>& same) { return same.second <= 0; });
    if (chara.m_nLifetime > 0 && --chara.m_nLifetime == 0) Vanish(chara.m_nId);
  }
  for (cPlayItem& item : m_items)
    if (item.Present() && item.m_nLifetime > 0 && --item.m_nLifetime == 0) item.m_bGone = true;
  // The time limit counts down in seconds; the warning sounds each second from its start.
  if (m_stage.m_bTimeLimit != 0 && m_eResult == ePlayResult::None && ++m_nTimeFrames >= 60) {
    m_nTimeFrames = 0;
    if (m_nTimeLeft > 0) --m_nTimeLeft;
    if (m_nTimeLeft > 0 && m_nTimeLeft <= m_stage.m_nWarningTime) PlaySystemSound(kSoundWarning);
    if (m_nTimeLeft == 0 && m_nHero >= 0 && m_charas[static_cast<std::size_t>(m_nHero)].Present())
      Kill(m_nHero, false);
  }
}

cWorld::cBox cWorld::ScreenBox() const {
  return cBox{m_nCameraX, m_nCameraY, m_nCameraX + kScreenWidth * kSub, m_nCameraY + kScreenHeight * kSub};
}

void cWorld::UpdateCamera() {
  const int width = m_stage.m_nWidth * kCellSub;
  const int height = m_stage.m_nHeight * kCellSub;
  const int minX = m_stage.m_bScrollMinX != 0 ? m_stage.m_nScrollMinX * kCellSub : 0;
  const int maxX = m_stage.m_bScrollMaxX != 0 ? (m_stage.m_nScrollMaxX + 1) * kCellSub : width;
  const int minY = m_stage.m_bScrollMinY != 0 ? m_stage.m_nScrollMinY * kCellSub : 0;
  const int maxY = m_stage.m_bScrollMaxY != 0 ? (m_stage.m_nScrollMaxY + 1) * kCellSub : height;
  const cPlayChara* hero = m_nHero >= 0 ? &m_charas[static_cast<std::size_t>(m_nHero)] : nullptr;
  auto place = [](long long wanted, int low, int high, int view) {
    return static_cast<int>(std::max<long long>(low, std::min<long long>(wanted, static_cast<long long>(high) - view)));
  };
  if (m_nScrollTypeX == 1 && m_nFrame > 0) m_nCameraX += m_nScrollSpeedX * kSpeedSub;
  else if (hero) m_nCameraX = CentreX(*hero) - kScreenWidth * kSub / 2;
  if (m_nScrollTypeY == 1 && m_nFrame > 0) m_nCameraY += m_nScrollSpeedY * kSpeedSub;
  else if (hero) m_nCameraY = CentreY(*hero) - kScreenHeight * kSub / 2;
  m_nCameraX = place(m_nCameraX, minX, maxX, kScreenWidth * kSub);
  m_nCameraY = place(m_nCameraY, minY, maxY, kScreenHeight * kSub);
  // Under an auto scroll the screen's edge pushes the hero; one it cannot push is crushed.
  if (!hero || !hero->Present() || (m_nScrollTypeX != 1 && m_nScrollTypeY != 1)) return;
  cPlayChara& h = m_charas[static_cast<std::size_t>(m_nHero)];
  const cBox screen = ScreenBox();
  const cBox box = CharaBox(h, kBoxBlock);
  bool hit = false, deadly = false;
  if (m_nScrollTypeX == 1) {
    if (box.m_nLeft < screen.m_nLeft) MoveAxis(h, screen.m_nLeft - box.m_nLeft, true, hit, deadly);
    else if (box.m_nRight > screen.m_nRight) MoveAxis(h, screen.m_nRight - box.m_nRight, true, hit, deadly);
  }
  if (m_nScrollTypeY == 1) {
    if (box.m_nTop < screen.m_nTop) MoveAxis(h, screen.m_nTop - box.m_nTop, false, hit, deadly);
    else if (box.m_nBottom > screen.m_nBottom) MoveAxis(h, screen.m_nBottom - box.m_nBottom, false, hit, deadly);
  }
  const cBox after = CharaBox(h, kBoxBlock);
  const bool outside = (m_nScrollTypeX == 1 && (after.m_nLeft < screen.m_nLeft || after.m_nRight > screen.m_nRight)) ||
                       (m_nScrollTypeY == 1 && (after.m_nTop < screen.m_nTop || after.m_nBottom > screen.m_nBottom));
  if (outside) Kill(m_nHero, false);
}

void cWorld::ApplyMargins() {
  const cBox screen = ScreenBox();
  // Beyond the edge by more than the margin (blocks) on an edge whose margin applies.
  auto beyond = [&](const stage::cStageMargin& m, const cBox& box) {
    return (m.m_bLeft != 0 && box.m_nRight < screen.m_nLeft - m.m_nLeft * kCellSub) ||
           (m.m_bRight != 0 && box.m_nLeft > screen.m_nRight + m.m_nRight * kCellSub) ||
           (m.m_bTop != 0 && box.m_nBottom < screen.m_nTop - m.m_nTop * kCellSub) ||
           (m.m_bBottom != 0 && box.m_nTop > screen.m_nBottom + m.m_nBottom * kCellSub);
  };
  for (cPlayChara& chara : m_charas) {
    if (!chara.Present() || chara.m_bHero) continue;
    const auto& margin = m_stage.m_aMargins[chara.m_bActsAsBlock ? stage::kMarginEnemyBlock : stage::kMarginEnemy];
    if (beyond(margin, CharaBox(chara, kBoxCell))) Vanish(chara.m_nId);
  }
  for (cPlayItem& item : m_items)
    if (item.Present() && beyond(m_stage.m_aMargins[stage::kMarginItem], ItemBox(item))) item.m_bGone = true;
  for (cPlayShot& shot : m_shots)
    if (shot.m_bAlive &&
        beyond(m_stage.m_aMargins[shot.m_bHeroShot ? stage::kMarginHeroShot : stage::kMarginEnemyShot], ShotBox(shot, false)))
      shot.m_bAlive = false;
  std::erase_if(m_shots, [](const cPlayShot& shot) { return !shot.m_bAlive; });
  std::erase_if(m_swords, [](const cPlaySword& sword) { return !sword.m_bAlive; });
}

void cWorld::End(ePlayResult result) {
  if (m_eResult != ePlayResult::None) return;
  m_eResult = result;
  m_nEndFrames = result == ePlayResult::Quit ? 0 : kEndFrames;
  m_bWaitConfirm = result == ePlayResult::Clear && m_stage.m_bClearNoWait == 0;
}

std::int32_t cWorld::StageVar(int number) const {
  return number >= 1 && number < kVariableCount ? m_anStage[static_cast<std::size_t>(number)] : 0;
}

std::int32_t cWorld::CommonVar(int number) const {
  return number >= 1 && number < kVariableCount ? m_pGame->m_anCommon[static_cast<std::size_t>(number)] : 0;
}

}  // namespace mn::play
