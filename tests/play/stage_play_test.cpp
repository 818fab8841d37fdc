// The play rules on small stages drawn as text, walked by key scripts frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/key_script.h"
#include "play/stage_play.h"

namespace mn::play {
namespace {

// '#' a solid block (type 1), '~' a block the hero passes (type 0), '^' a block that
// kills (type 2), '*' an item, '!' an item that cannot be taken, 'H' the hero.
stage::cStage StageOf(const std::vector<std::string>& rows) {
  stage::cStage stage;
  stage.SetDefaults();
  stage.SetSize(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), 0, 0);
  for (int y = 0; y < static_cast<int>(rows.size()); ++y)
    for (int x = 0; x < static_cast<int>(rows[0].size()); ++x) {
      const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      const int index = stage.CellIndex(x, y);
      if (c == '#' || c == '~' || c == '^') {
        model::cEdBlock block;
        block.m_nGraphicNo = 1;
        block.m_nBlockType = static_cast<std::int8_t>(c == '#' ? 1 : c == '~' ? 0 : 2);
        stage.m_layerBlocks.SetCopy(index, block);
      } else if (c == '*' || c == '!') {
        model::cEdItem item;
        item.m_nGraphicNo = 1;
        item.m_nTakeType = static_cast<std::int8_t>(c == '*' ? 0 : 2);
        stage.m_layerItems.SetCopy(index, item);
      } else if (c == 'H') {
        model::cEdChara hero;
        hero.m_nGraphicNo = 1;
        hero.m_nControl = 0;
        stage.m_layerCharas.SetCopy(index, hero);
      }
    }
  return stage;
}

// Plays frames frames of stage with the key script.
cStagePlay Play(const stage::cStage& stage, const std::string& script, int frames) {
  cStagePlay play;
  EXPECT_TRUE(play.Begin(stage));
  cKeyScript keys;
  std::string error;
  EXPECT_TRUE(keys.Parse(script, error)) << error;
  cPlayInput input;
  for (int n = 0; n < frames && !play.Dead(); ++n) {
    keys.Apply(n, input);
    play.Step(input);
  }
  return play;
}

TEST(StagePlay, TheHeroWalksRightAndJumpsOntoABlock) {
  const stage::cStage stage = StageOf({
      "..........",
      "..........",
      "..........",
      "H....#....",
      "##########",
  });
  // Held right, without a jump the block stops the hero at its side.
  const cStagePlay blocked = Play(stage, "0 right down\n", 90);
  EXPECT_EQ(blocked.HeroX(), 5 * 32 - kBodyLeft - kBodyWidth);
  EXPECT_EQ(blocked.HeroY(), 3 * 32);
  EXPECT_EQ(blocked.StartColumn(), 0);
  EXPECT_EQ(blocked.StartRow(), 3);

  const cStagePlay jumped = Play(stage, "0 right down\n20 jump down\n30 jump up\n60 right up\n", 120);
  EXPECT_FALSE(jumped.Dead());
  EXPECT_TRUE(jumped.OnGround());
  EXPECT_EQ(jumped.HeroY(), 2 * 32) << "standing on the block";
  EXPECT_GT(jumped.HeroX() + kBodyLeft + kBodyWidth, 5 * 32);
  EXPECT_LT(jumped.HeroX() + kBodyLeft, 6 * 32);
}

TEST(StagePlay, BlockTypesPassKillAndStop) {
  // A type-0 row is fallen through onto the floor below.
  const cStagePlay through = Play(StageOf({"H...", "~~~~", "....", "####"}), "", 60);
  EXPECT_FALSE(through.Dead());
  EXPECT_EQ(through.HeroY(), 2 * 32);
  EXPECT_TRUE(through.OnGround());
  // A type-2 block kills on touch, from above or from the side.
  EXPECT_TRUE(Play(StageOf({"H...", "....", "^^^^"}), "", 60).Dead());
  const cStagePlay side = Play(StageOf({"H.^.", "####"}), "0 right down\n", 60);
  EXPECT_TRUE(side.Dead());
  EXPECT_LT(side.HeroX(), 2 * 32);
  // Falling out of the stage is death too.
  EXPECT_TRUE(Play(StageOf({"H...", "...."}), "", 60).Dead());
}

TEST(StagePlay, TouchingAnItemCollectsItOnce) {
  const cStagePlay play = Play(StageOf({"H.*.!.", "######"}), "0 right down\n", 60);
  EXPECT_EQ(play.ItemsCollected(), 1);
  EXPECT_FALSE(play.Stage().m_layerItems.IsSet(play.Stage().CellIndex(2, 0)));
  EXPECT_TRUE(play.Stage().m_layerItems.IsSet(play.Stage().CellIndex(4, 0))) << "an item that cannot be taken stays";
}

TEST(StagePlay, TheCameraFollowsTheHeroWithinTheScrollLimits) {
  std::string top(60, '.');
  top[50] = 'H';
  stage::cStage stage = StageOf({top, std::string(60, '.'), std::string(60, '#')});
  EXPECT_EQ(Play(stage, "", 1).CameraX(), 60 * 32 - kScreenWidth) << "the stage's right edge";
  EXPECT_EQ(Play(stage, "", 1).CameraY(), 0) << "a stage lower than the screen stays at its top";
  stage.m_bScrollMaxX = 1;
  stage.m_nScrollMaxX = 40;
  EXPECT_EQ(Play(stage, "", 1).CameraX(), 41 * 32 - kScreenWidth);
  stage.m_bScrollMaxX = 0;
  stage.m_bScrollMinX = 1;
  stage.m_nScrollMinX = 52;
  EXPECT_EQ(Play(stage, "", 1).CameraX(), 52 * 32);
}

TEST(KeyScript, LinesAreEventsOrRefusedWithTheirNumber) {
  cKeyScript script;
  std::string error;
  ASSERT_TRUE(script.Parse("# walk\n\n5 right down\n2 jump down\n9 right up\n", error));
  cPlayInput input;
  script.Apply(1, input);
  EXPECT_FALSE(input.Held(kKeyJump));
  script.Apply(5, input);
  EXPECT_TRUE(input.Held(kKeyJump));
  EXPECT_TRUE(input.Held(kKeyRight));
  script.Apply(9, input);
  EXPECT_FALSE(input.Held(kKeyRight));
  for (const char* bad : {"x right down", "3 sideways down", "3 right pressed", "-1 left up", "3 left up extra"}) {
    EXPECT_FALSE(script.Parse(std::string("0 left down\n") + bad + "\n", error)) << bad;
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace mn::play
