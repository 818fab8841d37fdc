// Characters in play: where they appear with their clones, what their bodies do to
// other sides (damage, invincibility, impact, defeat and score), where they act, and
// how they appear and leave by their conditions.
#include <gtest/gtest.h>

#include "play_fixture.h"

namespace mn::play::test {
namespace {

// Cells are 32 dots. The expected clone x values equal column 5 (x 160) minus the offset of 10,
// then 40 less for each clone, all at row 1 (y 32). G, with giant 2 at column 5, row 3 (160, 96),
// is expected at (144, 64). The flyer at column 8 gets x 240 = 256 - 16, but y 80.
TEST(PlayCharacters, ClonesAndGiantsAppearWhereTheirOffsetsSay) {
  cLegend legend = Legend();
  model::cEdChara clones = Enemy();
  clones.m_nClones = 2;
  clones.m_nOffsetX = 10;
  clones.m_nOffsetXClone = 40;
  clones.m_bFacingRight = 1;
  clones.m_bFlipX = 1;
  model::cEdChara giant = Enemy();
  giant.m_nGiant = 2;
  model::cEdChara flyer = giant;
  flyer.m_nFlying = 2;
  legend.m_charas['C'] = clones;
  legend.m_charas['G'] = giant;
  legend.m_charas['F'] = flyer;
  cPlay play(StageOf({"H..........", ".....C.....", "", ".....G..F..", "###########"}, legend));
  // The hero first, then in cell order, each original before its clones.
  struct Want {
    int x, y;
  } want[] = {{0, 0}, {150, 32}, {110, 32}, {70, 32}, {144, 64}, {240, 80}};
  ASSERT_EQ(play.World().Charas().size(), std::size(want));
  for (std::size_t i = 0; i < std::size(want); ++i) {
    EXPECT_EQ(Dots(play.Chara(static_cast<int>(i)).m_nStartX), want[i].x) << i;
    EXPECT_EQ(Dots(play.Chara(static_cast<int>(i)).m_nStartY), want[i].y) << i;
  }
  // Index 3 is the second clone of C, so its clone number is 2.
  EXPECT_EQ(play.Chara(3).m_nClone, 2);
}

TEST(PlayCharacters, BodiesHurtOtherSidesOnlyWithinTheirRules) {
  struct Case {
    const char* what;
    int heroPower, heroDefence, enemyPower, enemySide, enemyInvincible, enemyHP, enemyScore;
    int heroHP;  // after 40 frames
    bool enemyAlive;
    int score;
  } cases[] = {
      {"hit again after the same-attacker time", 0, 0, 3, 1, 0, 10, 0, 4, true, 0},
      {"one side never hurts itself", 5, 0, 3, 0, 0, 10, 0, 10, true, 0},
      {"defence takes its part", 0, 2, 3, 1, 0, 10, 0, 8, true, 0},
      {"an invincible enemy takes nothing", 5, 0, 3, 1, 1, 10, 0, 4, true, 0},
      {"a defeat gives the enemy's score", 5, 0, 0, 1, 0, 3, 50, 10, false, 50},
  };
  // Over 40 frames the 10-HP hero takes enemy power 3 twice (10 - 6 = 4), or 3 - 2 = 1 twice with
  // defence 2 (8). An enemy of side 0 never hurts it. A 3-HP enemy falls to hero power 5 and adds
  // its score of 50.
  for (const Case& c : cases) {
    cLegend legend = Legend();
    legend.m_charas['H'] = Hero();
    legend.m_charas['H'].m_nBodyHitPower = c.heroPower;
    legend.m_charas['H'].m_nDefence = c.heroDefence;
    model::cEdChara enemy = Enemy();
    // The offset of -24 brings the enemy from cell 4 (x 128) against the hero in cell 3 (x 96), so
    // the bodies meet from the start.
    enemy.m_nOffsetX = -24;
    enemy.m_nBodyHitPower = c.enemyPower;
    enemy.m_nSide = static_cast<std::int8_t>(c.enemySide);
    enemy.m_nInvincible = static_cast<std::int8_t>(c.enemyInvincible);
    enemy.m_nHP = c.enemyHP;
    enemy.m_nScore = c.enemyScore;
    legend.m_charas['E'] = enemy;
    cPlay play(StageOf({"...HE...", "########"}, legend));
    play.Run(40);
    EXPECT_EQ(play.Hero().HP(), c.heroHP) << c.what;
    EXPECT_EQ(play.Chara(1).Present(), c.enemyAlive) << c.what;
    EXPECT_EQ(play.m_game.m_nScore, c.score) << c.what;
  }
}

TEST(PlayCharacters, AnImpactPushesAwayLessTheResistance) {
  // With an impact of 2, the hero is pushed from x 96 to 60 (36 dots) with resistance 0, to 76 (20
  // dots) with resistance 1, and not at all with 2. Its HP stays 10, so the push does no damage
  // here.
  for (const auto& [resist, x] : {std::pair{0, 60}, {1, 76}, {2, 96}}) {
    cLegend legend = Legend();
    legend.m_charas['H'] = Hero();
    legend.m_charas['H'].m_nImpactResist = static_cast<std::int8_t>(resist);
    model::cEdChara pusher = Enemy();
    pusher.m_nOffsetX = -24;
    pusher.m_nBodyHitImpact = 2;
    legend.m_charas['E'] = pusher;
    cPlay play(StageOf({"...HE...", "########"}, legend));
    play.Run(20);
    EXPECT_EQ(play.X(play.World().Hero()), x) << resist;
    EXPECT_EQ(play.Hero().HP(), 10);
  }
}

TEST(PlayCharacters, TheHeroFallingOutOfTheStageEndsItDead) {
  // These three rows have no floor, so the hero falls out of the bottom within 60 frames; that
  // must both end the play dead and mark the hero defeated.
  cPlay play(StageOf({"H..", "...", "..."}));
  play.Run(60);
  EXPECT_EQ(play.World().Result(), ePlayResult::Dead);
  EXPECT_TRUE(play.Hero().m_bDefeated);
}

TEST(PlayCharacters, OnlyCharactersInTheirActionAreaAct) {
  // The walker starts at column 35 (x 1120), far from the hero at column 0. Areas 0 and 1 leave it
  // still after 10 frames, and areas 2 and 3 let its leftward line move it.
  for (const auto& [area, moved] : {std::pair{0, false}, {1, false}, {2, true}, {3, true}}) {
    cLegend legend = Legend();
    model::cEdChara walker = Enemy();
    walker.m_nActionArea = static_cast<std::int8_t>(area);
    walker.m_listFlows.push_back(Flow(0, {Line(kDirLeft, 1, 10)}));
    legend.m_charas['E'] = walker;
    std::string row(40, '.');
    row[0] = 'H';
    row[35] = 'E';
    cPlay play(StageOf({row, std::string(40, '#')}, legend));
    play.Run(10);
    EXPECT_EQ(play.X(1) != 35 * 32, moved) << "area " << area;
  }
}

TEST(PlayCharacters, ACharacterLeavesWithItsConditionsAndComesBackAsANewOne) {
  cLegend legend = Legend();
  model::cEdChara ghost = Enemy();
  flow::cCondition off;
  off.m_nKind = flow::kCondStageVar;
  off.m_nVar = 1;
  off.m_nValue = 0;
  ghost.m_listConditions.push_back(off);
  legend.m_charas['E'] = ghost;
  legend.m_charas['H'] = Hero();
  // The hero's flow turns stage variable 1 on for a tenth of a second, then off.
  legend.m_charas['H'].m_listFlows.push_back(
      Flow(19, {SetVariable(1, 1, 0, 1), Wait(1), SetVariable(1, 1, 0, 0)}));
  flow::cFlowCommand start = Command(flow::kCmdFlowOp);
  start.m_anParams.At(1) = 1;  // every other flow
  // Waiting 2 tenths (12 frames) leaves the ghost present at frame 5; the flows started after that
  // turn the variable on for six frames.
  legend.m_charas['H'].m_listFlows.push_back(Flow(0, {Wait(2), start, Wait(100)}));
  cPlay play(StageOf({"H...E...", "########"}, legend));
  play.Run(5);
  ASSERT_EQ(play.World().Charas().size(), 2u);
  EXPECT_TRUE(play.Chara(1).Present());
  play.Run(10);
  EXPECT_FALSE(play.Chara(1).Present()) << "left while stage variable 1 is 1";
  play.Run(20);
  // When the variable is back to 0, character 1 stays absent. Instead a third character appears at
  // the same start x.
  ASSERT_EQ(play.World().Charas().size(), 3u) << "back as a new character";
  EXPECT_FALSE(play.Chara(1).Present());
  EXPECT_TRUE(play.Chara(2).Present());
  EXPECT_EQ(play.Chara(2).m_nStartX, play.Chara(1).m_nStartX);
}

}  // namespace
}  // namespace mn::play::test
