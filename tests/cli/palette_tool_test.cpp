/*
 * Drives the tool's convert and dump commands on the factory palette, the options and a stage
 * palette file, and compares what the tool writes with what the in-process loaders and the
 * editor's start-up produce. Each test makes a project in a fresh test folder and runs the built
 * tool through RunProgram. It then reads the results back with the model and record code to
 * compare bytes or fields.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/project.h"
#include "cli/tool_run.h"
#include "flow/flow.h"
#include "model/palette/palette_files.h"
#include "model/palette/palette_inheritance.h"
#include "model/palette/project_context.h"
#include "support/byte_layout.h"
#include "support/factory_project.h"
#include "support/stray_options.h"
#include "support/test_folder.h"
#include "text/cp932.h"

namespace mn::test {
namespace {

// Built program paths come from compile definitions; each command line is formed by appending
// arguments after a space.
const std::string kTool = MILNESTA_TOOL;
const std::string kFactory = MILNESTA_FACTORY;

TEST(ToolPalette, FactoryPaletteAndOptionsConvertUnchangedAndReadBackClean) {
  cTestFolder folder;
  // The factory runs into the test folder itself, so default/ and data/ below are relative to the
  // working folder.
  cRunResult run = RunProgram(kFactory + " .");
  ASSERT_EQ(run.m_nExitCode, 0) << run.m_strOut;
  for (const char* file : {"default/CommonPalette.cplt4", "default/PrjOption.dat"}) {
    run = RunProgram(kTool + " convert " + file + " out.bin --project .");
    ASSERT_EQ(run.m_nExitCode, 0) << run.m_strOut;
    EXPECT_EQ(ReadFile("out.bin"), ReadFile(file)) << file;  // already as the editor writes it
  }
  EXPECT_FALSE(std::filesystem::exists("data/CommonPalette.cplt4"));  // the tool writes nothing back

  model::cProjectContext project;
  record::cLoadWarnings warnings;
  // The result is not checked here; the field checks that follow fail instead if loading fell
  // short.
  model::LoadProjectContextReadOnly(project, warnings);
  const model::cCommonPalette& palette = project.m_common;
  EXPECT_EQ(palette.m_listCharas.At(1).m_nControl, 0);  // the hero
  EXPECT_EQ(palette.m_listCharas.At(1).m_listFlows.size(), 4u);  // left, right, jump, shoot
  EXPECT_EQ(palette.m_listItems.At(1).m_strName, text::Cp932("コイン"));
  // Validating again changes nothing: every reference already lies inside its table.
  model::cCommonPalette again = palette;
  // PrepareCommonPalette works on a copy, so a holds the bytes as loaded and b the bytes after
  // preparing.
  model::PrepareCommonPalette(again, project.m_options, project.Context(nullptr));
  std::string a, b, error;
  ASSERT_TRUE(record::RecordFileBytes(palette, a, &error));
  ASSERT_TRUE(record::RecordFileBytes(again, b, &error));
  EXPECT_EQ(a, b);
  // Every character's anime set lies inside the database table, and every flow has at least one
  // command.
  for (const model::cEdChara& chara : palette.m_listCharas) {
    EXPECT_LT(chara.m_nAnimeSet, project.m_database.m_listAnimeSet.Count());
    for (const flow::cFlow& flow : chara.m_listFlows) EXPECT_FALSE(flow.m_listCommands.empty());
  }

  // A stage palette file: copied from the factory palette, dumped in the project context.
  model::cStagePalette stage;
  stage.m_listBlocks = palette.m_listBlocks;
  stage.m_listCharas = palette.m_listCharas;
  stage.m_listItems = palette.m_listItems;
  // Block 2 is made to take data from common block 1, so dump must show the inherited value rather
  // than the copied one.
  stage.m_listBlocks.At(2).m_nInheritPalette = model::kPaletteCommon;
  stage.m_listBlocks.At(2).m_nInheritData = 1;
  stage.m_listBlocks.At(2).m_bbInherit.At(0) = 1;  // the name of common block 1
  std::filesystem::create_directories("data/plt4");
  // The path is stored in backslash form; create_directories above makes data/plt4 for it.
  ASSERT_TRUE(model::SaveStagePaletteFile(stage, "data\\plt4\\s.plt4", &error)) << error;
  run = RunProgram(kTool + " dump data/plt4/s.plt4 --project .");
  ASSERT_EQ(run.m_nExitCode, 0) << run.m_strOut;
  EXPECT_NE(run.m_strOut.find("\"m_listItems\""), std::string::npos);
  EXPECT_EQ(run.m_strOut.find("\"m_strName\": \"土\""), std::string::npos);  // now "草地"

  // A file of three 32-bit values and nothing more: dump must fail and name the file with a byte
  // offset.
  WriteFile("bad.plt4", cBytes().I32(513).I32(2).I32(99).Str());
  run = RunProgram(kTool + " dump bad.plt4 --project .");
  EXPECT_NE(run.m_nExitCode, 0);
  EXPECT_NE(run.m_strOut.find("bad.plt4: byte offset"), std::string::npos) << run.m_strOut;
}

// Start-up's error boxes fail the test; nothing is asked.
class cFailingUi : public app::cStartupUi {
 public:
  // Answers no to every question, so start-up never takes a branch that needs a yes.
  bool AskYesNo(const std::string&, const std::string&) override { return false; }
  void ShowError(const std::string& text) override { ADD_FAILURE() << text; }
};

TEST(ToolPalette, ConvertNormalisesTheOptionsDefaultEntriesAsStartUpDoes) {
  cTestFolder folder;
  ASSERT_TRUE(MakeFactoryProject(true));
  // The asserts below check that the database tables are shorter than the kStray values, so the
  // stray default entries really lie outside them and normalising has work to do.
  WriteFile("data/PrjOption.dat", StrayOptionsFileBytes());
  {
    model::cProjectContext project;
    record::cLoadWarnings warnings;
    model::LoadProjectContextReadOnly(project, warnings);
    ASSERT_LT(project.m_database.m_listAnimeSet.Count(), kStrayRow);
    ASSERT_LT(project.m_database.m_listSound.Count(), kStraySound);
    ASSERT_LT(project.m_database.m_listAnime.Count(), kStrayAnime);
  }
  const cRunResult run = RunProgram(kTool + " convert data/PrjOption.dat out.dat --project .");
  ASSERT_EQ(run.m_nExitCode, 0) << run.m_strOut;
  model::cProjectOption converted;
  std::string error;
  ASSERT_TRUE(record::ReadRecordFile(converted, "out.dat", &error)) << error;
  // Checks the converted options' default entries, labelled converted in any failure.
  ExpectNormalisedDefaults(converted, "converted");

  // The editor's start-up reads the same options, byte for byte.
  app::cProject started;
  // Start-up runs with read-only warnings; the last check confirms that the options file on disk
  // is unchanged.
  started.m_warnings.SetReadOnly(true);
  cFailingUi ui;
  ASSERT_TRUE(app::LoadProject(started, ui));
  std::string startup;
  ASSERT_TRUE(record::RecordFileBytes(started.m_options, startup, &error)) << error;
  // Byte equality ties the tool's convert to the same normalising that the editor's start-up
  // applies.
  EXPECT_EQ(ReadFile("out.dat"), startup);
  EXPECT_EQ(ReadFile("data/PrjOption.dat"), StrayOptionsFileBytes());  // neither wrote it back
}

}  // namespace
}  // namespace mn::test
