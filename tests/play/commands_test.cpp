// Commands in play: a table of movements (where a character is after some frames),
// jumps, shots and swords hitting, summons, warps, targets, status operations, code,
// the stage clear and the sameness of two plays.
#include <gtest/gtest.h>

#include <functional>

#include "play_fixture.h"

namespace mn::play::test {
namespace {

// A flying enemy of its own side at cell (10, 5) of an open stage that runs commands once.
cPlay* Mover(std::vector<flow::cFlowCommand> commands, int flying = 2, const char* extraRow = nullptr) {
  // Cells are 32 dots, so the mover starts at (320, 160) and the hero at (0, 160), with the floor
  // at row 12. Wait(1000) holds the flow after the given commands. The caller owns the returned
  // play, and each use here wraps it in a unique_ptr.
  cLegend legend = Legend();
  model::cEdChara mover = Enemy();
  mover.m_nSide = 2;
  mover.m_nFlying = static_cast<std::int8_t>(flying);
  commands.push_back(Wait(1000));
  mover.m_listFlows.push_back(Flow(0, commands));
  legend.m_charas['E'] = mover;
  legend.m_charas['H'] = Hero();
  std::vector<std::string> rows(15, std::string(30, '.'));
  rows[5][0] = 'H';
  rows[5][10] = 'E';
  rows[12] = std::string(30, '#');
  if (extraRow) rows[4] = extraRow;
  return new cPlay(StageOf(rows, legend));
}

// m_nTime counts tenths of a second, six frames each. The lambda edits the move block after
// Command has filled in its defaults.
flow::cFlowCommand Move(int type, std::function<void(flow::cEdMove&)> set, int tenths = 1) {
  flow::cFlowCommand command = Command(type);
  command.m_nTime = static_cast<std::int16_t>(tenths);
  set(*command.m_pMove);
  return command;
}

// Each case runs 10 frames, but a time of 1 tenth moves only 6 of them. Speed 20 is 2 dots a
// frame, so 6 x 2 = 12. Set type 1 covers the 2-hbl distance (32 dots) in that time, and set type
// 2 at speed 30 covers 1 hbl (16 dots). The point cases run 30 frames at speed 40 and stop at 60
// without anti-jitter, 64 with it.
TEST(PlayCommands, MovementsTakeTheirCharactersWhereTheirParametersSay) {
  struct Case {
    const char* what;
    flow::cFlowCommand command;
    int frames, dx, dy;
  } cases[] = {
      {"right 6 frames at 2 dots", Line(kDirRight, 1, 20), 10, 12, 0},
      {"front of one facing left", Line(kDirFront, 1, 20), 10, -12, 0},
      {"up", Line(kDirUp, 1, 20), 10, 0, -12},
      {"a negative speed goes back", Line(kDirRight, 1, -20), 10, -12, 0},
      {"down-right", Line(11, 1, 20), 10, 8, 8},
      {"right turned 90 degrees clockwise",
       Move(flow::kCmdLine, [](flow::cEdMove& m) { m.m_nDir = 3; m.m_nAngle = 90; m.m_nSpeed = 20; }), 10, 0, 12},
      {"time and distance: 2 hbl in 6 frames",
       Move(flow::kCmdLine, [](flow::cEdMove& m) { m.m_nDir = 3; m.m_nSetType = 1; m.m_nDistance = 2; }), 10, 32, 0},
      {"speed and distance: 16 dots at 3",
       Move(flow::kCmdLine, [](flow::cEdMove& m) { m.m_nDir = 3; m.m_nSetType = 2; m.m_nSpeed = 30; m.m_nDistance = 1; }), 10, 16, 0},
      {"to a point, stopping short",
       Move(flow::kCmdLine, [](flow::cEdMove& m) { m.m_nDirMode = 1; m.m_nTargetType = 1; m.m_nTargetX = 2; m.m_bTargetY = 0;
                                                  m.m_nSetType = 2; m.m_nSpeed = 40; }), 30, 60, 0},
      {"to a point, without jitter",
       Move(flow::kCmdLine, [](flow::cEdMove& m) { m.m_nDirMode = 1; m.m_nTargetType = 1; m.m_nTargetX = 2; m.m_bTargetY = 0;
                                                  m.m_nSetType = 2; m.m_nSpeed = 40; m.m_bAntiJitter = 1; }), 30, 64, 0},
      {"a quarter circle counter-clockwise",
       Move(flow::kCmdCircle, [](flow::cEdMove& m) { m.m_nDir = 1; m.m_nSetType = 0; m.m_nAngle = 0; m.m_nDistance = 90; m.m_nExtraA = 2; }), 10, -32, 32},
      {"a charge at the hero", Move(flow::kCmdCharge, [](flow::cEdMove& m) { m.m_nSpeed = 20; }), 10, -12, 0},
      {"inertia: accelerates, then coasts",
       Move(flow::kCmdLine, [](flow::cEdMove& m) { m.m_nDir = 3; m.m_nSpeed = 10; m.m_bInertia = 1; m.m_nMaxSpeed = 30; }), 10, 3, 0},
  };
  // Each case gets a new mover, and dx and dy are measured from where it stood before its frames.
  for (const Case& c : cases) {
    std::unique_ptr<cPlay> play(Mover({c.command}));
    const int x = play->X(1), y = play->Y(1);
    play->Run(c.frames);
    EXPECT_EQ(play->X(1) - x, c.dx) << c.what;
    EXPECT_EQ(play->Y(1) - y, c.dy) << c.what;
  }
  // "移動の無効化": a walking character hangs where it is, then falls.
  flow::cFlowCommand stop = Command(flow::kCmdStopMove);
  // A time of 5 tenths is 30 frames. With flying 0, the mover stays at row 5 through frame 29 with
  // nothing under it, then falls.
  stop.m_nTime = 5;
  std::unique_ptr<cPlay> play(Mover({stop}, 0));
  play->Run(29);
  EXPECT_EQ(play->Y(1), 160);
  play->Run(20);
  EXPECT_GT(play->Y(1), 160);
}

// The walker starts at column 5 of row 1, with a wall at column 3 and floor only under columns 3
// to 8. Over 200 frames it reaches both ends, and its least x of 120 is 8 dots right of the wall's
// edge at 128.
TEST(PlayCommands, AGroundWalkerTurnsAtWallsAndEdges) {
  cLegend legend = Legend();
  model::cEdChara walker = Enemy();
  flow::cFlowCommand walk = Command(flow::kCmdGroundTurn);
  walk.m_nTime = 100;
  walk.m_pMove->m_nSpeed = 20;
  walker.m_listFlows.push_back(Flow(0, {walk}));
  legend.m_charas['E'] = walker;
  cPlay play(StageOf({"..........", "H..#.E....", "#..######."}, legend));
  int least = 1000, most = 0;
  for (int n = 0; n < 200; ++n) {
    play.Run(1);
    least = std::min(least, play.X(1));
    most = std::max(most, play.X(1));
  }
  EXPECT_EQ(least, 4 * 32 - 8) << "its box against blocks stops at the wall";
  EXPECT_GE(most, 8 * 32) << "out to the edge";
  EXPECT_LT(most, 9 * 32) << "and turned there";
  EXPECT_EQ(play.Y(1), 32) << "never fell";
  EXPECT_EQ(play.World().Result(), ePlayResult::None);
}

TEST(PlayCommands, JumpsRiseTheirHeight) {
  // Jump(4) asks for 4 hbl, 64 dots above the hero's y of 96. Type 1 released at frame 3 rises
  // only about 31 dots, and held until frame 100 either type rises the full 64. Each case must
  // jump once and land back at y 96.
  for (const auto& [type, release, rise] : {std::tuple{0, 100, 64}, {1, 100, 64}, {1, 3, 31}}) {
    cLegend legend = Legend();
    model::cEdChara hero = Hero();
    flow::cFlowCommand jump = Jump(4);
    jump.m_anParams.At(0) = type;
    hero.m_listFlows.push_back(Flow(0, {jump}, {Keys({kKeyCondZ})}));
    legend.m_charas['H'] = hero;
    cPlay play(StageOf({"....", "....", "....", "H...", "####"}, legend),
               "0 z down\n" + std::to_string(release) + " z up\n");
    int least = 1000;
    for (int n = 0; n < 60; ++n) {
      play.Run(1);
      least = std::min(least, play.Y(0));
    }
    EXPECT_NEAR(96 - least, rise, 1) << type << " " << release;
    EXPECT_EQ(play.Y(0), 96) << "back on the floor";
    EXPECT_EQ(play.Count(flow::kCmdJump), 1);
  }
}

// The hero facing right fires (or swings) at the enemies of the row.
struct cRange {
  std::unique_ptr<cPlay> m_play;
  // Besides the hero, S is an enemy of side 0 and G an enemy with invincibility 2. The constructor
  // runs 60 frames, so each attack is over before the HPs are read.
  cRange(const flow::cFlowCommand& attack, const std::string& row, const cPlayData& data = {}) {
    cLegend legend = Legend();
    model::cEdChara hero = Hero();
    hero.m_bFacingRight = 1;
    hero.m_listFlows.push_back(Flow(0, {attack, Wait(1000)}));
    legend.m_charas['H'] = hero;
    model::cEdChara same = Enemy();
    same.m_nSide = 0;
    legend.m_charas['S'] = same;
    model::cEdChara ghost = Enemy();
    ghost.m_nInvincible = 2;
    legend.m_charas['G'] = ghost;
    m_play = std::make_unique<cPlay>(StageOf({row, std::string(row.size(), '#')}, legend), "", data);
    m_play->Run(60);
  }
  // These are the HPs of every character but the hero at index 0, in the order they were made:
  // here, left to right along the row.
  std::vector<int> HPs() const {
    std::vector<int> hp;
    for (std::size_t i = 1; i < m_play->World().Charas().size(); ++i) hp.push_back(m_play->Chara(static_cast<int>(i)).HP());
    return hp;
  }
};

// Power 3 takes a 10-HP enemy to 7; a given lambda changes these defaults before the command is
// returned.
flow::cFlowCommand Shot(std::function<void(flow::cEdShot&)> set = {}) {
  flow::cFlowCommand shot = Command(flow::kCmdShot);
  shot.m_pShot->m_nShotSpeed = 50;
  shot.m_pShot->m_nPower = 3;
  shot.m_pShot->m_nShotDir = 0;
  if (set) set(*shot.m_pShot);
  return shot;
}

TEST(PlayCommands, ShotsHitOtherSidesAndStopAtBlocks) {
  struct Case {
    const char* what;
    flow::cFlowCommand shot;
    std::string row;
    std::vector<int> hp;
  } cases[] = {
      {"hits the first", Shot(), "H...E..E....", {7, 10}},
      {"pierces both", Shot([](flow::cEdShot& s) { s.m_bPassChars = 1; }), "H...E..E....", {7, 7}},
      {"a block stops it", Shot(), "H.#.E.......", {10}},
      {"passes through the block", Shot([](flow::cEdShot& s) { s.m_bPassBlocks = 1; }), "H.#.E.......", {7}},
      {"its own side is not hit", Shot(), "H...S..E....", {10, 7}},
      {"passes through the invincible", Shot(), "H...G..E....", {10, 7}},
      {"three at once hurt once: the same attacker's invincibility",
       Shot([](flow::cEdShot& s) { s.m_nCount = 3; s.m_nFormation = 2; s.m_anFormParam[0] = 0; }),
       "H...E.......", {7}},
      {"too short to reach", Shot([](flow::cEdShot& s) { s.m_bRange = 1; s.m_nRange = 4; }), "H.....E.....", {10}},
  };
  // Each expected list holds the non-hero HPs left to right: 7 is one hit of power 3, and 10 is
  // none. Three shots fired in one formation still leave 7. The range of 4 does not reach the
  // enemy at column 6.
  for (const Case& c : cases) {
    cRange range(c.shot, c.row);
    EXPECT_EQ(range.HPs(), c.hp) << c.what;
  }
}

TEST(PlayCommands, ASwordHitsEachCharacterOnceInReach) {
  model::cGameDatabase db;
  // The sword's reach comes from the first position of sword type 0 in this database, handed to
  // the play through cPlayData. It is 32 by 32 dots, one cell.
  model::cSwordPos& pos = db.m_listSwordType.At(0).m_listPositions.At(0);
  pos.m_nOffsetX = -32;  // in front of one facing left; mirrored for one facing right
  pos.m_nWidth = 32;
  pos.m_nHeight = 32;
  pos.m_nTime = 3;
  cPlayData data;
  data.m_pDatabase = &db;
  flow::cFlowCommand sword = Command(flow::kCmdSword);
  sword.m_pShot->m_nPower = 4;
  sword.m_nTime = 3;
  // With the hero in column 0 facing right, enemies at columns 2 and 4 are out of reach. In the
  // close row, the enemy at column 1 takes power 4 only once (6) over the sword's 3 tenths, and
  // the one at column 2 is untouched.
  cRange range(sword, "H.E.E.....", data);
  EXPECT_EQ(range.HPs(), (std::vector<int>{10, 10})) << "one cell in front is empty";
  cRange close(sword, "HEE.......", data);
  EXPECT_EQ(close.HPs(), (std::vector<int>{6, 10}));
}

TEST(PlayCommands, SummonsPutBlocksCharactersAndItems) {
  stage::cStage stage = StageOf({"H.........", "##########"});
  stage.m_palette.m_listBlocks.push_back(Block(1));
  model::cEdChara minion = Enemy();
  minion.m_nSide = 5;
  stage.m_palette.m_listCharas.push_back(minion);
  stage.m_palette.m_listItems.push_back(Item());
  model::cEdChara hero = Hero();
  hero.m_bFacingRight = 1;
  auto summon = [](int type, int x) {
    flow::cFlowCommand command = Command(type);
    command.m_pShot->m_nPalette = 1;
    command.m_pShot->m_nEntryNo = 1;
    command.m_pShot->m_nPosX = static_cast<std::int16_t>(-x);  // mirrored: the hero faces right
    command.m_pShot->m_nForceMode = 1;
    return command;
  };
  // The block is summoned 64 dots ahead (cell 2), the character 128 (4 x 32) and the item 192 (6 x
  // 32), each from entry 1 of the stage palette. The minion was given side 5, so its side of 0
  // comes from the summoning.
  hero.m_listFlows.push_back(Flow(0, {summon(flow::kCmdSummonBlock, 64), summon(flow::kCmdSummonChara, 128),
                                      summon(flow::kCmdSummonItem, 192), Wait(1000)}));
  stage.m_layerCharas.SetCopy(stage.CellIndex(0, 0), hero);
  cPlay play(stage);
  play.Run(20);  // each summon lasts its tenth of a second
  EXPECT_NE(play.World().Blocks().BlockAt(2, 0), nullptr);
  ASSERT_EQ(play.World().Charas().size(), 2u);
  EXPECT_EQ(play.X(1), 4 * 32);
  EXPECT_EQ(play.Chara(1).m_nSide, 0) << "the user's side";
  ASSERT_EQ(play.World().Items().size(), 1u);
  EXPECT_EQ(Dots(play.World().Items()[0].m_nX), 6 * 32);
}

TEST(PlayCommands, WarpsGoWhereTheySayAndStayInTheStage) {
  auto warp = [](int mode, int type, int x, int y) {
    flow::cFlowCommand command = Command(flow::kCmdWarp);
    command.m_pMove->m_nDirMode = static_cast<std::int8_t>(mode);
    command.m_pMove->m_nTargetType = static_cast<std::int8_t>(type);
    command.m_pMove->m_nTargetX = static_cast<std::int16_t>(x);
    command.m_pMove->m_nTargetY = static_cast<std::int16_t>(y);
    command.m_pMove->m_nDistance = 3;
    command.m_pMove->m_nDir = 3;
    return command;
  };
  // Each warp acts on the first frame. Target type 0 is relative, in 32-dot cells (2 gives 320 +
  // 64). Type 1 is absolute ((3, 1) gives (96, 32)), and x 99 is held at the last of the 30
  // columns. Mode 0 goes the distance of 3 hbl, 48 dots, in direction 3.
  struct Case {
    flow::cFlowCommand command;
    int x, y;
  } cases[] = {
      {warp(2, 0, 2, 0), 320 + 64, 160},   // relative
      {warp(2, 1, 3, 1), 96, 32},          // absolute
      {warp(2, 1, 99, 1), 29 * 32, 32},    // clamped into the stage
      {warp(0, 0, 0, 0), 320 + 48, 160},   // 3 hbl to the right
  };
  for (const Case& c : cases) {
    std::unique_ptr<cPlay> play(Mover({c.command}));
    play->Run(1);
    EXPECT_EQ(play->X(1), c.x);
    EXPECT_EQ(play->Y(1), c.y);
  }
}

TEST(PlayCommands, ReferencesToNothingMakeNothingAndTheFlowGoesOn) {
  auto summon = [](int type) {
    flow::cFlowCommand command = Command(type);
    command.m_nTime = 0;
    command.m_pShot->m_nPalette = 1;
    command.m_pShot->m_nEntryNo = 99;
    return command;
  };
  flow::cFlowCommand getItem = Command(flow::kCmdGetItem);
  getItem.m_anParams.At(1) = 99;
  flow::cFlowCommand sword = Command(flow::kCmdSword);
  sword.m_nTime = 3;
  sword.m_pShot->m_nShotKind = 40;
  flow::cFlowCommand anime = Command(flow::kCmdAnime);
  anime.m_anParams.At(0) = 999;
  flow::cFlowCommand effect = Command(flow::kCmdEffect);
  effect.m_anParams.At(0) = 999;
  // Every command here points at nothing: palette entry 99, item 99, sword kind 40, animation 999
  // and effect 999. Each must still be counted, make nothing and take no time. So the SetVariable
  // after it has run within 2 frames, although the sword's own time is 3 tenths.
  for (const flow::cFlowCommand& command : {summon(flow::kCmdSummonBlock), summon(flow::kCmdSummonChara),
                                            summon(flow::kCmdSummonItem), getItem, sword, anime, effect}) {
    const std::string name = flow::CommandName(flow::kFlowSet, command.FlowType());
    cLegend legend = Legend();
    legend.m_charas['H'] = Hero();
    legend.m_charas['H'].m_listFlows.push_back(Flow(0, {command, SetVariable(1, 1, 0, 1), Wait(1000)}));
    cPlay play(StageOf({"H...", "####"}, legend));
    play.Run(2);
    EXPECT_EQ(play.Count(command.FlowType()), 1) << name << ": counted as run";
    EXPECT_EQ(play.World().StageVar(1), 1) << name << ": lasted no time";
    EXPECT_EQ(play.World().Charas().size(), 1u) << name;
    EXPECT_TRUE(play.World().Items().empty()) << name;
    EXPECT_TRUE(play.World().Swords().empty()) << name;
    EXPECT_EQ(play.World().Blocks().BlockAt(1, 0), nullptr) << name;
    EXPECT_TRUE(play.Hero().Present()) << name;
  }
}

TEST(PlayCommands, StatusOperationsAndCodeChangeValues) {
  auto op = [](int operation, int value) { return SetVariable(1, 1, operation, value); };
  flow::cFlowCommand random = SetVariable(1, 1, 0, 0);
  // Parameter 6 turns on a random value between parameters 8 and 9, both 5 here, so the result can
  // only be 5.
  random.m_anParams.At(6) = 1;
  random.m_anParams.At(8) = 5;
  random.m_anParams.At(9) = 5;
  flow::cFlowCommand percent = Status(0, 1, 0, 50);  // HP = 50 % of the maximum
  // Parameter 15 makes 50 a percentage of the maximum, so a 10-HP hero gets 5.
  percent.m_anParams.At(15) = 1;
  // Operations as the first name reads: 7, + 3, - 1, x 4 gives 36. 4 divides and 5 takes a
  // remainder: 17 / 2 = 8, then 8 mod 5 = 3, and a divisor of 0 leaves 9. 6 takes a percentage: 15
  // % of 200 = 30. In the code case, 5 * 3 + 2 = 17 and hp 10 - 4 = 6. Dividing by S2, still 0,
  // leaves S1 at 8.
  struct Case {
    const char* what;
    std::vector<flow::cFlowCommand> commands;
    int variable, hp;
  } cases[] = {
      {"= + - x", {op(0, 7), op(1, 3), op(2, 1), op(3, 4)}, 36, 10},
      {"/ and a remainder", {op(0, 17), op(4, 2), op(5, 5)}, 3, 10},
      {"/ 0 leaves it", {op(0, 9), op(4, 0), op(5, 0)}, 9, 10},
      {"X %", {op(0, 200), op(6, 15)}, 30, 10},
      {"kept within 999999", {op(0, 999999), op(1, 5)}, 999999, 10},
      {"a random between 5 and 5", {random}, 5, 10},
      {"HP at 50 % of its most", {percent}, 0, 5},
      {"HP never above its most", {Status(0, 1, 1, 50)}, 0, 10},
      {"code", {Code("S1 = 5 * 3 + rand(2,2)"), Code("hp = hp - 4")}, 17, 6},
      {"code dividing by zero", {Code("S1 = 8"), Code("S1 = 10 / S2")}, 8, 10},
  };
  for (const Case& c : cases) {
    cLegend legend = Legend();
    legend.m_charas['H'] = Hero();
    std::vector<flow::cFlowCommand> commands = c.commands;
    commands.push_back(Wait(1000));
    legend.m_charas['H'].m_listFlows.push_back(Flow(0, commands));
    cPlay play(StageOf({"H...", "####"}, legend));
    play.Run(2);
    EXPECT_EQ(play.World().StageVar(1), c.variable) << c.what;
    EXPECT_EQ(play.Hero().HP(), c.hp) << c.what;
  }
  // HP brought to 0 defeats; giant grows about its feet; "消滅" makes a character leave.
  cLegend legend = Legend();
  model::cEdChara hero = Hero();
  flow::cFlowCommand giant = Command(flow::kCmdStatusOp2);
  giant.m_anParams.At(1) = 5;
  giant.m_anParams.At(2) = 2;
  flow::cFlowCommand vanish = Command(flow::kCmdStatusOp2);
  vanish.m_anParams.At(0) = 1;  // the target
  flow::cFlowCommand nearest = Command(flow::kCmdTarget);
  nearest.m_anParams.At(0) = 2;
  nearest.m_anParams.At(2) = 1;
  nearest.m_anParams.At(4) = 1;
  // The flow grows the hero to giant 2, aims the target command at the enemy in the same row, then
  // makes that target leave without being defeated.
  hero.m_listFlows.push_back(Flow(0, {giant, nearest, vanish, Wait(1000)}));
  legend.m_charas['H'] = hero;
  cPlay play(StageOf({"......", "..H..E", "######"}, legend));
  play.Run(2);
  EXPECT_EQ(play.Hero().Giant(), 2);
  // The hero stood at column 2, row 1 (64, 32). Growing to 64 dots about its feet gives x 64 - 16
  // = 48 and y 32 + 32 - 64 = 0.
  EXPECT_EQ(play.X(0), 48);
  EXPECT_EQ(play.Y(0), 0);
  EXPECT_FALSE(play.Chara(1).Present());
  EXPECT_FALSE(play.Chara(1).m_bDefeated);
  cLegend dying = Legend();
  dying.m_charas['H'] = Hero();
  dying.m_charas['H'].m_listFlows.push_back(Flow(0, {Code("hp = 0")}));
  cPlay dead(StageOf({"H...", "####"}, dying));
  dead.Run(1);
  EXPECT_EQ(dead.World().Result(), ePlayResult::Dead);
}

TEST(PlayCommands, AStageClearEndsTheStageAndWinsOverADeath) {
  cLegend legend = Legend();
  legend.m_charas['H'] = Hero();
  flow::cFlowCommand clear = Command(flow::kCmdStageClear);
  legend.m_charas['H'].m_listFlows.push_back(Flow(0, {Wait(1), clear, Code("hp = 0")}));
  cPlay play(StageOf({"H...", "####"}, legend));
  // Wait(1) is 6 frames, so the clear runs on frame 7. The hp = 0 after it must not turn the
  // result into a death, and the frame count stays at 7.
  play.Run(6);
  EXPECT_EQ(play.World().Result(), ePlayResult::None);
  play.Run(1);
  EXPECT_EQ(play.World().Result(), ePlayResult::Clear);
  EXPECT_EQ(play.World().Frame(), 7);
}

TEST(PlayCommands, TwoPlaysOfOneStageAndOneScriptAreTheSame) {
  cLegend legend = Legend();
  model::cEdChara shooter = Enemy();
  flow::cFlowCommand shot = Shot([](flow::cEdShot& s) { s.m_nSpread = 40; s.m_nCount = 3; s.m_nShotKind = 4; });
  shot.m_nTime = 5;
  shooter.m_listFlows.push_back(Flow(0, {shot, Code("S1 = S1 + rand(0,100)"), Line(kDirUp, 3, 20), Line(kDirDown, 3, 20)}));
  shooter.m_nFlying = 2;
  legend.m_charas['E'] = shooter;
  const stage::cStage stage = StageOf({"..........E.....", "................", "H...............", "################"}, legend);
  const char* keys = "0 right down\n30 z down\n31 z up\n60 right up\n61 left down\n";
  // Each trace plays the stage with the same keys for 240 frames. Every frame it records each
  // character's position and HP, each shot's position and stage variable 1. The shots spread three
  // at a time and the code adds rand(0,100) each loop, so equal traces mean the random values
  // repeat from play to play.
  auto trace = [&] {
    cPlay play(stage, keys);
    std::vector<long long> seen;
    for (int n = 0; n < 240; ++n) {
      play.Run(1);
      for (const cPlayChara& c : play.World().Charas()) seen.insert(seen.end(), {c.m_nX, c.m_nY, c.HP()});
      for (const cPlayShot& s : play.World().Shots()) seen.insert(seen.end(), {s.m_nX, s.m_nY});
      seen.push_back(play.World().StageVar(1));
    }
    return seen;
  };
  const std::vector<long long> first = trace();
  EXPECT_EQ(trace(), first);
  // A final value above 0 shows rand added something, so the traces are not equal only because
  // every value stayed zero.
  EXPECT_GT(first.back(), 0);
}

}  // namespace
}  // namespace mn::play::test
