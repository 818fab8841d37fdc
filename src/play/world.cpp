/*
 * Steps a stage frame by frame. Begin copies the stage, puts owned empty data in place of null
 * pointers, derives physics, scroll and time settings, places everything and sets the camera. Step
 * reads the keys, honours waits and pauses, and otherwise runs RunFrame's fixed sequence of
 * phases. End keeps only the first result. Begin must have succeeded before Step, and the game
 * state it was given must stay alive.
 */
#include "play/world.h"

#include <algorithm>

namespace mn::play {
namespace {

// The system sounds the rules play (their place in the system data's list).
constexpr int kSoundWarning = 13;

}  // namespace

// Gives "none" for None and for any value outside the enumeration.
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
  // On failure nothing of the world has been changed yet.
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
  m_nScoreAtBegin = game.m_nScore;

  // The stage's physics: gravity, the hit level's slices and speed limit, and the
  // slices after which shots meet characters.
  const double gravity = m_stage.m_dGravity >= 0.1 && m_stage.m_dGravity <= 1.0 ? m_stage.m_dGravity
                         : m_stage.m_dGravity < 0.1                              ? 0.1
                                                                                  : 1.0;
  // Gravity is held in [0.1, 1.0] dots, so 0.05 becomes 0.1 and 3 becomes 1.0, then it is rounded
  // to sub-dots.
  m_nGravity = Round(gravity * kSub);
  // A hit level outside the allowed range behaves as level 10.
  const int level = m_stage.m_nHitLevel >= stage::kMinHitLevel && m_stage.m_nHitLevel <= stage::kMaxHitLevel
                        ? m_stage.m_nHitLevel
                        : 10;
  // Levels up to 10 give that many slices and a speed limit of 6 dots per level: level 4 gives 4
  // slices and 24 dots a frame. Higher levels give level - 10 slices and a speed limit of 60 dots:
  // level 15 gives 5 slices.
  m_nSlices = level <= 10 ? level : level - 10;
  m_nSpeedLimit = (level <= 10 ? 6 * level : 60) * kSub;
  const int precision = m_stage.m_nShotPrecision;
  m_shotChecks.clear();
  if (precision >= 1 && precision <= 5) {
    const int p = std::min(precision, m_nSlices);
    // Spreads p checks over the slices, rounding up. With 10 slices and p = 3 this gives 4, 7 and
    // 10. The last check always falls on the last slice.
    for (int i = 1; i <= p; ++i) m_shotChecks.push_back((i * m_nSlices + p - 1) / p);
  } else {
    // A precision outside 1..5 tests shots after every slice.
    for (int i = 1; i <= m_nSlices; ++i) m_shotChecks.push_back(i);
  }

  // Any scroll type but 1 counts as 0, where the camera follows the hero.
  m_nScrollTypeX = m_stage.m_nScrollTypeX == 1 ? 1 : 0;
  m_nScrollTypeY = m_stage.m_nScrollTypeY == 1 ? 1 : 0;
  m_nScrollSpeedX = std::clamp<int>(m_stage.m_nAutoScrollX, -480, 480);
  m_nScrollSpeedY = std::clamp<int>(m_stage.m_nAutoScrollY, -480, 480);
  // Without a time limit the time left stays 0.
  m_nTimeLeft = m_stage.m_bTimeLimit != 0 ? std::clamp<int>(m_stage.m_nTimeLimit, 0, 999) : 0;
  m_nTimeFrames = 0;
  // Only as many backgrounds as both lists hold get their start visibility.
  for (std::size_t i = 0; i < m_screen.m_abBackground.size() && i < m_stage.m_listBackgrounds.size(); ++i)
    m_screen.m_abBackground[i] = m_stage.m_listBackgrounds[i].m_bShowAtStart != 0;
  m_prevInput = cPlayInput{};
  m_prevInput.m_abHeld.fill(true);  // a key held as the stage begins is no press

