#pragma once
// One stage in play: the rules of the game stepped one frame (1/60 s) at a time. The
// world takes a copy of the stage, places its characters (with their clones) and
// items, and each frame reads the keys, runs every active character's flows, moves
// characters and shots against the blocks, settles what touched what (damage, items,
// shots, swords), and ends in a clear, a death or the time running out. Nothing here
// reads a clock or iterates an unordered container, so the same stage and the same
// keys give the same play, bit for bit.
//
// The drawing reads what is where (characters, items, shots, swords, blocks), which
// way each faces and what it shows, the screen state and this frame's events.
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/database/game_database.h"
#include "model/palette/palette.h"
#include "model/system/system_data.h"
#include "play/block_map.h"
#include "play/key_states.h"
#include "play/play_chara.h"
#include "play/play_math.h"
#include "play/play_objects.h"
#include "stage/stage.h"

namespace mn::play {

inline constexpr int kVariableCount = 256;  // variables 1..255, element 0 unused

// What a play reads of the project besides the stage. All may be null in a test: an
// empty database, the built-in system data and an empty common palette stand in.
struct cPlayData {
  const model::cGameDatabase* m_pDatabase = nullptr;
  const model::cSystemData* m_pSystem = nullptr;
  const model::cCommonPalette* m_pCommon = nullptr;
  // A test play: flows "テストプレイ専用" run. The game program is only ever started
  // for test play.
  bool m_bTestPlay = true;
};

// What lasts from stage to stage of one game.
struct cGameState {
  std::array<std::int32_t, kVariableCount> m_anCommon{};
  std::int32_t m_nScore = 0;
  std::int32_t m_nLives = 1;
  bool m_bInfiniteLives = false;
  std::int32_t m_nLivesFromScore = 0;  // lives the score has given so far ("スコア … につき1UP")
};

enum class ePlayResult { None, Clear, Dead, GameOver, Timeout, Quit };
const char* PlayResultName(ePlayResult result);

// How a stage was cleared ("ステージクリア").
struct cStageClear {
  int m_nMove = 0;     // 0 the next stage, 1 the stage of a number, 2 the world is cleared
  int m_nNumber = 1;
  bool m_bWarp = false;  // "ワールドマップ上のワープ" to (m_nWarpX, m_nWarpY)
  int m_nWarpX = 0, m_nWarpY = 0;
};

// The commands run so far, by set: flow commands 1..36 and the item set's own
// "フローの変更".
struct cCommandCounts {
  std::array<long long, 37> m_anFlow{};
  long long m_nFlowChange = 0;
};

class cWorld {
 public:
  cWorld();
  ~cWorld();
  cWorld(const cWorld&) = delete;
  cWorld& operator=(const cWorld&) = delete;

  // Starts the stage: game holds the common variables, score and lives, and must
  // outlive the world. False (with the reason) when the stage has no hero.
  bool Begin(const stage::cStage& stage, const cPlayData& data, cGameState& game, std::string& error);
  // One frame with the keys held in it.
  void Step(const cPlayInput& input);

  // How the stage ended (None while it plays), and whether the end has shown long
  // enough for the game to move on.
  ePlayResult Result() const { return m_eResult; }
  bool Finished() const { return m_eResult != ePlayResult::None && m_nEndFrames <= 0 && !m_bWaitConfirm; }
  const cStageClear& ClearWay() const { return m_clear; }
  bool Paused() const { return m_bPaused; }
  int PauseChoice() const { return m_nPauseChoice; }  // 0 "しゅうりょう", 1 "つづける", 2 "リトライ"
  bool RetryAsked() const { return m_bRetry; }

