// The whole game's rules around the stages: the world map's events by their conditions
// and the passage past worlds not yet cleared, and the stock carried from a cleared stage
// into the next.
#include <gtest/gtest.h>

#include "play/world_play.h"
#include "play_fixture.h"

namespace mn::play::test {
namespace {

// Builds a map event whose first page is a world with the given number and stage file, appearing
// once world appearAfter is cleared; with appearAfter 1, world 2 below has no active page until
// world 1 is in the cleared set.
worldmap::cWorldEvent World(int number, int appearAfter, const char* stage) {
  worldmap::cWorldEvent event;
  worldmap::cWorldEventPage& page = event.m_aPages.At(0);
  page.m_nType = worldmap::kEventWorld;
  page.m_nWorldNumber = number;
  page.m_nAppearWorld = appearAfter;
  page.m_strStageFile = stage;
  return event;
}

TEST(PlayWholeGame, WorldsAppearWhenClearedAndStopTheHeroUntilThen) {
  worldmap::cWorldMap map;
  map.SetDefaults();
  ASSERT_TRUE(map.SetSize(6, 1));
  for (int x = 0; x < 6; ++x) map.SetCell(x, 0, 5);  // "通行可"
  map.m_nStartX = 0;
  map.m_nStartY = 0;
  map.PlaceEvent(World(1, 0, "a"), 2, 0);
  map.PlaceEvent(World(2, 1, "b"), 4, 0);
  cMapProgress progress;
  cWorldPlay walk;
  walk.Begin(map, nullptr, &progress);
  cPlayInput right;
  right.Set(kKeyRight, true);
  // A hundred frames of held right end at column 2, not 5, because the uncleared world there stops
  // the hero.
  for (int n = 0; n < 100; ++n) walk.Step(right);
  EXPECT_EQ(walk.Column(), 2) << "held on the world not yet cleared";
  ASSERT_TRUE(walk.WorldHere());
  EXPECT_EQ(walk.WorldHere()->m_strStage, "a");
  EXPECT_EQ(walk.ActivePage(*map.EventAt(4, 0)), nullptr) << "the second world has not appeared";
  // The clear goes into the progress shared with the walk before Cleared() is called; after that,
  // the hero passes column 2 and stops at world 2 on column 4.
  progress.m_cleared.insert(1);
  walk.Cleared();
  for (int n = 0; n < 100; ++n) walk.Step(right);
  EXPECT_EQ(walk.Column(), 4) << "past the cleared world, held on the one that appeared";
  EXPECT_NE(walk.ActivePage(*map.EventAt(4, 0)), nullptr);
  cPlayInput enter;
  enter.Set(kKeyEnter, true);
  // A frame with no keys comes first, so the Enter on the next frame follows a frame without it.
  walk.Step(cPlayInput{});
  const std::optional<cEnteredWorld> entered = walk.Step(enter);
  ASSERT_TRUE(entered);
  EXPECT_EQ(entered->m_strStage, "b");
  EXPECT_EQ(entered->m_nWorldNumber, 2);
}

TEST(PlayWholeGame, TheStockCarriesTheHerosValuesIntoTheNextStage) {
  model::cSystemData system;
  system.m_abStock[11] = 1;  // "残りHP"
  cPlayData data;
  data.m_pSystem = &system;
  cLegend legend = Legend();
  legend.m_charas['H'] = Hero();
  flow::cFlowCommand clear = Command(flow::kCmdStageClear);
  legend.m_charas['H'].m_listFlows.push_back(Flow(0, {Code("hp = 4"), clear}));
  stage::cStage first = StageOf({"H...", "####"}, legend);
  first.m_bSaveStock = 1;
  cGameState game;
  {
    cWorld world;
    std::string error;
    ASSERT_TRUE(world.Begin(first, data, game, error));
    // One frame runs the hero's flow, setting hp to 4 and clearing the stage, which saves the
    // stock because m_bSaveStock is set.
    world.Step(cPlayInput{});
    ASSERT_EQ(world.Result(), ePlayResult::Clear);
  }
  stage::cStage second = StageOf({"H...", "####"});
  for (const bool load : {false, true}) {
    second.m_bLoadStock = load ? 1 : 0;
    // The game is copied each turn, so both runs start from the same saved stock.
    cGameState carried = game;
    cWorld world;
    std::string error;
    ASSERT_TRUE(world.Begin(second, data, carried, error));
    // Without m_bLoadStock the hero keeps its own HP of 10; with it, the hero gets the 4 saved at
    // the clear.
    EXPECT_EQ(world.Charas()[0].HP(), load ? 4 : 10) << load;
  }
}

}  // namespace
}  // namespace mn::play::test
