// Blocks in play: their types and immune sides, their actions, the item a block gives
// and blocks that appear by their conditions.
#include <gtest/gtest.h>

#include <algorithm>

#include "play_fixture.h"

namespace mn::play::test {
namespace {

// Each case stands the hero on block X, with an empty cell and then the floor below, and cells are
// 32 dots. After 30 frames, y 0 means X held the hero and y 64 means it passed through to the
// empty cell. Type 2 must end the play dead. The two type-1 cases with immune sides differ: side 0
// lets the hero fall to 64, and side 1 keeps it at 0.
TEST(PlayBlocks, TypesStopPassOrKillByImmuneSide) {
  struct Case {
    int type, immune, y;
    bool dead;
  } cases[] = {
      {1, -1, 0, false}, {0, -1, 64, false}, {2, -1, 0, true}, {1, 0, 64, false}, {1, 1, 0, false},
  };
  // A fresh legend and play for each case keep one case's block from reaching the next.
  for (const Case& c : cases) {
    cLegend legend = Legend();
    legend.m_blocks['X'] = Block(c.type);
    legend.m_blocks['X'].m_nImmuneSide = static_cast<std::int8_t>(c.immune);
    cPlay play(StageOf({"H", "X", ".", "#"}, legend));
    play.Run(30);
    EXPECT_EQ(play.World().Result() == ePlayResult::Dead, c.dead) << c.type << " " << c.immune;
    if (!c.dead) {
      EXPECT_EQ(play.Y(play.World().Hero()), c.y) << c.type << " " << c.immune;
    }
  }
}

// The hero stands at column 5 (x 160) with its feet at y 128. The x values read as 20 frames at 6
// dots a frame for action 3 with right held, and 2 dots a frame left or right for actions 4 and 5.
// The lowest y shows the rise: 128 - 64 = 64 for its own 4-hbl jump, and 128 - 48 = 80 for a throw
// of 3 hbl.
TEST(PlayBlocks, ActionsOfTheBlockStoodOn) {
  struct Case {
    int action, value;
    const char* keys;
    int x, lowestY;  // after 20 frames; the highest the hero got in 60
  } cases[] = {
      {0, 0, "", 160, 128},
      {0, 0, "5 z down", 160, 64},        // a plain block: the hero's own jump of 4 hbl
      {1, 3, "", 160, 80},                // thrown 3 hbl on landing
      {2, 0, "5 z down", 160, 128},       // no jumping from it
      {3, 200, "0 right down", 160 + 20 * 6, 128},
      {4, 20, "", 160 - 20 * 2, 128},
      {5, 20, "", 160 + 20 * 2, 128},
  };
  for (const Case& c : cases) {
    cLegend legend = Legend();
    legend.m_blocks['A'] = Block(1);
    legend.m_blocks['A'].m_nAction = static_cast<std::int8_t>(c.action);
    legend.m_blocks['A'].m_nActionValue = c.value;
    cPlay play(StageOf({"..........", "..........", "..........", "..........", ".....H....", "AAAAAAAAAA"}, legend),
               c.keys);
    play.Run(20);
    EXPECT_EQ(play.X(play.World().Hero()), c.x) << c.action;
    int lowest = play.Y(play.World().Hero());
    for (int n = 0; n < 40; ++n) {
      play.Run(1);
      // Y grows downward, so the smallest y seen is the top of any jump or throw; the check after
      // the loop allows 1 dot either way.
      lowest = std::min(lowest, play.Y(play.World().Hero()));
    }
    EXPECT_NEAR(lowest, c.lowestY, 1) << c.action;
  }
}

TEST(PlayBlocks, AHeadBumpTakesTheBlocksItemOnce) {
  cLegend legend = Legend();
  model::cEdBlock question = Block(1);
  question.m_nItemPalette = model::kPaletteStage;
  question.m_nItemIndex = 1;
  legend.m_blocks['?'] = question;
  stage::cStage stage = StageOf({"..........", ".....?....", "..........", ".....H....", "##########"}, legend);
  model::cEdItem coin = Item();
  coin.m_listCommands.push_back(Status(2, 3, 1, 100));  // score + 100
  coin.m_listCommands.At(0).m_nSet = flow::kItemSet;
  coin.m_listCommands.At(0).m_nType = static_cast<std::int8_t>(flow::ItemTypeOf(flow::kCmdStatusOp));
  stage.m_palette.m_listItems.push_back(coin);
  // The script presses z at frame 2, lets go at 4 and presses again at 60. So the hero jumps from
  // row 3 into the ? block at row 1 twice within the 110 frames. The jump count of 2 shows the
  // second bump happened while the score stayed at 100.
  cPlay play(stage, "2 z down\n4 z up\n60 z down\n");
  play.Run(50);
  EXPECT_EQ(play.m_game.m_nScore, 100);
  play.Run(60);
  EXPECT_EQ(play.m_game.m_nScore, 100) << "a block gives its item once";
  EXPECT_EQ(play.Count(flow::kCmdJump), 2);
}

TEST(PlayBlocks, ABlockAppearsWhileItsConditionsHold) {
  cLegend legend = Legend();
  model::cEdBlock floor = Block(1);
  flow::cCondition zero;
  zero.m_nKind = flow::kCondStageVar;
  zero.m_nVar = 1;
  zero.m_nValue = 0;
  floor.m_listConditions.push_back(zero);
  legend.m_blocks['C'] = floor;
  legend.m_charas['H'] = Hero();
  legend.m_charas['H'].m_listFlows.push_back(Flow(0, {Wait(5), SetVariable(1, 1, 0, 1)}));
  cPlay play(StageOf({"H", "C", ".", "#"}, legend));
  // Wait(5) holds the flow for 30 frames, six a tenth, so after 29 frames stage variable 1 is
  // still 0 and block C still carries the hero. Once the flow sets the variable to 1, the
  // condition fails and the hero drops to y 64.
  play.Run(29);
  EXPECT_EQ(play.Y(play.World().Hero()), 0) << "standing while stage variable 1 is 0";
  EXPECT_EQ(play.World().StageVar(1), 0);
  play.Run(30);
  EXPECT_EQ(play.World().StageVar(1), 1);
  EXPECT_EQ(play.Y(play.World().Hero()), 64) << "the floor went away";
}

}  // namespace
}  // namespace mn::play::test