  // What is where.
  const stage::cStage& Stage() const { return m_stage; }
  const cBlockMap& Blocks() const { return m_blocks; }
  const std::deque<cPlayChara>& Charas() const { return m_charas; }
  const std::deque<cPlayItem>& Items() const { return m_items; }
  const std::vector<cPlayShot>& Shots() const { return m_shots; }
  const std::vector<cPlaySword>& Swords() const { return m_swords; }
  const std::vector<cPlayEvent>& Events() const { return m_events; }
  const cScreenState& Screen() const { return m_screen; }
  int Hero() const { return m_nHero; }
  int CameraX() const { return FloorDiv(m_nCameraX, kSub); }
  int CameraY() const { return FloorDiv(m_nCameraY, kSub); }
  long long Frame() const { return m_nFrame; }
  int TimeLeft() const { return m_nTimeLeft; }
  const cGameState& Game() const { return *m_pGame; }
  std::int32_t StageVar(int number) const;
  std::int32_t CommonVar(int number) const;
  const cCommandCounts& Counts() const { return m_counts; }
  // Dots of a character's place (its top-left cell corner).
  static int Dots(int sub) { return FloorDiv(sub, kSub); }

 private:
  friend class cWorldCodeScope;
  struct cBox {
    int m_nLeft = 0, m_nTop = 0, m_nRight = 0, m_nBottom = 0;  // sub-dots, right and bottom outside
    bool Overlaps(const cBox& o) const {
      return m_nLeft < o.m_nRight && o.m_nLeft < m_nRight && m_nTop < o.m_nBottom && o.m_nTop < m_nBottom;
    }
    int CentreX() const { return (m_nLeft + m_nRight) / 2; }
    int CentreY() const { return (m_nTop + m_nBottom) / 2; }
  };
  enum eBoxKind { kBoxBlock, kBoxChara, kBoxShot, kBoxItem, kBoxBody, kBoxCell };
  // How a command runs: in a flow, at the stage start, at a death, or as an item effect.
  enum class eRunMode { Flow, BeforeStart, Death, Item };

  // world_place.cpp: placing and appearing.
  void PlaceAll();
  int AddChara(std::shared_ptr<const model::cEdChara> entry, int x, int y, bool facingRight, int clone, bool summoned);
  int AddItem(std::shared_ptr<const model::cEdItem> entry, int x, int y, bool appeared);
  void InitChara(cPlayChara& chara);
  void AppearChara(cPlayChara& chara);
  void UpdateAppearance();
  void UpdateActive();
  bool OnScreen(const cBox& box, int marginX = 0, int marginY = 0) const;

  // world_status.cpp: conditions, statuses, settings, variables.
  bool ConditionsHold(const record::cCheckedVector<flow::cCondition>& list, int judgeType, bool latch, bool& latched,
                      int subject);
  bool ConditionHolds(const flow::cCondition& c, int subject);
  std::int32_t* Variable(int scope, int number);
  std::int32_t CharaStatus(const cPlayChara& chara, int row, int var) const;
  void SetCharaStatus(cPlayChara& chara, int row, int var, std::int64_t value, bool byCommand);
  std::int32_t SystemStatus(int row) const;
  void SetSystemStatus(int row, std::int64_t value);
  std::int32_t CharaSetting(const cPlayChara& chara, int row) const;
  void SetCharaSetting(cPlayChara& chara, int row, int value);
  std::int32_t SystemSetting(int row) const;
  void SetSystemSetting(int row, int value);
  std::int32_t StatusMax(const cPlayChara* chara, int subject, int row) const;
  int TargetOf(const cPlayChara& chara) const;
  cPlayChara* Subject(int user, int subject);
  void AddScore(std::int64_t points);

  // world_flows.cpp: the flow runner.
  void RunFlows(cPlayChara& chara);
  void RunSpecialFlows(int chara, int trigger, eRunMode mode);
  bool MayStart(cPlayChara& chara, int flow);
  void StartFlow(cPlayChara& chara, int flow);
  void StopFlow(cPlayChara& chara, int flow);
  void Execute(int chara, int flow, eRunMode mode);
  void FlowOperation(int chara, int flow, const flow::cFlowCommand& command);
  void ApplyFlowEdits(cPlayChara& chara);
  void TrackKeys(cPlayChara& chara);
  void SetFlows(cPlayChara& chara, std::shared_ptr<const flow::cFlowList> flows);