  m_blocks.Build(m_stage);
  PlaceAll();
  // A music row of 0 or one beyond the database's list plays nothing.
  if (m_stage.m_nBgm > 0 && m_stage.m_nBgm < m_pDatabase->m_listBgm.Count()) {
    m_screen.m_nMusic = m_stage.m_nBgm;
    m_screen.m_bMusicLoop = m_stage.m_bBgmLoop != 0;
  }
  LoadStock();
  // Reads the music as it stands after LoadStock has run.
  if (m_screen.m_nMusic > 0) Event(ePlayEventKind::Music, m_screen.m_nMusic, -1, 0, 0, {m_screen.m_bMusicLoop ? 1 : 0, 0, 0, 0});
  // m_nFrame is still 0 here, so the camera centres on the hero on both axes.
  FollowCamera();
  UpdateAppearance();
  for (cPlayChara& chara : m_charas)
    if (chara.Present()) FindStanding(chara);
  return true;
}

void cWorld::Step(const cPlayInput& input) {
  // Once ended, the world is frozen and the last frame's events stay readable.
  if (m_eResult != ePlayResult::None) return;
  // Events are cleared even in frames that are held.
  m_events.clear();
  ++m_nFrame;
  // Phase 1: the keys, and the key sequences of every flow.
  m_keys.Update(input);
  for (cPlayChara& chara : m_charas)
    if (chara.Present()) TrackKeys(chara);
  // Phase 2: a game wait, or a message or picture that pauses, holds the game.
  const bool pausedByShown = StepShown();
  // The game wait still counts down during a shown pause. RunFrame runs only when there is no wait
  // and no pause.
  if (m_nGameWait > 0) {
    --m_nGameWait;
  } else if (!pausedByShown) {
    RunFrame();
  }
  // Stored after the frame, so Pressed compares this frame's keys with the last frame's.
  m_prevInput = input;
}

void cWorld::RunFrame() {
  for (cPlayChara& chara : m_charas) {
    // Last frame's events become this frame's triggers.
    chara.m_nTriggers = chara.m_nEvents;
    chara.m_nEvents = 0;
  }
  CountTime();        // 3
  ScrollCamera();
  UpdateAppearance(); // 4
  UpdateActive();     // 5
  // 6: characters that appear meanwhile act from the next frame.
  const std::size_t count = m_charas.size();
  for (std::size_t i = 0; i < count; ++i)
    if (m_charas[i].Present() && m_charas[i].m_bActive) VisitFlows(static_cast<int>(i));
  // Flow edits are applied once after the visits and again after the contact phases.
  for (cPlayChara& chara : m_charas) ApplyFlowEdits(chara);
  MoveCharas();       // 7
  BuildOrder();
  MoveShots();        // 8
  PlaceSwords();
  ShotHits();         // 9
  SwordHits();
  CharaHits();
  Defeats();          // 10
  ItemTouches();      // 11
  for (cPlayChara& chara : m_charas) ApplyFlowEdits(chara);
  ApplyMargins();     // 12
  FollowCamera();     // 13
  // 14: a clear asked for in this frame wins over a defeat of the hero.
  if (m_bClearAsked) {
    End(ePlayResult::Clear);
    // The stock is saved only for a clear, after the result is set.
    SaveStock();
  }
  else if (m_nHero >= 0 && m_charas[static_cast<std::size_t>(m_nHero)].m_bDefeated) End(ePlayResult::Dead);
}

