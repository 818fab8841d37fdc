// The new-stage command with each palette choice and its missing files, and reading a
// stage palette file into the open stage.
#include "stage/new_stage.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "document_fixture.h"
#include "model/palette/palette_files.h"
#include "stage/stage_file.h"
#include "support/test_folder.h"

namespace mn::stage {
namespace {
namespace fs = std::filesystem;

struct cFixture : test::cDocumentFixture {
  // Templates x.stg4_200 and x.stg4_513 (3 blocks each), a common palette of 5 blocks
  // and a stage palette file of 4 blocks.
  cFixture() {
    // The common palette grows to five blocks; each added entry is a copy of entry 1.
    m_common.m_listBlocks.resize(5, m_common.m_listBlocks[1]);
    for (const char* name : {"x.stg4_200", "x.stg4_513"}) {
      cStage stage;
      stage.m_strName = name;
      stage.m_palette.m_listBlocks.resize(3, m_options.m_entryDefBlock);
      // Two templates are written that differ only in the numeric suffix. The command is expected
      // to pick the 513 one.
      EXPECT_TRUE(SaveStageFile(stage, std::string("data\\stg4\\") + name, m_records.Context()));
    }
    model::cStagePalette palette;
    palette.EnsureTwoEntries(m_options);
    palette.m_listBlocks.resize(4, m_options.m_entryDefBlock);
    EXPECT_TRUE(model::SaveStagePaletteFile(palette, "data\\plt4\\p.plt4", nullptr));
    m_stage.m_strName = "live";
    // The live stage gets a path and is marked modified. This lets the failure cases check that
    // name, path and modified flag all survive.
    m_doc.StageLoaded(".\\data\\stg4\\live.stg4_513");
    m_doc.MarkStageModified();
  }
};

// It answers every question yes, so the question about the modified live stage never stops the
// command.
const cYesNo kYes = [](const std::string&, const std::string&) { return true; };

// The template pattern ends in ***, and each choice must resolve to x.stg4_513. The block counts
// trace where the palette came from: 3 from the template itself, 2 for an empty palette, 5 from
// the common palette and 4 from p.plt4. A new stage is open, unmodified and has no path yet, so a
// later save has to ask for one.
TEST(NewStage, EachPaletteChoiceOnTheNewestTemplate) {
  const struct {
    int m_nChoice;
    int m_nBlocks;
  } cases[] = {{kNewPaletteTemplate, 3}, {kNewPaletteEmpty, 2}, {kNewPaletteCommon, 5}, {kNewPaletteFile, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(kNewStagePaletteChoices[c.m_nChoice]);
    // A fresh fixture for each case keeps one choice's palette from leaking into the next.
    cFixture f;
    cNewStageChoices choices;
    choices.m_strTemplate = "data\\stg4\\x.stg4_***";
    choices.m_nPalette = c.m_nChoice;
    choices.m_strPaletteFile = "data\\plt4\\p.plt4";
    const cNewStageResult result = NewStage(f.m_doc, f.m_records, choices, kYes);
    ASSERT_EQ(result.m_eOutcome, eNewStage::Created);
    EXPECT_EQ(f.m_stage.m_strName, "x.stg4_513");
    EXPECT_EQ(f.m_stage.m_palette.m_listBlocks.Count(), c.m_nBlocks);
    EXPECT_TRUE(f.m_doc.m_bStageOpen);
    EXPECT_FALSE(f.m_doc.m_bStageModified);
    EXPECT_TRUE(f.m_doc.m_strStagePath.empty());
  }
}

// The first two cases point at files that do not exist and expect one message each. The third
// declines the question about the modified live stage and expects StayInDialog with no message. In
// all three, the live stage keeps its name, its modified flag and its path.
TEST(NewStage, MissingFilesAndDeclinedQuestionChangeNothing) {
  const struct {
    const char* m_szTemplate;
    int m_nChoice;
    bool m_bAnswer;
    eNewStage m_eOutcome;
    const char* m_szMessage;
  } cases[] = {
      {"data\\stg4\\none.stg4_***", kNewPaletteEmpty, true, eNewStage::Failed,
       "ステージファイル data\\stg4\\none.stg4_*** が見つかりません！"},
      {"data\\stg4\\x.stg4_***", kNewPaletteFile, true, eNewStage::Failed,
       "ステージパレットファイル data\\plt4\\none.plt4 が見つかりません！"},
      {"data\\stg4\\x.stg4_***", kNewPaletteEmpty, false, eNewStage::StayInDialog, nullptr},
  };
  for (const auto& c : cases) {
    cFixture f;
    // The fields are, in order, the template pattern, the palette choice and a palette file that
    // does not exist.
    cNewStageChoices choices{c.m_szTemplate, c.m_nChoice, "data\\plt4\\none.plt4"};
    const cNewStageResult result =
        NewStage(f.m_doc, f.m_records, choices, [&](const std::string&, const std::string&) { return c.m_bAnswer; });
    EXPECT_EQ(result.m_eOutcome, c.m_eOutcome);
    if (c.m_szMessage) {
      ASSERT_EQ(result.m_result.m_messages.size(), 1u);
      EXPECT_EQ(result.m_result.m_messages[0].m_strText, c.m_szMessage);
    }
    EXPECT_EQ(f.m_stage.m_strName, "live");
    EXPECT_TRUE(f.m_doc.m_bStageModified);
    EXPECT_EQ(f.m_doc.m_strStagePath, ".\\data\\stg4\\live.stg4_513");
  }
}

// An unreadable palette file must fail with exactly one message and leave the palette and the
// modified flag as they were. A readable one replaces the palette and marks the stage modified.
TEST(StagePalette, LoadReplacesThePaletteAndAnUnreadableFileChangesNothing) {
  cFixture f;
  test::WriteFile("data/plt4/bad.plt4", std::string("\x01\x02\x00\x00\xff", 5));
  // The flag is cleared first so that the failed load can be seen not to set it, and the good load
  // can be seen to set it.
  f.m_doc.m_bStageModified = false;
  const int before = f.m_stage.m_palette.m_listBlocks.Count();
  const cCommandResult bad = LoadStagePalette(f.m_doc, f.m_records, fs::current_path() / "data/plt4/bad.plt4");
  EXPECT_FALSE(bad.m_bOk);
  ASSERT_EQ(bad.m_messages.size(), 1u);
  EXPECT_EQ(f.m_stage.m_palette.m_listBlocks.Count(), before);
  EXPECT_FALSE(f.m_doc.m_bStageModified);

  EXPECT_TRUE(LoadStagePalette(f.m_doc, f.m_records, fs::current_path() / "data/plt4/p.plt4").m_bOk);
  EXPECT_EQ(f.m_stage.m_palette.m_listBlocks.Count(), 4);
  EXPECT_TRUE(f.m_doc.m_bStageModified);

  // Saving and reading the file back through the model loader must keep all 4 blocks.
  EXPECT_TRUE(SaveStagePalette(f.m_records, fs::current_path() / "data/plt4/copy.plt4").m_bOk);
  model::cStagePalette copy;
  std::string error;
  ASSERT_TRUE(model::LoadStagePaletteFile(copy, "data\\plt4\\copy.plt4", f.m_common, f.m_options,
                                          f.m_records.EntryContext(), &error))
      << error;
  EXPECT_EQ(copy.m_listBlocks.Count(), 4);
}

}  // namespace
}  // namespace mn::stage