  // world_commands.cpp: one command; the frames it holds its flow (or a wait kind).
  struct cHold {
    eFlowWait m_eWait = eFlowWait::None;
    int m_nFrames = 0;
    int m_nMessage = -1;
  };
  cHold RunCommand(int chara, int flow, const flow::cFlowCommand& command, eRunMode mode);
  int CommandFrames(const cPlayChara& chara, const flow::cFlowCommand& command) const;
  void StatusOperation(int user, const flow::cFlowCommand& command);
  void StatusOperation2(int user, const flow::cFlowCommand& command);
  void SetTarget(int user, const flow::cFlowCommand& command);
  void Warp(int user, const flow::cFlowCommand& command);
  void GetItem(int user, std::shared_ptr<const model::cEdItem> item);
  void StageClear(const flow::cFlowCommand& command);
  void RunCode(int user, const std::string& code);

  // world_present.cpp: what a command shows or plays.
  cHold Present(int user, const flow::cFlowCommand& command, int type);
  cHold ShowMessage(int user, const flow::cFlowCommand& command);
  std::string FillVariables(const std::string& text) const;
  void PlaySound(int row, const cPlayChara* user, bool muteOffscreen);
  void PlaySystemSound(int index);
  void Event(ePlayEventKind kind, int row, int chara = -1, int x = 0, int y = 0, std::array<int, 4> params = {});
  bool StepMessages();

  // world_movement.cpp: movement commands become motions.
  int StartMotion(int user, int flow, const flow::cFlowCommand& command, int type);
  void Face(cPlayChara& chara, int change);
  bool Jump(int user, int flow, const flow::cFlowCommand& command);
  void StartJump(cPlayChara& chara, int heightHbl);
  // The screen vector of a direction (table D) for a character, as an angle.
  bool DirectionAngle(const cPlayChara& chara, int direction, int angleOffset, bool mirrorRotate, int& angle) const;

  // world_physics.cpp: movement against blocks.
  void MoveCharas();
  void MoveChara(cPlayChara& chara);
  void StepMotions(cPlayChara& chara, std::int64_t& dx, std::int64_t& dy);
  int MoveAxis(cPlayChara& chara, int delta, bool horizontal, bool& hit, bool& deadly);
  void FindGround(cPlayChara& chara);
  bool BoxFits(const cPlayChara& chara, int x, int y) const;

  // world_contact.cpp: who touched what.
  void Contacts();
  void CharaContacts();
  void ItemContacts();
  bool Damage(int victim, int attacker, std::int64_t power, int impact, int fromX, bool byShot);
  void Kill(int chara, bool byCommand);
  void Vanish(int chara);
  void TakeItem(int taker, int item);
  void RunItemEffects(int taker, const model::cEdItem& item);
  void ItemFlowChange(int taker, const flow::cFlowCommand& command);
  void DropCarried(cPlayChara& chara);

  // world_shots.cpp: shots and swords.
  void Fire(int user, const flow::cFlowCommand& command);
  void Swing(int user, const flow::cFlowCommand& command);
  void MoveShots();
  void SwingSwords();
  void ShotHits(cPlayShot& shot);
  bool HitBy(int victim, int owner, const flow::cEdShot& shot, int power, int impact, int x, int y);
  int NearestChara(int x, int y, int side, bool anySide, int excluded) const;

  // world_summon.cpp: summons.
  void SummonBlocks(int user, const flow::cFlowCommand& command);
  void SummonCharas(int user, const flow::cFlowCommand& command);
  void SummonItems(int user, const flow::cFlowCommand& command);
  // Where a volley starts: the centres (sub-dots) and angles of its shots or summons,
  // by formation, for clone value clone.
  struct cVolleyStart {
    int m_nX = 0, m_nY = 0, m_nAngle = 0;
  };
  std::vector<cVolleyStart> Volley(const cPlayChara& user, const flow::cEdShot& shot, int clone);

  // world.cpp: frame order, camera, the end.
  void Frame(const cPlayInput& input);
  void UpdateTimers();
  void UpdateCamera();
  void ApplyMargins();
  void End(ePlayResult result);
  bool StepPause();
  bool Pressed(ePlayKey key) const { return m_keys.Input().Held(key) && !m_prevInput.Held(key); }