void cWorld::CountTime() {
  // The time limit loses a second each time 60 more frames have run unpaused.
  if (m_stage.m_bTimeLimit == 0 || ++m_nTimeFrames <= 60) return;
  m_nTimeFrames = 1;
  if (m_nTimeLeft > 0) --m_nTimeLeft;
  // The warning sound plays each second while the time left is between 1 and the warning time.
  if (m_nTimeLeft > 0 && m_nTimeLeft <= m_stage.m_nWarningTime) PlaySystemSound(kSoundWarning);
  // At zero the hero's HP is set to 0 again each counted second. The defeat itself is left to the
  // later phases.
  if (m_nTimeLeft == 0 && m_nHero >= 0 && m_charas[static_cast<std::size_t>(m_nHero)].Present()) {
    cPlayChara& hero = m_charas[static_cast<std::size_t>(m_nHero)];
    hero.m_anStatus[kStatusHP] = 0;
    hero.m_nDefeatCause = kCauseRule;
  }
}

cWorld::cBox cWorld::ScreenBox() const {
  // Right and bottom lie outside the box, as in Overlaps.
  return cBox{m_nCameraX, m_nCameraY, m_nCameraX + kScreenWidth * kSub, m_nCameraY + kScreenHeight * kSub};
}

bool cWorld::OnScreen(const cBox& box) const { return box.Overlaps(ScreenBox()); }

namespace {
// The camera's span on one axis: [lo, hi) in sub-dots.
tSub KeepIn(tSub wanted, tSub lo, tSub hi, tSub view) { return std::max(lo, std::min(wanted, hi - view)); }
}  // namespace

void cWorld::ScrollCamera() {
  const tSub oldX = m_nCameraX, oldY = m_nCameraY;
  // A set maximum is an inclusive cell: a maximum of 19 puts the right edge at 20 cells. Without a
  // set bound the stage edge is used.
  const tSub minX = m_stage.m_bScrollMinX != 0 ? m_stage.m_nScrollMinX * kCellSub : 0;
  const tSub maxX = m_stage.m_bScrollMaxX != 0 ? (m_stage.m_nScrollMaxX + 1) * kCellSub : m_stage.m_nWidth * kCellSub;
  const tSub minY = m_stage.m_bScrollMinY != 0 ? m_stage.m_nScrollMinY * kCellSub : 0;
  const tSub maxY = m_stage.m_bScrollMaxY != 0 ? (m_stage.m_nScrollMaxY + 1) * kCellSub : m_stage.m_nHeight * kCellSub;
  // In KeepIn, the lower bound wins when the span is narrower than the screen. With lo 0 and hi
  // below the view, hi - view is negative and the camera stays at 0.
  if (m_nScrollTypeX == 1) m_nCameraX = KeepIn(m_nCameraX + m_nScrollSpeedX * kSpeedSub, minX, maxX, kScreenWidth * kSub);
  if (m_nScrollTypeY == 1) m_nCameraY = KeepIn(m_nCameraY + m_nScrollSpeedY * kSpeedSub, minY, maxY, kScreenHeight * kSub);
  // The camera's move this frame, which is 0 on an axis without auto-scroll.
  m_nCameraMovedX = m_nCameraX - oldX;
  m_nCameraMovedY = m_nCameraY - oldY;
}

void cWorld::FollowCamera() {
  // Without a hero the camera keeps its place.
  if (m_nHero < 0) return;
  const cPlayChara& hero = m_charas[static_cast<std::size_t>(m_nHero)];
  // Same bounds as ScrollCamera. An auto-scrolling axis is left to ScrollCamera after the first
  // frame.
  const tSub minX = m_stage.m_bScrollMinX != 0 ? m_stage.m_nScrollMinX * kCellSub : 0;
  const tSub maxX = m_stage.m_bScrollMaxX != 0 ? (m_stage.m_nScrollMaxX + 1) * kCellSub : m_stage.m_nWidth * kCellSub;
  const tSub minY = m_stage.m_bScrollMinY != 0 ? m_stage.m_nScrollMinY * kCellSub : 0;
  const tSub maxY = m_stage.m_bScrollMaxY != 0 ? (m_stage.m_nScrollMaxY + 1) * kCellSub : m_stage.m_nHeight * kCellSub;
  // When the stage begins the camera is on the hero whatever the scroll type.
  if (m_nScrollTypeX != 1 || m_nFrame == 0)
    m_nCameraX = KeepIn(CentreX(hero) - kScreenWidth * kSub / 2, minX, maxX, kScreenWidth * kSub);
  if (m_nScrollTypeY != 1 || m_nFrame == 0)
    m_nCameraY = KeepIn(CentreY(hero) - kScreenHeight * kSub / 2, minY, maxY, kScreenHeight * kSub);
}

