// The report of a test play, field by field, on a small stage of the test's own saved
// into the sample project: a hero whose flow sets a common and a stage variable, adds
// to the score and clears the stage (then waits, so the flow does not start again in
// the frame of the clear), and an enemy walking away.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/project.h"
#include "play/play_session.h"
#include "play_fixture.h"
#include "stage/stage_context.h"
#include "stage/stage_file.h"
#include "support/factory_project.h"
#include "support/test_folder.h"

namespace mn::play::test {
namespace {

constexpr int kSystemScore = 3, kOpSet = 0, kOpAdd = 1;

TEST(PlayReport, SaysHowThePlayEndedWhereEveryoneIsWhatRanAndTheVariables) {
  mn::test::cTestFolder folder;
  ASSERT_TRUE(mn::test::MakeFactoryProject(true));
  app::cProject project;
  ASSERT_TRUE(LoadProjectWithoutQuestions(project));

  cLegend legend = Legend();
  legend.m_charas['H'] = Hero();
  legend.m_charas['H'].m_nHP = 5;
  legend.m_charas['H'].m_listFlows.push_back(Flow(0, {SetVariable(0, 3, kOpSet, 7), SetVariable(1, 5, kOpSet, -2),
                                                      Status(2, kSystemScore, kOpAdd, 50), Wait(3),
                                                      Command(flow::kCmdStageClear), Wait(1)}));
  legend.m_charas['E'] = Enemy();
  legend.m_charas['E'].m_nHP = 2;
  legend.m_charas['E'].m_listFlows.push_back(Flow(0, {Line(kDirRight, 1, 10)}));
  stage::cStage stage = StageOf({"H.......E.......", "################"}, legend);
  std::string error;
  ASSERT_TRUE(stage::SaveStageFile(stage, ".\\data\\stg4\\Report.stg4_513",
                                   stage::StageContextOf(project.m_database, project.m_commonPalette, project.m_options),
                                   &error))
      << error;

  cPlaySession session;
  ASSERT_TRUE(session.Open({".\\data\\stg4\\Report.stg4_513"}, error)) << error;
  for (int n = 0; n < 600 && session.Ended() == ePlayEnd::None; ++n) session.Step(cPlayInput{});
  const nlohmann::json report = nlohmann::json::parse(session.ReportJson());

  EXPECT_EQ(report["result"], "clear");
  // Three tenths of waiting after the frame the flow started in.
  EXPECT_EQ(report["frames"], 19);
  EXPECT_EQ(report["score"], 50);
  EXPECT_EQ(report["hero"]["x"], 0);
  EXPECT_EQ(report["hero"]["y"], 0);
  EXPECT_EQ(report["hero"]["hp"], 5);
  ASSERT_EQ(report["characters"].size(), 2u);
  EXPECT_EQ(report["characters"][0],
            nlohmann::json({{"name", "hero"}, {"start_x", 0}, {"start_y", 0}, {"x", 0}, {"y", 0}, {"hp", 5}, {"alive", true}}));
  const nlohmann::json& enemy = report["characters"][1];
  EXPECT_EQ(enemy["name"], "enemy");
  EXPECT_EQ(enemy["start_x"], 8 * 32);
  EXPECT_EQ(enemy["start_y"], 0);
  EXPECT_EQ(enemy["x"], 8 * 32 + 19) << "a dot a frame to the right";
  EXPECT_EQ(enemy["y"], 0);
  EXPECT_EQ(enemy["hp"], 2);
  EXPECT_EQ(enemy["alive"], true);
  EXPECT_EQ(report["commands"]["ステータスの操作"], 3);
  EXPECT_EQ(report["commands"]["ウエイト"], 2) << "the wait after the clear started too";
  EXPECT_EQ(report["commands"]["ステージクリア"], 1);
  EXPECT_GE(report["commands"]["直線移動"].get<int>(), 3) << "one a tenth of a second";
  EXPECT_EQ(report["variables"], nlohmann::json({{"common", {{"3", 7}}}, {"stage", {{"5", -2}}}}));
}

}  // namespace
}  // namespace mn::play::test
