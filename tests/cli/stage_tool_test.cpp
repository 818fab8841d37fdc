// The tool on stage files: convert applies the project's common palette to placed
// entries, dump shows the layers, and a damaged stage is refused.
#include <gtest/gtest.h>

#include "cli/tool_run.h"
#include "record/record_file.h"
#include "stage/stage_file.h"
#include "support/factory_project.h"
#include "support/test_folder.h"

namespace mn::test {
namespace {

const std::string kTool = MILNESTA_TOOL;

// A common palette whose block 1 has graphic 7.
void WriteCommonPalette(const std::string& path) {
  model::cEntryList<model::cEdBlock> blocks(2);
  blocks[1].m_nGraphicNo = 7;
  model::cEntryList<model::cEdChara> charas(2);
  model::cEntryList<model::cEdItem> items(2);
  record::cByteWriter out;
  out.Int32(513);
  out.Int32(0);
  out.Int32(0);
  record::WriteList(blocks, out);
  record::WriteList(charas, out);
  record::WriteList(items, out);
  WriteFile(path, out.Bytes());
}

// A stage whose block at (2, 1) takes its graphic from common block 1.
void WriteStage(const std::string& path) {
  stage::cStage stage;
  model::cEdBlock block;
  block.m_nGraphicNo = 3;
  block.m_nInheritPalette = 1;
  block.m_nInheritData = 1;
  block.m_bbInherit[2] = 1;
  stage.m_layerBlocks.SetCopy(stage.CellIndex(2, 1), block);
  record::cByteWriter out;
  out.Int32(513);
  stage.Write(out);
  WriteFile(path, out.Bytes());
}

TEST(ToolStage, ConvertAndDumpInTheProject) {
  cTestFolder folder;
  WriteCommonPalette("project/data/CommonPalette.cplt4");
  WriteStage("a.stg4_513");
  cRunResult run = RunProgram(kTool + " convert a.stg4_513 b.stg4_513 --project project");
  ASSERT_EQ(run.m_nExitCode, 0) << run.m_strOut;
  stage::cStage back;
  record::cOpenedFile file;
  ASSERT_TRUE(record::OpenNativeForRead("b.stg4_513", file, nullptr));
  ASSERT_TRUE(record::ReadRecordBytes(back, file, nullptr));
  EXPECT_EQ(back.Block(back.CellIndex(2, 1)).m_nGraphicNo, 7);

  run = RunProgram(kTool + " dump a.stg4_513 --project project");
  ASSERT_EQ(run.m_nExitCode, 0) << run.m_strOut;
  EXPECT_NE(run.m_strOut.find("\"m_layerBlocks\""), std::string::npos);
  EXPECT_NE(run.m_strOut.find("\"index\": 34"), std::string::npos);

  // A damaged stage is refused with the file and the byte offset.
  std::string torn = ReadFile("a.stg4_513");
  WriteFile("c.stg4_513", torn.substr(0, torn.size() - 2));
  run = RunProgram(kTool + " dump c.stg4_513 --project project");
  EXPECT_NE(run.m_nExitCode, 0);
  EXPECT_NE(run.m_strOut.find("byte offset"), std::string::npos) << run.m_strOut;
}

// The tool answers the same from any folder: the project of a stage is the folder
// above it that holds data\, never the folder the tool runs in. Without a project it
// says so and shows the references as stored, normalising nothing against nothing.
TEST(ToolStage, DumpFindsTheProjectFromTheFilesOwnPath) {
  cTestFolder folder;
  std::filesystem::create_directories("project");
  std::filesystem::current_path("project");
  ASSERT_TRUE(MakeFactoryProject(true));
  std::filesystem::current_path("..");
  stage::cStage stage;
  stage.m_nBgm = 2;  // a row the factory's music table has
  model::cEdBlock block;
  block.m_nGraphicNo = 3;
  block.m_nInheritPalette = 1;
  block.m_nInheritData = 1;
  block.m_bbInherit[2] = 1;
  stage.m_layerBlocks.SetCopy(stage.CellIndex(2, 1), block);
  record::cByteWriter out;
  out.Int32(513);
  stage.Write(out);
  WriteFile("project/data/stg4/x.stg4_513", out.Bytes());
  WriteFile("loose/x.stg4_513", out.Bytes());

  const cRunResult inProject = RunProgram("cd project && " + kTool + " dump data/stg4/x.stg4_513");
  ASSERT_EQ(inProject.m_nExitCode, 0) << inProject.m_strOut;
  EXPECT_NE(inProject.m_strOut.find("\"m_nBgm\": 2"), std::string::npos) << inProject.m_strOut;
  const cRunResult outside = RunProgram(kTool + " dump project/data/stg4/x.stg4_513");
  EXPECT_EQ(outside.m_nExitCode, 0);
  EXPECT_EQ(outside.m_strOut, inProject.m_strOut);
  const cRunResult named = RunProgram(kTool + " dump loose/x.stg4_513 --project project");
  EXPECT_EQ(named.m_strOut, inProject.m_strOut);

  const cRunResult loose = RunProgram("{ " + kTool + " dump loose/x.stg4_513 2>err.txt; }");
  EXPECT_EQ(loose.m_nExitCode, 0);
  EXPECT_NE(ReadFile("err.txt").find("no project folder holds"), std::string::npos) << ReadFile("err.txt");
  EXPECT_NE(loose.m_strOut.find("\"m_nBgm\": 2"), std::string::npos) << loose.m_strOut;
  EXPECT_NE(loose.m_strOut.find("\"m_nInheritPalette\": 1"), std::string::npos);
}

}  // namespace
}  // namespace mn::test

namespace mn::test {
namespace {

// The factory stages load in the factory project, have their hero, and a convert
// writes them back byte for byte (they are saved as the editor saves).
TEST(ToolStage, FactoryStagesAreWholeAndStable) {
  cTestFolder folder;
  ASSERT_TRUE(MakeFactoryProject(false));
  for (const char* name : {"Default", "Stage1", "Stage2", "Stage3", "Stage4"}) {
    const std::string path = std::string("default/stg4/") + name + ".stg4_513";
    cRunResult run = RunProgram(kTool + " convert " + path + " out.stg4_513 --project .");
    ASSERT_EQ(run.m_nExitCode, 0) << name << ": " << run.m_strOut;
    EXPECT_EQ(ReadFile("out.stg4_513"), ReadFile(path)) << name;
    stage::cStage stage;
    record::cOpenedFile file;
    ASSERT_TRUE(record::OpenNativeForRead(path, file, nullptr));
    ASSERT_TRUE(record::ReadRecordBytes(stage, file, nullptr));
    EXPECT_TRUE(stage.HasHero()) << name;
    EXPECT_GT(stage.m_layerItems.CountSet(), 0) << name;
  }
}

}  // namespace
}  // namespace mn::test
