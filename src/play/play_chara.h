#pragma once
// A character in play: the placed (or summoned) entry it came from, where it is and
// how it moves, its status values and settings, its flows' run states and what
// happened to it this frame. The world owns them in a vector; a character keeps its
// place there for the whole play, so an index names it (the report lists every one
// that appeared).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flow/flow.h"
#include "model/entries/ed_chara.h"
#include "play/play_flow_run.h"
#include "play/play_math.h"
#include "play/play_movement.h"

namespace mn::play {

// What happened to a character in a frame: the triggers of its flows in the next frame.
enum eCharaEvent : std::uint32_t {
  kEventDamaged = 1u << 1,        // "ダメージを受けた時"
  kEventImpact = 1u << 2,         // "衝撃を受けた時"
  kEventDied = 1u << 3,
  kEventHitChara = 1u << 4,       // "キャラに当たった時"
  kEventHitBlockChara = 1u << 5,  // "ブロックキャラに当たった時"
  kEventOnBlockChara = 1u << 6,   // "ブロックキャラに乗っている時"
  kEventHitShot = 1u << 7,        // "ショットに当たった時"
  kEventHitItem = 1u << 8,        // "アイテムに当たった時"
  kEventBlockAny = 1u << 9,       // "ブロックに当たった時"
  kEventBlockSide = 1u << 10,     // left or right
  kEventBlockLeft = 1u << 11,
  kEventBlockRight = 1u << 12,
  kEventBlockVertical = 1u << 13, // above or below
  kEventBlockAbove = 1u << 14,
  kEventBlockBelow = 1u << 15,
  kEventRiddenByHero = 1u << 16,  // "主人公に乗られている時"
  kEventRiddenByChara = 1u << 17, // "キャラに乗られている時"
};

// Why a character's HP went to 0: a hit, a command (status operation, code, item), a
// rule that kills at once (a deadly block, a crash, the time), or it fell out.
enum eDefeatCause : int { kCauseNone = 0, kCauseHit, kCauseCommand, kCauseRule, kCauseFell };

// The character status rows (the conditions' and commands' table), in table order.
enum eCharaStatus : int {
  kStatusVar = 0, kStatusHP, kStatusSP, kStatusMaxHP, kStatusMaxSP, kStatusCharaID, kStatusZ, kStatusMark,
  kStatusSight, kStatusPower, kStatusImpact, kStatusDefence, kStatusImpactResist, kStatusStopEase, kStatusScore,
  kCharaStatusCount
};
// The character setting rows ("ステータス条件2", "ステータスの操作2").
enum eCharaSetting : int {
  kSettingVanish = 0, kSettingTransparent, kSettingFixedDirection, kSettingFlying, kSettingInvincible,
  kSettingGiant, kSettingScrollSync, kCharaSettingCount
};

struct cPlayChara {
  std::shared_ptr<const model::cEdChara> m_pEntry;
  int m_nId = 0;
  int m_nClone = 0;             // the clone value ("分身値"), 0 for the original
  bool m_bPlacedRight = false;  // placed facing right: what "右向き配置なら反転" looks at
  bool m_bSummoned = false;
  bool m_bHero = false;         // the stage's hero
  int m_nPlacement = -1;        // the placement it came from (-1: summoned)
  tSub m_nStartX = 0, m_nStartY = 0;  // where it appeared (sub-dots, its frame's top-left)

  // Life cycle.
  bool m_bPresent = true;       // on the stage now
  bool m_bDefeated = false;
  bool m_bActive = false;       // acts this frame
  bool m_bActiveLatched = false;
  int m_nLifetime = -1;         // frames left of a summoned character's time; -1 none
  int m_nDefeatCause = 0;       // why its HP went to 0 (eDefeatCause)
  long long m_nAppearedAt = 0;  // the frame it appeared in
  bool m_bAppearLatched = false;

