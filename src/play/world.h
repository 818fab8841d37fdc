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
// The most characters, shots and swords, and items present at once: a summon or a shot
// beyond them makes nothing.
inline constexpr int kMostObjects = 8192;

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

// What the stock carries from a cleared stage to the next of one game: the hero's
// values of the items the system data name ("ストックの対象"), each when it is held.
inline constexpr int kStockCount = 25;
struct cStock {
  std::array<bool, kStockCount> m_abHas{};
  std::int32_t m_nGraphicKind = 0, m_nGraphicNo = 0, m_nGraphicFrame = 0, m_nAnimeSet = 0, m_nZ = 0;
  std::int32_t m_nCharaEffect = 0, m_nCharaEffectRun = 0;
  bool m_bCharaEffectLoop = false;
  std::array<std::int32_t, 8> m_anSetting{};  // by eCharaSetting
  std::array<std::int32_t, 15> m_anStatus{};  // by eCharaStatus
  std::int32_t m_nBodyHitRange = 0;
  std::shared_ptr<const flow::cFlowList> m_pFlows;
  std::int32_t m_nTime = 0;
  std::int32_t m_nMusic = 0;
  bool m_bMusicLoop = false;
};

// What lasts from stage to stage of one game.
struct cGameState {
  std::array<std::int32_t, kVariableCount> m_anCommon{};
  std::int32_t m_nScore = 0;
  std::int32_t m_nLives = 1;
  bool m_bInfiniteLives = false;
  cStock m_stock;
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

  // How the stage ended (None while it plays): it ends at the end of the frame that
  // cleared it or in which the hero was defeated.
  ePlayResult Result() const { return m_eResult; }
  const cStageClear& ClearWay() const { return m_clear; }

  // What is where.
  const stage::cStage& Stage() const { return m_stage; }
  const cBlockMap& Blocks() const { return m_blocks; }
  const std::deque<cPlayChara>& Charas() const { return m_charas; }
  const std::deque<cPlayItem>& Items() const { return m_items; }
  const std::vector<cPlayShot>& Shots() const { return m_shots; }
  const std::vector<cPlaySword>& Swords() const { return m_swords; }
  const std::vector<cPlayEvent>& Events() const { return m_events; }
  const cScreenState& Screen() const { return m_screen; }
  // The tables the commands and the drawing read (safe: a row a table lacks reads as nothing).
  const model::cGameDatabase& Database() const { return *m_pDatabase; }
  int Hero() const { return m_nHero; }
  int CameraX() const { return play::Dots(m_nCameraX); }
  int CameraY() const { return play::Dots(m_nCameraY); }
  long long Frame() const { return m_nFrame; }
  int TimeLeft() const { return m_nTimeLeft; }
  const cGameState& Game() const { return *m_pGame; }
  std::int32_t StageVar(int number) const;
  std::int32_t CommonVar(int number) const;
  const cCommandCounts& Counts() const { return m_counts; }
  // The score when the stage began (the lives of "ステージクリア時に1UP処理をする").
  std::int32_t ScoreAtBegin() const { return m_nScoreAtBegin; }
  // Dots of a place in sub-dots.
  static int Dots(tSub sub) { return play::Dots(sub); }

 private:
  friend class cWorldCodeScope;
  struct cBox {
    tSub m_nLeft = 0, m_nTop = 0, m_nRight = 0, m_nBottom = 0;  // sub-dots, right and bottom outside
    bool Overlaps(const cBox& o) const {
      return m_nLeft < o.m_nRight && o.m_nLeft < m_nRight && m_nTop < o.m_nBottom && o.m_nTop < m_nBottom;
    }
    tSub CentreX() const { return (m_nLeft + m_nRight) / 2; }
    tSub CentreY() const { return (m_nTop + m_nBottom) / 2; }
  };
  enum eBoxKind { kBoxBlock, kBoxChara, kBoxShot, kBoxItem, kBoxBody, kBoxFrame };
  // A placed character of the stage (one for each clone): what appears when its
  // appearance conditions hold.
  struct cPlacement {
    std::shared_ptr<const model::cEdChara> m_pEntry;
    tSub m_nX = 0, m_nY = 0;
    bool m_bFacingRight = false;
    int m_nClone = 0;
    bool m_bConditional = false;
    bool m_bLatched = false;
    bool m_bDefeated = false;  // never comes back
    int m_nChara = -1;         // the character present from it
    int m_nCarriedItem = -1;
  };
  // Who runs a list of commands: a flow of the character (index >= 0) or one of its
  // item runs (-1 - index).
  static int ItemRunRef(int index) { return -1 - index; }
  // How a command runs: in a flow or item run, at the stage start, or at a death.
  enum class eRunMode { Flow, BeforeStart, Death };

