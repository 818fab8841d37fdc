// The cell a character in play shows: its animation set's pattern by how it moves, a
// command's animation once over, the graphic's cell offset on every cell, and the flags
// that add the set's offsets.
#include <gtest/gtest.h>

#include "play/chara_look.h"
#include "play_fixture.h"

namespace mn::play::test {
namespace {

model::cAnime Frames(std::vector<std::pair<int, int>> cellsAndTenths) {
  model::cAnime anime;
  anime.m_listFrames.clear();
  for (const auto& [cell, tenths] : cellsAndTenths) {
    model::cAnimeFrame frame;
    frame.m_nCell = cell;
    frame.m_nTime = tenths;
    anime.m_listFrames.push_back(frame);
  }
  return anime;
}

// Set 1: standing 1 (0.1 s), 2 (0.2 s); walking 5, 6; flying 9; flying and moving 11.
// Animation 1: cells 3, 4 for 0.1 s each.
model::cGameDatabase Database() {
  model::cGameDatabase db;
  db.m_listAnimeSet.resize(2);
  model::cAnimeSet& set = db.m_listAnimeSet[1];
  set.m_listPatterns[model::kPatternStand] = Frames({{1, 1}, {2, 2}});
  set.m_listPatterns[model::kPatternStandMove] = Frames({{5, 1}, {6, 1}});
  set.m_listPatterns[model::kPatternFly] = Frames({{9, 1}});
  set.m_listPatterns[model::kPatternFlyMove] = Frames({{11, 1}});
  db.m_listAnime.resize(2);
  db.m_listAnime[1] = Frames({{3, 1}, {4, 1}});
  return db;
}

TEST(PlayAnimation, TheSetsPatternFollowsHowTheCharacterMovesAndLoops) {
  const model::cGameDatabase db = Database();
  cPlayChara c;
  c.m_nAnimeSet = 1;
  c.m_nGraphicFrame = 20;  // "ズレ" is added to every cell
  c.m_nAppearedAt = 100;
  struct cCase {
    bool moving;
    int flying;
    long long frame;
    int cell;
  };
  for (const cCase& k : std::vector<cCase>{{false, 0, 100, 21}, {false, 0, 105, 21}, {false, 0, 106, 22},
                                           {false, 0, 117, 22}, {false, 0, 118, 21}, {true, 0, 106, 26},
                                           {true, 0, 112, 25}, {false, 1, 103, 29}, {true, 1, 103, 31}}) {
    c.m_bMoving = k.moving;
    c.m_anSetting[kSettingFlying] = k.flying;
    EXPECT_EQ(CharaCell(c, db, k.frame), k.cell) << "moving " << k.moving << " flying " << k.flying << " at "
                                                 << k.frame;
  }
  c.m_nAnimeSet = 7;  // a set that does not exist: the graphic's own cell
  EXPECT_EQ(CharaCell(c, db, 103), 20);
}

TEST(PlayAnimation, ACommandsAnimationRunsOnceThenTheSetShowsAgain) {
  const model::cGameDatabase db = Database();
  cPlayChara c;
  c.m_nAnimeSet = 1;
  c.m_nAnime = 1;
  c.m_nAnimeSince = 60;
  c.m_nAnimeFrames = 12;
  EXPECT_EQ(CharaCell(c, db, 60), 3);
  EXPECT_EQ(CharaCell(c, db, 66), 4);
  EXPECT_EQ(CharaCell(c, db, 71), 4);
  EXPECT_EQ(CharaCell(c, db, 72), 1);  // over: standing again (frame 72 of the loop of 18)
}

TEST(PlayAnimation, TheCommandAnimeStartsItOnTheCharacterInPlay) {
  cLegend legend = Legend();
  legend.m_charas['H'].m_nAnimeSet = 1;
  flow::cFlowCommand anime = Command(flow::kCmdAnime);
  anime.m_anParams.At(0) = 1;
  legend.m_charas['H'].m_listFlows.push_back(Flow(0, {Wait(1), anime, Wait(100)}));
  const model::cGameDatabase db = Database();
  cPlayData data;
  data.m_pDatabase = &db;
  cPlay play(StageOf({"H...", "####"}, legend), "", data);
  play.Run(10);
  const long long frame = play.World().Frame();
  EXPECT_EQ(play.Hero().m_nAnime, 1);
  const int shown = CharaCell(play.Hero(), db, frame);
  EXPECT_TRUE(shown == 3 || shown == 4) << shown;
  play.Run(30);
  EXPECT_EQ(CharaCell(play.Hero(), db, play.World().Frame()), CharaCell(play.Hero(), db, play.World().Frame() + 18));
}

TEST(PlayAnimation, TheLookAddsTheInvincibleOffsetAlsoForTheTimeAfterDamage) {
  cPlayChara c;
  EXPECT_EQ(CharaLook(c).m_nInvincible, 0);
  c.m_nInvincibleFrames = 3;
  EXPECT_EQ(CharaLook(c).m_nInvincible, 1);
  c.m_bFacingRight = true;
  c.m_bActsAsBlock = true;
  EXPECT_EQ(CharaLook(c).m_bFacingRight, 1);
  EXPECT_EQ(CharaLook(c).m_bActsAsBlock, 1);
}

}  // namespace
}  // namespace mn::play::test
