/*
 * Tests the tool's conversion and dump of the editor's settings file, and how the factory treats
 * that file. A version-150 file is built number by number, converted to version 513 and read back,
 * and every placement is clamped at zero. Truncated files and files of an unknown kind must fail
 * with a message, and --kind lets a file be read whatever its name. The last test checks that the
 * factory records the opened stage on the first run and leaves a saved settings file byte for byte
 * as it was on a later run.
 */
#include <gtest/gtest.h>

#include "app/edit_config.h"
#include "cli/tool_run.h"
#include "record/record_file.h"
#include "support/byte_layout.h"
#include "support/test_folder.h"

namespace mn::test {
namespace {

const std::string kTool = MILNESTA_TOOL;

// An EditConfig of version 150 with one placement left of the screen.
std::string EditConfig150() {
  cBytes file;
  file.I32(150).I32(13).I32(1).I32(0).I32(0).I32(0).I32(0).I32(1).I32(1).I32(1).I32(0).I32(0).I32(1).I32(15).I32(0);
  file.I32(4).Text("").Text("data\\stg4\\Default.stg4_***").Text("").Text("bmp\\convert");
  // Eleven placements: the first is at x -50 and the rest at 100000, all with y -7.
  for (int i = 0; i < 11; ++i) file.I32(6).I32(1).I32(i == 0 ? -50 : 100000).I32(-7).I32(640).I32(480).I32(1).I32(0);
  return file.Str();
}

TEST(ToolEditConfig, ConvertUpgradesVersion150) {
  cTestFolder folder;
  WriteFile("EditConfig.dat", EditConfig150());
  cRunResult run = RunProgram(kTool + " convert EditConfig.dat out/EditConfig.dat");
  // The output folder does not exist: the tool says so and fails.
  EXPECT_NE(run.m_nExitCode, 0);
  std::filesystem::create_directory("out");
  run = RunProgram(kTool + " convert EditConfig.dat out/EditConfig.dat");
  ASSERT_EQ(run.m_nExitCode, 0) << run.m_strOut;

  app::cEditConfig config;
  record::cOpenedFile file;
  ASSERT_TRUE(record::OpenNativeForRead("out/EditConfig.dat", file, nullptr));
  EXPECT_EQ(file.m_nVersion, 513);
  ASSERT_TRUE(record::ReadRecordBytes(config, file, nullptr));
  EXPECT_EQ(config.m_nToolBarHeight, 28);
  EXPECT_EQ(config.m_nStatusBarHeight, 20);
  EXPECT_EQ(config.m_nWidthDirection, 0);
  EXPECT_EQ(config.m_nHeightDirection, 0);
  // No screen in the tool: clamped below at 0 only.
  EXPECT_EQ(config.m_aPlacements[0].m_nX, 0);
  EXPECT_EQ(config.m_aPlacements[0].m_nY, 0);
  EXPECT_EQ(config.m_aPlacements[1].m_nX, 100000);

  run = RunProgram(kTool + " dump out/EditConfig.dat");
  ASSERT_EQ(run.m_nExitCode, 0) << run.m_strOut;
  EXPECT_NE(run.m_strOut.find("\"m_nToolBarHeight\": 28"), std::string::npos) << run.m_strOut;
  // The dump escapes backslashes in strings, so each one appears doubled.
  EXPECT_NE(run.m_strOut.find("\"m_strTemplateStage\": \"data\\\\stg4\\\\Default.stg4_***\""), std::string::npos);
}

TEST(ToolEditConfig, CorruptAndUnknownFilesFailWithAMessage) {
  cTestFolder folder;
  // Cutting the file to 200 bytes ends it inside its data, so reading fails and reports a byte
  // offset.
  std::string truncated = EditConfig150().substr(0, 200);
  WriteFile("EditConfig.dat", truncated);
  cRunResult run = RunProgram(kTool + " dump EditConfig.dat");
  EXPECT_NE(run.m_nExitCode, 0);
  EXPECT_NE(run.m_strOut.find("EditConfig.dat: byte offset"), std::string::npos) << run.m_strOut;

  WriteFile("mystery.bin", "1234");
  run = RunProgram(kTool + " dump mystery.bin");
  EXPECT_NE(run.m_nExitCode, 0);
  // A file name the tool does not recognise gives a message pointing at --kind, and with --kind
  // the same bytes under another name dump successfully.
  EXPECT_NE(run.m_strOut.find("--kind"), std::string::npos) << run.m_strOut;

  WriteFile("renamed.bin", EditConfig150());
  run = RunProgram(kTool + " dump renamed.bin --kind EditConfig");
  EXPECT_EQ(run.m_nExitCode, 0) << run.m_strOut;
}

TEST(ToolEditConfig, TheFactoryNamesTheSampleStageOnceAndKeepsTheUsersSettings) {
  cTestFolder folder;
  // Running the factory with --open-stage records that stage as the last stage in the settings.
  const std::string factory = std::string("\"") + MILNESTA_FACTORY + "\" . --open-stage ";
  ASSERT_EQ(RunProgram(factory + "'.\\data\\stg4\\Stage1.stg4_513'").m_nExitCode, 0);
  app::cEditConfig config;
  ASSERT_TRUE(record::LoadRecord(config, app::kEditConfigPath));
  EXPECT_EQ(config.m_strLastStage, ".\\data\\stg4\\Stage1.stg4_513");
  // A later run finds the settings and leaves them as the user left them.
  config.m_strLastStage = ".\\data\\stg4\\Mine.stg4_513";
  config.m_nWidthDirection = 2;
  ASSERT_TRUE(record::SaveRecord(config, app::kEditConfigPath));
  // The file's bytes are kept so the second run can be shown to change nothing.
  const std::string before = ReadFile("e_data/EditConfig.dat");
  ASSERT_EQ(RunProgram(factory + "'.\\data\\stg4\\Stage1.stg4_513'").m_nExitCode, 0);
  EXPECT_EQ(ReadFile("e_data/EditConfig.dat"), before);
}

}  // namespace
}  // namespace mn::test