  // world.cpp: the frame's phases, camera, time, the end.
  void RunFrame();
  void CountTime();
  void ScrollCamera();
  void FollowCamera();
  void ApplyMargins();
  void End(ePlayResult result);
  cBox ScreenBox() const;
  bool OnScreen(const cBox& box) const;
  bool Pressed(ePlayKey key) const { return m_keys.Input().Held(key) && !m_prevInput.Held(key); }

  // world_place.cpp: placing, appearing, acting.
  void PlaceAll();
  int AddChara(std::shared_ptr<const model::cEdChara> entry, tSub x, tSub y, bool facingRight, int clone, int placement);
  void InitChara(cPlayChara& chara) const;
  void Appeared(int id);
  int AddItem(std::shared_ptr<const model::cEdItem> entry, tSub x, tSub y, bool appeared);
  void UpdateAppearance();
  void UpdateActive();
  void Leave(int id);

  // world_status.cpp: conditions, statuses, settings, variables, targets.
  bool ConditionsHold(const record::cCheckedVector<flow::cCondition>& list, int judgeType, bool latch, bool& latched,
                      const cPlayChara* self);
  bool ConditionHolds(const flow::cCondition& c, const cPlayChara* self);
  std::int32_t* Variable(int scope, int number);
  std::int32_t CharaStatus(const cPlayChara& chara, int row, int var) const;
  void SetCharaStatus(cPlayChara& chara, int row, int var, std::int64_t value);
  std::int32_t SystemStatus(int row) const;
  void SetSystemStatus(int row, std::int64_t value);
  std::int32_t CharaSetting(const cPlayChara& chara, int row) const;
  void SetCharaSetting(cPlayChara& chara, int row, int value);
  std::int32_t SystemSetting(int row) const;
  void SetSystemSetting(int row, int value);
  std::int64_t StatusMax(const cPlayChara* chara, int subject, int row) const;
  int TargetOf(const cPlayChara& chara) const;
  cPlayChara* Subject(const cPlayChara* user, int subject);
  cPlayChara* Chara(int id) {
    return id >= 0 && static_cast<std::size_t>(id) < m_charas.size() && m_charas[static_cast<std::size_t>(id)].Present()
               ? &m_charas[static_cast<std::size_t>(id)]
               : nullptr;
  }
  void AddScore(std::int64_t points);
  bool Invulnerable(const cPlayChara& chara) const;

  // world_flows.cpp: the flow runner.
  void TrackKeys(cPlayChara& chara);
  // The commands a character may still run this frame (10,000 a frame).
  int& Budget(cPlayChara& chara);
  bool KeysMet(const cPlayChara& chara, int flow) const;
  void VisitFlows(int id);
  bool MayStart(cPlayChara& chara, int flow);
  void StartFlow(cPlayChara& chara, int flow);
  void StopFlow(cPlayChara& chara, int flow);
  void Execute(int id, int ref, eRunMode mode);
  void RunSpecialFlows(int id, int trigger, eRunMode mode);
  void FlowOperation(int id, int ref, const flow::cFlowCommand& command);
  void ApplyFlowEdits(cPlayChara& chara);
  void SetFlows(cPlayChara& chara, std::shared_ptr<const flow::cFlowList> flows);
  cFlowRun* RunOf(cPlayChara& chara, int ref);
  const record::cCheckedVector<flow::cFlowCommand>* CommandsOf(const cPlayChara& chara, int ref) const;

