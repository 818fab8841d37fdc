// Flows in play: each condition kind, key conditions with their times, judges and
// sequences, groups, triggers, flow operations and the cut of zero-time flows.
#include <gtest/gtest.h>

#include "play_fixture.h"

namespace mn::play::test {
namespace {

// Adds 1 to stage variable n: a zero-time command, so the flow runs once a frame.
flow::cFlowCommand Count(int n = 1) { return SetVariable(1, n, 1, 1); }

// Fills the kind, variable number, compare code and value of a condition and leaves every other
// field at its default. Each value is narrowed to the field's width, so a kind or compare code
// outside the int8 range would wrap.
flow::cCondition Condition(int kind, int var, int compare, int value) {
  flow::cCondition c;
  c.m_nKind = static_cast<std::int8_t>(kind);
  c.m_nVar = static_cast<std::int16_t>(var);
  c.m_nCompare = static_cast<std::int8_t>(compare);
  c.m_nValue = value;
  return c;
}

// Compares status row `row` of the judge with `value`. With `percent` set, the value is read as a
// percent of that status's most. So for the hero's HP of 10, "at least 50 %" holds and "below 50
// %" does not.
flow::cCondition Status(int row, int compare, int value, bool percent = false) {
  flow::cCondition c = Condition(flow::kCondStatus, 0, compare, value);
  c.m_nStatus = static_cast<std::int8_t>(row);
  c.m_bPercent = percent ? 1 : 0;
  return c;
}

// Carries the expected setting value in the variable field, not in m_nValue, and leaves the
// compare code at 0. The subject and row go in their own fields.
flow::cCondition Setting(int subject, int row, int value) {
  flow::cCondition c = Condition(flow::kCondSetting, value, 0, 0);
  c.m_nSubject = static_cast<std::int8_t>(subject);
  c.m_nStatus = static_cast<std::int8_t>(row);
  return c;
}

// Puts the state index in m_nStatus. Compare 0 asks that the state holds and 1 that it does not,
// as the "faces left" and "does not face right" cases show.
flow::cCondition State(int state, int compare) {
  flow::cCondition c = Condition(flow::kCondState, 0, compare, 0);
  c.m_nStatus = static_cast<std::int8_t>(state);
  return c;
}

// Puts the range in hbl in m_nValue and the outside flag in the compare slot, so 0 means within
// the range and 1 means outside it. In the cases, direction 0 takes any side, 1 the front and 2
// the back.
flow::cCondition Distance(int direction, int hbl, int outside) {
  flow::cCondition c = Condition(flow::kCondDistance, 0, outside, hbl);
  c.m_nDirection = static_cast<std::int8_t>(direction);
  return c;
}

// Each case gives one judge a flow holding a single zero-time Count under the one condition, plays
// one frame and checks whether stage variable 1 became 1. The hero at column 0 and the enemy at
// column 3 stand three cells apart, which the cases call 6 hbl, so a range of 6 reaches it and a
// range of 5 does not.
TEST(PlayFlows, EachConditionKindHoldsAsItSays) {
  struct Case {
    const char* what;
    flow::cCondition condition;
    bool onEnemy;  // judged by the enemy (the hero is its target) instead of the hero
    bool holds;
  } cases[] = {
      {"common variable 1 is 0", Condition(flow::kCondCommonVar, 1, 0, 0), false, true},
      {"common variable 1 is not 0", Condition(flow::kCondCommonVar, 1, 1, 0), false, false},
      {"stage variable 2 at least 0", Condition(flow::kCondStageVar, 2, 2, 0), false, true},
      {"stage variable 2 above 0", Condition(flow::kCondStageVar, 2, 4, 0), false, false},
      {"character variable 1 is 0", Condition(flow::kCondCharaVar, 1, 0, 0), false, true},
      {"HP at least 10", Status(1, 2, 10), false, true},
      {"HP above 10", Status(1, 4, 10), false, false},
      {"HP at least 50 % of its most", Status(1, 2, 50, true), false, true},
      {"HP below 50 % of its most", Status(1, 5, 50, true), false, false},
      {"flying is OFF", Setting(0, 3, 0), false, true},
      {"giant is x4", Setting(0, 5, 2), false, false},
      {"the horizontal scroll follows", Setting(2, 0, 0), false, true},
      {"faces left", State(0, 0), false, true},
      {"does not face right", State(1, 1), false, true},
      {"stands on a block", State(2, 0), false, true},
      {"is on the screen", State(3, 0), false, true},
      {"the target 6 hbl away, within 6", Distance(0, 6, 0), true, true},
      {"the target 6 hbl away, within 5", Distance(0, 5, 0), true, false},
      {"the target 6 hbl away, outside 5", Distance(0, 5, 1), true, true},
      {"the target in front (facing left)", Distance(1, 6, 0), true, true},
      {"the target behind", Distance(2, 6, 0), true, false},
      {"the hero has no target", Distance(6, 40, 0), false, false},
  };
  // Every case builds its own legend and play, so no variable or character state carries over from
  // the case before.
  for (const Case& c : cases) {
    cLegend legend = Legend();
    // This is a copy; only the write into the legend below puts the flow on the stage.
    model::cEdChara judge = c.onEnemy ? Enemy() : Hero();
    judge.m_listFlows.push_back(Flow(0, {Count()}, {}, {c.condition}));
    legend.m_charas[c.onEnemy ? 'E' : 'H'] = judge;
    if (!c.onEnemy) legend.m_charas['H'].m_nControl = 0;
    cPlay play(StageOf({"H..E......", "##########"}, legend));
    // One frame is enough because the counted command takes no time, so the flow either runs once
    // in that frame or never.
    play.Run(1);
    EXPECT_EQ(play.World().StageVar(1) == 1, c.holds) << c.what;
  }
}

// Each case counts, in stage variable 1, the frames out of 20 in which a flow's key conditions
// were met. With right held for frames 0 to 9, "1～∞" is met 10 times, a press "1～1" once, and
// "5～7" 3 times (hold lengths 5, 6 and 7). With Z held for frames 0 to 4 and X for 3 to 7, "any"
// covers frames 0 to 7 (8), and "only one" covers 0 to 2 and 5 to 7 (6).
TEST(PlayFlows, KeyConditionsByTheirTimesAndJudges) {
  flow::cKeyCondition released = Keys({});
  // Keys({}) marks no key as pressed, so the only demand left is → released.
  released.m_anKeys[kKeyCondRight] = flow::cKeyCondition::kKeyReleased;
  flow::cKeyCondition either = Keys({kKeyCondZ, kKeyCondX}, 1, 1, true);
  // Judge type 1 accepts any one of the marked keys. Type 2, set on the copy below, accepts
  // exactly one of them.
  either.m_nKeyJudgeType = 1;
  flow::cKeyCondition one = either;
  one.m_nKeyJudgeType = 2;
  flow::cKeyCondition front = Keys({kKeyCondRight}, 1, 1, true);
  // The front/back flag reads → as the judge's front. The hero turns left while walking left, so
  // "left down" meets it for the 4 frames that key is held.
  front.m_bFrontBack = 1;
  struct Case {
    const char* what;
    std::vector<flow::cKeyCondition> keys;
    const char* script;
    int count;  // frames in 20 in which the keys were met
  } cases[] = {
      {"held, 1～∞", {Keys({kKeyCondRight}, 1, 1, true)}, "0 right down\n10 right up\n", 10},
      {"a press, 1～1", {Keys({kKeyCondRight})}, "0 right down\n10 right up\n", 1},
      {"held 5～7", {Keys({kKeyCondRight}, 5, 7)}, "0 right down\n10 right up\n", 3},
      {"released", {released}, "0 right down\n10 right up\n", 10},
      {"any of Z and X", {either}, "0 z down\n5 z up\n3 x down\n8 x up\n", 8},
      {"only one of Z and X", {one}, "0 z down\n5 z up\n3 x down\n8 x up\n", 6},
      {"→ as the front of one facing left", {front}, "0 left down\n4 left up\n", 4},
      {"a sequence within its window", {Keys({4}), Keys({kKeyCondRight})}, "0 down down\n1 down up\n3 right down\n", 1},
      {"a sequence too slow", {Keys({4}), Keys({kKeyCondRight})}, "0 down down\n1 down up\n15 right down\n", 0},
  };
  // The second key condition of a sequence must follow the first within a window: → at frame 3
  // after the first key at frame 0 is met once, while → at frame 15 is never met.
  for (const Case& c : cases) {
    cLegend legend = Legend();
    legend.m_charas['H'] = Hero();
    legend.m_charas['H'].m_listFlows.push_back(Flow(0, {Count()}, c.keys));
    cPlay play(StageOf({"H...", "####"}, legend), c.script);
    play.Run(20);
    EXPECT_EQ(play.World().StageVar(1), c.count) << c.what;
  }
  // Held on after the sequence: met again every frame only where the flow allows it.
  for (const auto& [repeat, count] : {std::pair{0, 1}, {1, 8}}) {
    cLegend legend = Legend();
    legend.m_charas['H'] = Hero();
    flow::cFlow f = Flow(0, {Count()}, {Keys({4}), Keys({kKeyCondRight}, 1, 1, true)});
    f.m_bRepeatOnHold = static_cast<std::int8_t>(repeat);
    legend.m_charas['H'].m_listFlows.push_back(f);
    cPlay play(StageOf({"H...", "####"}, legend), "0 down down\n1 down up\n2 right down\n10 right up\n");
    play.Run(20);
    EXPECT_EQ(play.World().StageVar(1), count) << repeat;
  }
}

// Both flows share group 1, so only one of them runs at a time. The keyless second flow counts in
// stage variable 2 and then waits one tenth (6 frames), running at frames 1, 7, 13 and 19. At
// frame 20, Z starts the earlier flow, which resets the later one and then holds the group with
// its 100-tenth wait for the rest of the 60 frames.
TEST(PlayFlows, AGroupRunsOneFlowAndTheEarlierResetsTheLater) {
  cLegend legend = Legend();
  legend.m_charas['H'] = Hero();
  flow::cFlow first = Flow(0, {Count(1), Wait(100)}, {Keys({kKeyCondZ}, 1, 1, true)});
  flow::cFlow second = Flow(0, {Count(2), Wait(1)});
  first.m_nGroup = second.m_nGroup = 1;
  legend.m_charas['H'].m_listFlows.push_back(first);
  legend.m_charas['H'].m_listFlows.push_back(second);
  cPlay play(StageOf({"H...", "####"}, legend), "20 z down\n30 z up\n");
  play.Run(60);
  EXPECT_EQ(play.World().StageVar(1), 1);
  EXPECT_EQ(play.World().StageVar(2), 4) << "frames 1, 7, 13 and 19, then reset and never again";
}

// The hero walks right into the enemy, and each side has a body hit power of 1. Each trigger's
// flow counts in its own stage variable: damage in 1, a block on the right in 2 (the '#' at column
// 4) and a block on the left in 3 (none on this stage).
TEST(PlayFlows, TriggersStartTheirFlowsOnTheirEvents) {
  cLegend legend = Legend();
  model::cEdChara hero = Hero();
  hero.m_listFlows.push_back(Flow(0, {Line(kDirRight, 1, 30)}));
  hero.m_listFlows.push_back(Flow(1, {Count(1)}));   // damaged
  hero.m_listFlows.push_back(Flow(12, {Count(2)}));  // a block on the right
  hero.m_listFlows.push_back(Flow(11, {Count(3)}));  // a block on the left
  // For the trigger before the stage starts, only the parallel command has run once the world has
  // begun. That is why variable 4 is 1 but variable 5 is still 0 right after construction.
  flow::cFlowCommand early = Count(4);
  early.m_bParallel = 1;
  flow::cFlowCommand notParallel = Count(5);
  notParallel.m_bParallel = 0;
  hero.m_listFlows.push_back(Flow(18, {early, notParallel}));  // before the stage starts
  legend.m_charas['H'] = hero;
  model::cEdChara enemy = Enemy();
  enemy.m_nBodyHitPower = 1;
  // Sets common variable 1 to 7. On the death trigger, only this parallel first command runs, so
  // common variable 2, set by the waiting second command, stays 0.
  flow::cFlowCommand last = SetVariable(0, 1, 0, 7);
  last.m_bParallel = 1;
  flow::cFlowCommand waits = SetVariable(0, 2, 0, 1);
  waits.m_bParallel = 0;
  enemy.m_listFlows.push_back(Flow(3, {last, waits}));  // its death: P-0 only
  enemy.m_nHP = 1;
  legend.m_charas['E'] = enemy;
  legend.m_charas['H'].m_nBodyHitPower = 1;
  cPlay play(StageOf({"H..E#", "#####"}, legend));
  EXPECT_EQ(play.World().StageVar(4), 1) << "ran as the stage began";
  EXPECT_EQ(play.World().StageVar(5), 0);
  play.Run(60);
  EXPECT_GE(play.World().StageVar(1), 1);
  EXPECT_GE(play.World().StageVar(2), 1);
  EXPECT_EQ(play.World().StageVar(3), 0);
  EXPECT_FALSE(play.Chara(1).Present());
  EXPECT_EQ(play.World().CommonVar(1), 7);
  EXPECT_EQ(play.World().CommonVar(2), 0);
}

// The counted flow "A" counts and then waits one tenth, so it counts 10 times in 60 frames. The
// operating flow waits 2 tenths (12 frames), applies the operation to flow ID 1 once and then
// waits out the rest of the play. Codes 2, 4 and 5 stop the counting at 3. Codes 1 and 0 restart
// A, which gives one count more than the 10.
TEST(PlayFlows, FlowOperationsStopPauseDeleteAndStart) {
  struct Case {
    const char* what;
    int operation, trigger, count;  // stage variable 1 after 60 frames
  } cases[] = {
      {"none", -1, 0, 10},  {"終了: it starts again", 1, 0, 11}, {"一時停止", 2, 0, 3},
      {"削除", 4, 0, 3},    {"永久停止", 5, 0, 3},             {"開始: over again", 0, 0, 11},
      {"開始 of a flow without trigger", 0, 19, 1},
  };
  for (const Case& c : cases) {
    cLegend legend = Legend();
    model::cEdChara hero = Hero();
    flow::cFlow counted = Flow(c.trigger, {Count(1), Wait(1)});
    counted.m_nID = 1;
    hero.m_listFlows.push_back(counted);
    flow::cFlowCommand operation = Command(flow::kCmdFlowOp);
    operation.m_anParams.At(0) = c.operation;
    operation.m_anParams.At(1) = 2;
    operation.m_anParams.At(2) = 1;  // "A"
    // Operation -1 adds no operating flow, which gives the plain count of 10.
    if (c.operation >= 0) hero.m_listFlows.push_back(Flow(0, {Wait(2), operation, Wait(1000)}));
    legend.m_charas['H'] = hero;
    cPlay play(StageOf({"H...", "####"}, legend));
    play.Run(60);
    EXPECT_EQ(play.World().StageVar(1), c.count) << c.what;
  }
}

// The flow is marked as test play only, so it runs when the play data says test play or the system
// data sets m_bTestFlowsAlways. Being zero-time, it then counts once a frame, 30 in 30 frames;
// otherwise it never counts.
TEST(PlayFlows, ZeroTimeFlowsRunOnceAFrameAndTestPlayFlowsOnlyInTestPlay) {
  for (const auto& [testPlay, always, count] : {std::tuple{true, false, 30}, {false, false, 0}, {false, true, 30}}) {
    cLegend legend = Legend();
    legend.m_charas['H'] = Hero();
    flow::cFlow f = Flow(0, {Count(1)});
    f.m_bTestPlayOnly = 1;
    legend.m_charas['H'].m_listFlows.push_back(f);
    // cPlayData only points at this system data, which lives for the whole loop body and so
    // outlives the play.
    model::cSystemData system;
    system.m_bTestFlowsAlways = always ? 1 : 0;
    cPlayData data;
    data.m_bTestPlay = testPlay;
    data.m_pSystem = &system;
    cPlay play(StageOf({"H...", "####"}, legend), "", data);
    play.Run(30);
    EXPECT_EQ(play.World().StageVar(1), count) << testPlay << always;
  }
}

}  // namespace
}  // namespace mn::play::test