  // world_boxes.cpp
  cBox CharaBox(const cPlayChara& chara, eBoxKind kind) const;
  cBox ShotBox(const cPlayShot& shot, bool againstShots) const;
  cBox ItemBox(const cPlayItem& item) const;
  int CentreX(const cPlayChara& chara) const;
  int CentreY(const cPlayChara& chara) const;
  // The screen in sub-dots.
  cBox ScreenBox() const;

  // Tables the commands read (safe: a row the table lacks reads as nothing).
  const model::cGameDatabase& Database() const { return *m_pDatabase; }
  // An entry of the common (palette 0) or the stage palette (1) with its inherited
  // values, or null for an entry the palette lacks. Made once per entry.
  std::shared_ptr<const model::cEdItem> PaletteItem(int palette, int number);
  std::shared_ptr<const model::cEdChara> PaletteChara(int palette, int number);
  std::shared_ptr<const model::cEdBlock> PaletteBlock(int palette, int number);
  template <class E>
  std::shared_ptr<const E> PaletteEntry(int palette, int number, std::map<std::pair<int, int>, std::shared_ptr<const E>>& cache);

  stage::cStage m_stage;
  cPlayData m_data;
  const model::cGameDatabase* m_pDatabase = nullptr;
  const model::cSystemData* m_pSystem = nullptr;
  const model::cCommonPalette* m_pCommon = nullptr;
  std::unique_ptr<model::cGameDatabase> m_pOwnDatabase;
  std::unique_ptr<model::cSystemData> m_pOwnSystem;
  std::unique_ptr<model::cCommonPalette> m_pOwnCommon;
  cGameState* m_pGame = nullptr;

  cBlockMap m_blocks;
  // Deques: a character or item added while others are being handled leaves their
  // references valid.
  std::deque<cPlayChara> m_charas;
  std::deque<cPlayItem> m_items;
  std::vector<cPlayShot> m_shots;
  std::vector<cPlaySword> m_swords;
  // The boxes of the characters in play this frame, and their order by left edge.
  struct cContactBoxes {
    cBox m_chara, m_body, m_shot, m_all;
  };
  std::vector<cContactBoxes> m_boxes;  // by character
  std::vector<int> m_order;
  int m_nWidestBox = 0;
  void BuildOrder();
  std::vector<int> m_blockCharas;    // active characters that act as blocks
  std::vector<int> m_conditionalCharas;
  std::vector<int> m_conditionalItems;
  std::vector<int> m_groupActive;    // per action group: a member is in its area
  std::array<std::int32_t, kVariableCount> m_anStage{};
  std::map<std::pair<int, int>, std::shared_ptr<const model::cEdChara>> m_paletteCharas;
  std::map<std::pair<int, int>, std::shared_ptr<const model::cEdItem>> m_paletteItems;
  std::map<std::pair<int, int>, std::shared_ptr<const model::cEdBlock>> m_paletteBlocks;
  cKeyStates m_keys;
  cPlayRandom m_random;
  std::vector<cPlayEvent> m_events;
  cScreenState m_screen;
  cCommandCounts m_counts;

  int m_nHero = -1;
  long long m_nFrame = 0;
  int m_nCameraX = 0, m_nCameraY = 0;  // sub-dots
  int m_nScrollSpeedX = 0, m_nScrollSpeedY = 0;  // speed units
  int m_nScrollTypeX = 0, m_nScrollTypeY = 0;
  int m_nTimeLeft = 0;               // seconds; counted only with a time limit
  int m_nTimeFrames = 0;
  int m_nGameWait = 0;
  int m_nGravity = 40;               // sub-dots per frame per frame
  int m_nSpeedLimit = 600;           // speed units
  int m_nHitSteps = 10;              // shot-versus-character checks per frame
  int m_nCommandBudget = 0;          // commands this frame may still run
  bool m_bPaused = false;
  int m_nPauseChoice = 1;
  bool m_bRetry = false;
  cPlayInput m_prevInput;            // the last frame's keys, for the menu keys' presses
  ePlayResult m_eResult = ePlayResult::None;
  int m_nEndFrames = 0;
  bool m_bWaitConfirm = false;
  cStageClear m_clear;
  int m_nMessageIds = 0;
};

}  // namespace mn::play