  // world_commands.cpp: one command; what holds its flow.
  struct cHold {
    eFlowWait m_eWait = eFlowWait::None;
    int m_nFrames = 0;
    int m_nMessage = -1;
  };
  cHold RunCommand(int id, int ref, const flow::cFlowCommand& command, eRunMode mode);
  int CommandFrames(const cPlayChara& chara, const flow::cFlowCommand& command) const;
  // How long a command lasts, told before it runs (a jump or a message: not 0).
  int PlannedFrames(const cPlayChara& chara, const flow::cFlowCommand& command) const;
  void StatusOperation(int id, const flow::cFlowCommand& command);
  void StatusOperation2(int id, const flow::cFlowCommand& command);
  void SetTarget(int id, const flow::cFlowCommand& command);
  void Warp(int id, const flow::cFlowCommand& command);
  void StageClear(const flow::cFlowCommand& command);
  void RunCode(int id, const std::string& code);
  // Taking an item (a touch, "アイテムの取得", a block's or a shot's item): its sound, its
  // look over the head and its effects as an item run of the taker.
  void TakeEntry(int taker, std::shared_ptr<const model::cEdItem> item);

  // The frames an action command waits for its animation's "コマンドを実行する" frame.
  int ActionDelay(const flow::cFlowCommand& command) const;
  // An action command acting; false for a jump that did not start.
  bool Act(int id, int ref, const flow::cFlowCommand& command);
  void RunPending(int id);

  // world_stock.cpp: the stock of the hero's values between stages.
  void LoadStock();
  void SaveStock();

  // world_present.cpp: what a command shows or plays.
  cHold Present(int id, const flow::cFlowCommand& command, int type);
  cHold ShowMessage(int id, const flow::cFlowCommand& command);
  std::string FillVariables(const std::string& text) const;
  void PlaySound(int row, const cPlayChara* user, bool muteOffscreen);
  void PlaySystemSound(int index);
  void Event(ePlayEventKind kind, int row, int chara = -1, int x = 0, int y = 0, std::array<int, 4> params = {});
  bool StepShown();

  // world_movement.cpp: movement commands, facing, jumps.
  int StartMovement(int id, int flow, const flow::cFlowCommand& command, int type);
  void Face(cPlayChara& chara, int change);
  bool Jump(int id, int flow, const flow::cFlowCommand& command);
  void StartJump(cPlayChara& chara, int heightHbl);
  bool DirectionAngle(const cPlayChara& chara, int direction, double& angle) const;
  // The own displacement its movement (or its inertia) gives a character this frame.
  void OwnDisplacement(cPlayChara& chara, tSub& dx, tSub& dy, bool& moved);

  // world_physics.cpp: movement against blocks.
  void MoveCharas();
  void MoveChara(cPlayChara& chara);
  // Moves along one axis, stopped by the first solid thing the box against blocks would
  // enter; the side met goes into the events.
  tSub MoveAxis(cPlayChara& chara, tSub delta, bool horizontal, bool& deadly);
  bool SolidWithin(const cPlayChara& chara, const cBox& box) const;
  // Whether it stands, on what, and the block whose action it uses (a jump block
  // throws it here).
  void FindStanding(cPlayChara& chara);

  // world_contact.cpp: who touched what.
  void BuildOrder();
  void CharaHits();
  void ItemTouches();
  bool Hit(int victim, int attacker, std::int64_t power, int impact, int awaySign);
  void Defeat(int id);
  void TakeItem(int taker, int item);
  void ItemFlowChange(int taker, const flow::cFlowCommand& command);
  void DropCarried(cPlayChara& chara);
  void Defeats();

  // world_shots.cpp: shots and swords.
  struct cVolleyStart {
    tSub m_nX = 0, m_nY = 0;
    double m_dAngle = 0;
  };
  std::vector<cVolleyStart> Volley(const cPlayChara& user, const flow::cEdShot& shot, int clone, bool mayAim);
  void Fire(int id, const flow::cFlowCommand& command);
  void Swing(int id, const flow::cFlowCommand& command);
  void MoveShots();
  void ShotHits();
  void PlaceSwords();
  void SwordHits();
  void ShotTouches(cPlayShot& shot);
  bool ShotMeetsBlock(const cPlayShot& shot) const;
  int NearestChara(tSub x, tSub y, int side, int excluded) const;
  void Reward(int owner, const flow::cEdShot& shot);

