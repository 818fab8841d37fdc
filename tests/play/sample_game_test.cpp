// The factory's sample game played by its rules, in process: the first stage cleared at
// its goal by a run that jumps and shoots, the hero dying on the way by another, and the
// whole game entering a world from the map and coming back to it with the next world
// open. The report says what ran.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/project.h"
#include "model/system/system_data.h"
#include "play/key_script.h"
#include "play/play_session.h"
#include "play_fixture.h"
#include "stage/stage_context.h"
#include "stage/stage_file.h"
#include "support/factory_project.h"
#include "support/test_folder.h"

namespace mn::play {
namespace {

// Holds right from the start, presses Z for 14 frames every 30 until lastJump, and X
// every 15 frames when shooting.
std::string Keys(int lastJump, bool shoot, long long from = 0) {
  std::string keys = std::to_string(from) + " right down\n";
  for (long long f = 10; f < lastJump; f += 30)
    keys += std::to_string(from + f) + " z down\n" + std::to_string(from + f + 14) + " z up\n";
  if (shoot)
    for (long long f = 5; f < 2400; f += 15) keys += std::to_string(from + f) + " x down\n" + std::to_string(from + f + 2) + " x up\n";
  return keys;
}

// The whole game begins at the title: "はじめから" is decided by Enter at once.
constexpr const char* kPastTitle = "0 enter down\n1 enter up\n";

nlohmann::json Play(const std::vector<std::string>& args, const std::string& keys, long long frames) {
  cPlaySession session;
  std::string error;
  EXPECT_TRUE(session.Open(args, error)) << error;
  cKeyScript script;
  EXPECT_TRUE(script.Parse(keys, error)) << error;
  cPlayInput input;
  for (long long n = 0; n < frames && session.Ended() == ePlayEnd::None; ++n) {
    script.Apply(n, input);
    session.Step(input);
  }
  return nlohmann::json::parse(session.ReportJson());
}

class SampleGame : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(mn::test::MakeFactoryProject(true)); }
  mn::test::cTestFolder m_folder;
};

TEST_F(SampleGame, TheFirstStageClearsAtItsGoal) {
  const nlohmann::json report = Play({".\\data\\stg4\\Stage1.stg4_513"}, Keys(2400, true), 2400);
  EXPECT_EQ(report["result"], "clear");
  EXPECT_GT(report["score"].get<int>(), 0) << "shots defeated enemies";
  for (const char* command : {"直線移動", "ジャンプ", "ショット", "向き変更", "ウエイト", "ステージクリア"})
    EXPECT_GT(report["commands"].value(command, 0), 0) << command;
  int defeated = 0, moved = 0;
  for (const auto& c : report["characters"]) {
    defeated += c["alive"].get<bool>() ? 0 : 1;
    if (c["name"] == "歩く敵" && c["x"] != c["start_x"]) ++moved;
  }
  EXPECT_GT(defeated, 0);
  EXPECT_GT(moved, 0) << "walkers walk by their flows";
  EXPECT_GT(report["items_collected"].get<int>(), 0) << "coins on the way";
  EXPECT_EQ(report["characters"][0]["name"], "主人公");
}

TEST_F(SampleGame, TheHeroTakesDamageAndDies) {
  const nlohmann::json report = Play({".\\data\\stg4\\Stage1.stg4_513"}, Keys(450, false), 2400);
  EXPECT_EQ(report["result"], "dead");
  EXPECT_EQ(report["hero"]["hp"], 0);
  EXPECT_GT(report["commands"].value("ショット", 0), 0) << "the thrower threw";
}

TEST_F(SampleGame, AClearedWorldOpensTheNextOnTheMap) {
  // Two cells right to the village, enter it, play it through; back on the map with the
  // right arrow still held, the cleared village lets the hero walk on past it.
  const std::string keys = std::string(kPastTitle) + "0 right down\n12 right up\n20 enter down\n21 enter up\n" +
                           Keys(2400, true, 30) + "800 right up\n";
  const nlohmann::json report = Play({}, keys, 1200);
  EXPECT_EQ(report["mode"], "world");
  EXPECT_TRUE(report["stage"].is_null()) << "back on the map";
  EXPECT_EQ(report["world"]["row"], 7);
  EXPECT_GT(report["world"]["column"].get<int>(), 4);
  EXPECT_GT(report["score"].get<int>(), 0);
  EXPECT_GT(report["commands"].value("ステージクリア", 0), 0);
  EXPECT_EQ(report["screens"], nlohmann::json::array({"title", "world", "stage", "world"}));
  EXPECT_EQ(report["worlds_open"], nlohmann::json::array({1, 2})) << "the second world appeared";
}

TEST_F(SampleGame, TheSecondWorldStaysHiddenUntilTheFirstIsCleared) {
  const nlohmann::json onTitle = Play({}, "", 5);
  EXPECT_EQ(onTitle["screens"], nlohmann::json::array({"title"}));
  const nlohmann::json report = Play({}, kPastTitle, 30);
  EXPECT_EQ(report["screens"], nlohmann::json::array({"title", "world"}));
  EXPECT_EQ(report["worlds_open"], nlohmann::json::array({1}));
}

TEST_F(SampleGame, EachDeathTakesALifeUntilTheGameIsOver) {
  // Two lives; a death starts the stage again instead of going back to the map. The
  // first stage gets a time limit of two seconds, so each try ends in a death.
  app::cProject project;
  ASSERT_TRUE(test::LoadProjectWithoutQuestions(project));
  const stage::cStageContext context =
      stage::StageContextOf(project.m_database, project.m_commonPalette, project.m_options);
  const std::string path = ".\\data\\stg4\\Stage1.stg4_513";
  stage::cStage stage;
  std::string error;
  ASSERT_TRUE(stage::LoadStageFile(stage, path, context, &error)) << error;
  stage.m_bTimeLimit = 1;
  stage.m_nTimeLimit = 2;
  ASSERT_TRUE(stage::SaveStageFile(stage, path, context, &error)) << error;
  model::cSystemData& system = project.m_system;
  system.m_anLives.at(0) = 2;
  system.m_anInfiniteLives.at(0) = 0;
  system.m_bMapOnDeath = 0;
  ASSERT_TRUE(model::SaveSystemData(system, error)) << error;

  // Two cells right to the village and in; then the hero waits for the time to run out.
  const std::string keys = std::string(kPastTitle) + "0 right down\n12 right up\n20 enter down\n21 enter up\n";
  nlohmann::json report = Play({}, keys, 200);
  EXPECT_EQ(report["lives"], 1) << "one death";
  EXPECT_FALSE(report["stage"].is_null()) << "the stage again, not the map";
  EXPECT_EQ(report["ended"], "running");
  report = Play({}, keys, 600);
  EXPECT_EQ(report["result"], "game-over");
  EXPECT_EQ(report["screens"], nlohmann::json::array({"title", "world", "stage", "stage", "game-over"}));
  EXPECT_EQ(report["lives"], 0);
  EXPECT_LT(report["frames"].get<int>(), 400);
}

}  // namespace
}  // namespace mn::play