  // Place and motion (sub-dots; its frame's top-left).
  tSub m_nX = 0, m_nY = 0;
  tSub m_nMovedX = 0, m_nMovedY = 0;  // what the movement phase moved it by
  tSub m_nFallSpeed = 0;              // walking characters: down positive
  tSub m_nInertiaX = 0, m_nInertiaY = 0;  // sub-dots per frame
  tSub m_nOwnSpeedX = 0;              // the horizontal size of its own last displacement
  bool m_bFacingRight = false;
  bool m_bFacingDown = true;          // the vertical facing ("前Y")
  bool m_bStanding = false;
  int m_nGroundSlot = 0;       // the block slot whose action it uses (0: none)
  int m_nRiding = -1;          // the block character it stands on
  int m_nLastBlockSide = 0;    // -1 something solid last stopped it on its left, +1 right
  int m_nStopFrames = 0;       // "移動の無効化": frames left
  int m_nStopFlow = -1;
  bool m_bJumping = false;     // from a jump until it stands again
  bool m_bThrown = false;      // rising from a jump block
  int m_nJumpFlow = -1;        // the flow whose keys hold a key-adjusted jump up
  bool m_bJumpKeyed = false;
  std::optional<cMovement> m_move;
  int m_nKnockbackFrames = 0;
  tSub m_nKnockbackSpeed = 0;  // sub-dots per frame, signed

  // Status values (eCharaStatus) and the eight character variables.
  std::array<std::int32_t, kCharaStatusCount> m_anStatus{};
  std::array<std::int32_t, 8> m_anVars{};
  // Settings (eCharaSetting), as their stored values.
  std::array<std::int32_t, kCharaSettingCount> m_anSetting{};
  std::int32_t m_nSide = 0;
  std::int32_t m_nBodyHitRange = 0;
  std::int32_t m_nBodyHitEffect = 0;
  bool m_bActsAsBlock = false;
  // The look: graphic kind, number and cell offset, animation set.
  std::int32_t m_nGraphicKind = 1, m_nGraphicNo = 0, m_nGraphicFrame = 0, m_nAnimeSet = 0;

  // Damage.
  int m_nInvincibleFrames = 0;  // after any damage
  std::vector<std::pair<int, int>> m_sameInvincible;  // (attacker, frames left)
  int m_nTarget = -1;           // a character, or -1 none
  int m_nCarriedItem = -1;      // the item it carries, dropped where it is defeated

  // Flows and the item runs of the items it took.
  std::shared_ptr<const flow::cFlowList> m_pFlows;
  std::vector<cFlowRun> m_runs;
  std::vector<cItemRun> m_itemRuns;
  std::vector<cPendingAction> m_pending;
  // The commands it may still run in frame m_nBudgetFrame (10,000 a frame).
  long long m_nBudgetFrame = -1;
  int m_nBudget = 0;
  std::uint32_t m_nTriggerMask = 0;  // which event triggers its flows use
  bool m_bFlowsChanged = false;      // flows removed, to drop after its visit
  std::vector<cFlowEdit> m_flowEdits;

  // What happened: this frame's events become the next frame's triggers.
  std::uint32_t m_nEvents = 0;
  std::uint32_t m_nTriggers = 0;

  // For the drawing: the animation a command asked for and since when, and the
  // character effect running.
  int m_nAnime = 0;
  long long m_nAnimeSince = 0;
  int m_nAnimeFrames = 0;
  int m_nCharaEffect = 0;
  int m_nCharaEffectRun = 0;
  bool m_bCharaEffectLoop = false;
  long long m_nCharaEffectSince = 0;
  bool m_bMoving = false;  // its own movement moved it this frame: the "移動" patterns

  int HP() const { return m_anStatus[kStatusHP]; }
  int Giant() const { return m_anSetting[kSettingGiant] < 1 ? 1 : m_anSetting[kSettingGiant]; }
  int Flying() const { return m_anSetting[kSettingFlying]; }
  int Invincible() const { return m_anSetting[kSettingInvincible]; }
  bool FixedDirection() const { return m_anSetting[kSettingFixedDirection] != 0; }
  bool Present() const { return m_bPresent; }
  const flow::cFlowList& Flows() const { return *m_pFlows; }
};

}  // namespace mn::play