  // world_summon.cpp: summons and palette entries.
  void SummonBlocks(int id, const flow::cFlowCommand& command);
  void SummonCharas(int id, const flow::cFlowCommand& command);
  void SummonItems(int id, const flow::cFlowCommand& command);

  // world_boxes.cpp
  cBox CharaBox(const cPlayChara& chara, eBoxKind kind) const;
  cBox ShotBox(const cPlayShot& shot, bool againstShots) const;
  cBox ItemBox(const cPlayItem& item) const;
  cBox ItemFrame(const cPlayItem& item) const;
  tSub CentreX(const cPlayChara& chara) const { return chara.m_nX + chara.Giant() * kCellSub / 2; }
  tSub CentreY(const cPlayChara& chara) const { return chara.m_nY + chara.Giant() * kCellSub / 2; }

  // An entry of the common (palette 0) or the stage palette (1) with its inherited
  // values, or null for an entry the palette lacks. Made once per entry.
  std::shared_ptr<const model::cEdItem> PaletteItem(int palette, int number);
  std::shared_ptr<const model::cEdChara> PaletteChara(int palette, int number);
  std::shared_ptr<const model::cEdBlock> PaletteBlock(int palette, int number);
  template <class E>
  std::shared_ptr<const E> PaletteEntry(int palette, int number, std::map<std::pair<int, int>, std::shared_ptr<const E>>& cache);
  int PresentCount() const;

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
  // references valid. Characters keep their place: their index is the play order.
  std::deque<cPlayChara> m_charas;
  std::deque<cPlayItem> m_items;
  std::vector<cPlacement> m_placements;
  std::vector<cPlayShot> m_shots;
  std::vector<cPlaySword> m_swords;
  // The boxes of the characters present this frame, and their order by left edge.
  struct cContactBoxes {
    cBox m_chara, m_body, m_shot, m_all;
  };
  std::vector<cContactBoxes> m_boxes;  // by character
  std::vector<int> m_order;
  tSub m_nWidestBox = 0;
  std::vector<int> m_blockCharas;    // present characters that act as blocks
  std::vector<int> m_groupActive;    // per action group: a member is in its area
  std::array<std::int32_t, kVariableCount> m_anStage{};
  std::map<std::pair<int, int>, std::shared_ptr<const model::cEdChara>> m_paletteCharas;
  std::map<std::pair<int, int>, std::shared_ptr<const model::cEdItem>> m_paletteItems;
  std::map<std::pair<int, int>, std::shared_ptr<const model::cEdBlock>> m_paletteBlocks;
  cKeyStates m_keys;
  cPlayInput m_prevInput;            // the last frame's keys, for presses of the progress key
  cPlayRandom m_random;
  std::vector<cPlayEvent> m_events;
  cScreenState m_screen;
  cCommandCounts m_counts;

  int m_nHero = -1;
  long long m_nFrame = 0;
  tSub m_nCameraX = 0, m_nCameraY = 0;
  tSub m_nCameraMovedX = 0, m_nCameraMovedY = 0;  // the auto-scroll's move this frame
  int m_nScrollSpeedX = 0, m_nScrollSpeedY = 0;  // speed units
  int m_nScrollTypeX = 0, m_nScrollTypeY = 0;
  int m_nTimeLeft = 0;               // seconds; counted only with a time limit
  int m_nTimeFrames = 0;
  int m_nGameWait = 0;
  tSub m_nGravity = 400;             // sub-dots per frame per frame
  tSub m_nSpeedLimit = 60 * kSub;    // sub-dots per frame on each axis
  int m_nSlices = 10;                // b: the slices of a frame's movement
  std::vector<int> m_shotChecks;     // the slices after which shots are tested against characters
  bool m_bVisiting = false;          // in a character's visit of its flows
  bool m_bJudgingEntry = false;      // judging a block's or item's conditions
  bool m_bClearAsked = false;
  ePlayResult m_eResult = ePlayResult::None;
  cStageClear m_clear;
  int m_nMessageIds = 0;
  std::int32_t m_nScoreAtBegin = 0;
};

}  // namespace mn::play
