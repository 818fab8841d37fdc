#include <gtest/gtest.h>

#include <filesystem>

#include "cli/tool_run.h"
#include "support/factory_project.h"
#include "support/test_folder.h"

namespace mn::test {
namespace {
namespace fs = std::filesystem;

const std::string kTool = MILNESTA_TOOL;

TEST(ToolCheck, ReportsRepairsWithoutWritingAndFailsOnErrors) {
  cTestFolder folder;
  ASSERT_TRUE(MakeFactoryProject(true));
  cRunResult run = RunProgram(kTool + " check .");
  EXPECT_EQ(run.m_nExitCode, 0) << run.m_strOut;
  EXPECT_EQ(run.m_strOut, "ok\n");

  WriteFile("data/System.dat", "\x01\x02\x03");
  run = RunProgram(kTool + " check .");
  EXPECT_EQ(run.m_nExitCode, 0) << run.m_strOut;
  EXPECT_NE(run.m_strOut.find("warning: data\\System.dat: byte offset 0"), std::string::npos) << run.m_strOut;
  EXPECT_EQ(ReadFile("data/System.dat"), "\x01\x02\x03");  // a check writes nothing

  // A torn stage file without a work copy is an error of the check.
  const std::string stage = ReadFile("data/stg4/Stage2.stg4_513");
  WriteFile("data/stg4/Stage2.stg4_513", stage.substr(0, stage.size() / 2));
  run = RunProgram(kTool + " check .");
  EXPECT_EQ(run.m_nExitCode, 1) << run.m_strOut;
  EXPECT_NE(run.m_strOut.find("error: data\\stg4\\Stage2.stg4_513: byte offset"), std::string::npos) << run.m_strOut;
  // With a whole work copy it is what opening the stage restores: a warning, and the
  // check reads the work copy in its place.
  WriteFile("data/work/Stage2.stg4_513", stage);
  run = RunProgram(kTool + " check .");
  EXPECT_EQ(run.m_nExitCode, 0) << run.m_strOut;
  EXPECT_NE(run.m_strOut.find("warning: data\\stg4\\Stage2.stg4_513: torn by an interrupted save; restored from "
                              "the work copy data\\work\\Stage2.stg4_513 when the editor opens it"),
            std::string::npos)
      << run.m_strOut;
  EXPECT_EQ(run.m_strOut.find("error:"), std::string::npos) << run.m_strOut;
  EXPECT_TRUE(fs::exists("data/work/Stage2.stg4_513"));  // a check writes nothing
  // A torn work copy cannot restore it: the error names the work copy.
  WriteFile("data/work/Stage2.stg4_513", stage.substr(0, 100));
  run = RunProgram(kTool + " check .");
  EXPECT_EQ(run.m_nExitCode, 1) << run.m_strOut;
  EXPECT_NE(run.m_strOut.find("error: data\\work\\Stage2.stg4_513"), std::string::npos) << run.m_strOut;
  fs::remove("data/work/Stage2.stg4_513");
  WriteFile("data/stg4/Stage2.stg4_513", stage);

  fs::remove("bmp/Item.bmp");
  run = RunProgram(kTool + " check .");
  EXPECT_EQ(run.m_nExitCode, 1) << run.m_strOut;
  EXPECT_NE(run.m_strOut.find("error: bmp\\Item.bmp が読み込めません！"), std::string::npos) << run.m_strOut;

  fs::remove_all("data");
  run = RunProgram(kTool + " check .");
  EXPECT_EQ(run.m_nExitCode, 1);
}

// A save killed in the middle leaves its temporary beside a whole stage file: the project
// is sound, and the temporary is named as what it is, not read as a stage.
TEST(ToolCheck, ATemporaryOfAnInterruptedSaveIsAWarningNotAStage) {
  cTestFolder folder;
  ASSERT_TRUE(MakeFactoryProject(true));
  const std::string stage = ReadFile("data/stg4/Stage2.stg4_513");
  WriteFile("data/stg4/Stage2.stg4_513.saving", stage.substr(0, 513));
  const cRunResult run = RunProgram(kTool + " check .");
  EXPECT_EQ(run.m_nExitCode, 0) << run.m_strOut;
  EXPECT_EQ(run.m_strOut,
            "warning: an interrupted save left data\\stg4\\Stage2.stg4_513.saving; the editor removes it when it "
            "starts\nok\n");
  EXPECT_TRUE(fs::exists("data/stg4/Stage2.stg4_513.saving"));  // a check writes nothing
}

}  // namespace
}  // namespace mn::test