void cWorld::ApplyMargins() {
  // Taken once, after the camera moves of this frame.
  const cBox screen = ScreenBox();
  // Beyond the edge by more than the margin (blocks) on an edge whose margin applies.
  auto beyond = [&](const stage::cStageMargin& m, const cBox& frame) {
    return (m.m_bLeft != 0 && frame.m_nRight < screen.m_nLeft - m.m_nLeft * kCellSub) ||
           (m.m_bRight != 0 && frame.m_nLeft > screen.m_nRight + m.m_nRight * kCellSub) ||
           (m.m_bTop != 0 && frame.m_nBottom < screen.m_nTop - m.m_nTop * kCellSub) ||
           (m.m_bBottom != 0 && frame.m_nTop > screen.m_nBottom + m.m_nBottom * kCellSub);
  };
  // A shot or item more than a screen beyond the stage leaves too.
  const cBox far{-kScreenWidth * kSub, -kScreenHeight * kSub, m_stage.m_nWidth * kCellSub + kScreenWidth * kSub,
                 m_stage.m_nHeight * kCellSub + kScreenHeight * kSub};
  for (cPlayChara& chara : m_charas) {
    // The hero never leaves by margin. A character acting as a block uses the enemy-block margins.
    if (!chara.Present() || chara.m_bHero) continue;
    const auto& margin = m_stage.m_aMargins[chara.m_bActsAsBlock ? stage::kMarginEnemyBlock : stage::kMarginEnemy];
    if (beyond(margin, CharaBox(chara, kBoxFrame))) Leave(chara.m_nId);
  }
  for (cPlayItem& item : m_items)
    if (item.Present() && (beyond(m_stage.m_aMargins[stage::kMarginItem], ItemFrame(item)) || !ItemFrame(item).Overlaps(far)))
      item.m_bGone = true;
  for (cPlayShot& shot : m_shots) {
    if (!shot.m_bAlive) continue;
    // A shot's frame is a square of its giant size in cells, centred on its point.
    const tSub half = shot.m_nGiant * kCellSub / 2;
    const cBox frame{shot.m_nX - half, shot.m_nY - half, shot.m_nX + half, shot.m_nY + half};
    if (beyond(m_stage.m_aMargins[shot.m_bHeroShot ? stage::kMarginHeroShot : stage::kMarginEnemyShot], frame) ||
        !frame.Overlaps(far))
      shot.m_bAlive = false;
  }
  std::erase_if(m_shots, [](const cPlayShot& shot) { return !shot.m_bAlive; });
  // Swords marked dead by other phases are removed here too.
  std::erase_if(m_swords, [](const cPlaySword& sword) { return !sword.m_bAlive; });
}

void cWorld::End(ePlayResult result) {
  // The first result of a play is kept, and later ones are ignored.
  if (m_eResult == ePlayResult::None) m_eResult = result;
}

int cWorld::PresentCount() const {
  int n = 0;
  for (const cPlayChara& chara : m_charas) n += chara.Present() ? 1 : 0;
  return n;
}

std::int32_t cWorld::StageVar(int number) const {
  // Variable 0 and numbers out of range read as 0.
  return number >= 1 && number < kVariableCount ? m_anStage[static_cast<std::size_t>(number)] : 0;
}

std::int32_t cWorld::CommonVar(int number) const {
  // Reads the game state given to Begin, so it needs a successful Begin first.
  return number >= 1 && number < kVariableCount ? m_pGame->m_anCommon[static_cast<std::size_t>(number)] : 0;
}

}  // namespace mn::play
