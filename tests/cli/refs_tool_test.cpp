/*
 * Runs the tool's refs and check commands on a small project written by cRefProject, which holds
 * two broken links and several uses of known targets. refs prints one line per broken link and
 * exits 1. With --to it lists each use of one target and exits 0. check reports the same broken
 * links as warnings.
 */
#include <gtest/gtest.h>

#include "cli/tool_run.h"
#include "support/ref_project.h"
#include "support/test_folder.h"
#include "worldmap/world_map_file.h"

namespace mn::test {
namespace {

const std::string kTool = MILNESTA_TOOL;

// Each test gets a fresh folder and writes the project into it before running anything.
struct ToolRefs : ::testing::Test {
  cTestFolder m_folder;
  cRefProject m_project;
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(m_project.Write(error)) << error;
  }
};

TEST_F(ToolRefs, PrintsTheBrokenLinksAndFails) {
  const cRunResult run = RunProgram(kTool + " refs .");
  // The output is compared whole, so both the order and the wording of the lines matter.
  EXPECT_EQ(run.m_nExitCode, 1) << run.m_strOut;
  EXPECT_EQ(run.m_strOut,
            "データベース › BGM 001 › ファイル: ファイル bgm\\missing.mid — ファイルがありません\n"
            "ワールドマップ (4,2) 森 › ページ 1 › 開始ステージ: ステージファイル .\\data\\stg4\\Missing.stg4_513 — "
            "ステージファイルがありません\n");

  // Mended, the project has none.
  WriteFile("bgm/missing.mid", "MThd");
  // Writing bgm/missing.mid mends one link; removing the first world-map event and saving the map
  // removes the other.
  m_project.m_worldMap.m_aEvents.erase(m_project.m_worldMap.m_aEvents.begin());
  std::string error;
  ASSERT_TRUE(worldmap::SaveWorldMap(m_project.m_worldMap, &error)) << error;
  const cRunResult clean = RunProgram(kTool + " refs .");
  EXPECT_EQ(clean.m_nExitCode, 0) << clean.m_strOut;
  EXPECT_EQ(clean.m_strOut, "");
}

TEST_F(ToolRefs, ListsExactlyTheUsesOfOneTarget) {
  struct cCase {
    const char* m_szArgs;
    const char* m_szOut;
  };
  // An empty expected string needs the run to print nothing and still exit 0.
  const cCase cases[] = {
      {"--to Sound 3",
       "StageA (12,5) 歩く敵 › フロー 2 › 効果音の再生 › 効果音\n"
       "StageB [ステージ]アイテムパレット 001 鈴 › 効果 › 効果音の再生 › 効果音\n"},
      {"--to sound.dat 2", ""},
      {"--to stage data/stg4/StageA.stg4_513", "ワールドマップ (6,2) 村 › ページ 1 › 開始ステージ\n"},
      {"--to file wave/step.wav", "データベース › 効果音 003 足音 › ファイル\n"},
  };
  for (const cCase& c : cases) {
    const cRunResult run = RunProgram(kTool + " refs . " + c.m_szArgs);
    EXPECT_EQ(run.m_nExitCode, 0) << c.m_szArgs << "\n" << run.m_strOut;
    EXPECT_EQ(run.m_strOut, c.m_szOut) << c.m_szArgs;
  }
  // An unknown kind or a non-numeric index is a usage error with exit 2.
  EXPECT_EQ(RunProgram(kTool + " refs . --to Sounds 3").m_nExitCode, 2);
  EXPECT_EQ(RunProgram(kTool + " refs . --to Sound three").m_nExitCode, 2);
}

TEST_F(ToolRefs, CheckWarnsOfTheBrokenLinks) {
  const cRunResult run = RunProgram(kTool + " check .");
  EXPECT_EQ(run.m_nExitCode, 1) << run.m_strOut;  // the fixture has no editor images
  EXPECT_NE(run.m_strOut.find("warning: データベース › BGM 001 › ファイル: ファイル bgm\\missing.mid — ファイルがありません\n"),
            std::string::npos)
      << run.m_strOut;
  EXPECT_NE(run.m_strOut.find("warning: ワールドマップ (4,2) 森 › ページ 1 › 開始ステージ"), std::string::npos)
      << run.m_strOut;
}

}  // namespace
}  // namespace mn::test
