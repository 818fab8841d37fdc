// The real player on the sample project, headless: what it reports for one stage and
// for the whole game, entered from the world map by a key script.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "stage/stage_file.h"
#include "support/factory_project.h"
#include "support/test_folder.h"

namespace mn::play {
namespace {
namespace fs = std::filesystem;

// Runs the project's Game.exe with the environment and argument given; the report.
nlohmann::json RunPlayer(const std::string& environment, const std::string& argument) {
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY MILNESTA_PLAY_REPORT=report.json " + environment +
                              " ./Game.exe " + argument + " > player.log 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << test::ReadFile("player.log");
  return nlohmann::json::parse(test::ReadFile("report.json"), nullptr, false);
}

TEST(Player, PlaysOneStageForTheSecondsAskedAndReportsIt) {
  test::cTestFolder folder;
  ASSERT_TRUE(test::MakeFactoryProject(true));
  test::WriteFile("keys.txt", "0 right down\n");
  const nlohmann::json report =
      RunPlayer("MILNESTA_PLAY_SECONDS=1 MILNESTA_PLAY_INPUT=keys.txt", "'.\\data\\stg4\\Stage1.stg4_513'");
  ASSERT_TRUE(report.is_object());
  EXPECT_EQ(report["arguments"], nlohmann::json::array({".\\data\\stg4\\Stage1.stg4_513"}));
  EXPECT_TRUE(fs::equivalent(report["working_folder"].get<std::string>(), folder.Path()));
  EXPECT_EQ(report["mode"], "stage");
  stage::cStage stage;
  ASSERT_TRUE(stage::LoadStageFile(stage, ".\\data\\stg4\\Stage1.stg4_513", stage::cStageContext{}));
  EXPECT_EQ(report["stage"]["width"], stage.m_nWidth);
  EXPECT_EQ(report["stage"]["height"], stage.m_nHeight);
  EXPECT_EQ(report["hero_start"], nlohmann::json({{"column", 2}, {"row", 10}}));
  EXPECT_EQ(report["frames"], 60);
  EXPECT_EQ(report["ended"], "seconds");
  // A second of walking right on the village's flat ground.
  EXPECT_EQ(report["hero"]["x"], 2 * 32 + 60 * 3);
  EXPECT_EQ(report["hero"]["y"], 10 * 32);
}

TEST(Player, TheWholeGameStartsAtTheTitleThenEntersTheWorldUnderTheHero) {
  test::cTestFolder folder;
  ASSERT_TRUE(test::MakeFactoryProject(true));
  // "はじめから" on the title, two cells right along the road to the village, then enter.
  test::WriteFile("keys.txt", "0 enter down\n1 enter up\n0 right down\n12 right up\n20 enter down\n");
  const nlohmann::json report = RunPlayer("MILNESTA_PLAY_SECONDS=1 MILNESTA_PLAY_INPUT=keys.txt", "");
  ASSERT_TRUE(report.is_object());
  EXPECT_TRUE(report["arguments"].empty());
  EXPECT_EQ(report["mode"], "world");
  EXPECT_EQ(report["world"], nlohmann::json({{"column", 4}, {"row", 7}}));
  EXPECT_EQ(report["stage"]["path"], "data\\stg4\\Stage1.stg4_513");
  EXPECT_EQ(report["screens"], nlohmann::json::array({"title", "world", "stage"}));
  EXPECT_EQ(report["ended"], "seconds");
}

TEST(Player, EscapeEndsThePlayAndABrokenArgumentFailsWithItsReason) {
  test::cTestFolder folder;
  ASSERT_TRUE(test::MakeFactoryProject(true));
  test::WriteFile("keys.txt", "3 escape down\n");
  nlohmann::json report = RunPlayer("MILNESTA_PLAY_SECONDS=5 MILNESTA_PLAY_INPUT=keys.txt", "'.\\data\\stg4\\Stage2.stg4_513'");
  EXPECT_EQ(report["ended"], "quit");
  EXPECT_EQ(report["result"], "quit");
  EXPECT_EQ(report["frames"], 4);

  const std::string command =
      "env -u DISPLAY MILNESTA_PLAY_REPORT=report.json ./Game.exe '.\\data\\stg4\\Missing.stg4_513' > player.log 2>&1";
  EXPECT_NE(std::system(command.c_str()), 0);
  report = nlohmann::json::parse(test::ReadFile("report.json"), nullptr, false);
  EXPECT_EQ(report["ended"], "failed");
  EXPECT_FALSE(report["error"].get<std::string>().empty());
}

}  // namespace
}  // namespace mn::play
