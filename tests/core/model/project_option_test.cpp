/*
 * Tests that cProjectOption reads files of several older versions and upgrades them, and that the
 * load and save helpers fall back between copies and normalise the default entries. Each version
 * test builds a file image with cBytes in the exact field order the reader expects. It reads the
 * image through Read, which also checks that no bytes are left over, and then inspects the
 * upgraded members. The file-based tests use relative paths such as data/PrjOption.dat while a
 * test::cTestFolder is alive, and after a fallback they compare the data copy with the default
 * copy byte for byte.
 */
#include "model/options/project_option.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "flow/command_catalogue.h"
#include "record/record_file.h"
#include "support/byte_layout.h"
#include "support/stray_options.h"
#include "support/test_folder.h"

namespace mn::model {
namespace {

using test::cBytes;

// Builds a flag vector as it is stored: an int32 count, then one int8 per flag. Each flag is
// value, except indices listed in others, which get 1 - value. For example, FlagVector(4, 0, {2})
// gives count 4, then 0, 0, 1, 0.
cBytes FlagVector(int size, int value, std::initializer_list<int> others = {}) {
  cBytes b;
  b.I32(size);
  for (int i = 0; i < size; ++i) {
    bool other = false;
    // A linear scan is enough because others holds only a handful of indices.
    for (int o : others) other = other || o == i;
    b.I8(static_cast<std::int8_t>(other ? 1 - value : value));
  }
  return b;
}

// Copies the flags into plain ints so EXPECT_EQ can compare and print whole vectors.
std::vector<int> Flags(const cInheritFlags& flags) { return std::vector<int>(flags.begin(), flags.end()); }

// A small database (five animation sets, ten sounds, ...) and common palette (four
// blocks, three items); a stage palette is not known when the options are read.
cEntryContext SmallProject() {
  cEntryContext context;
  flow::cDatabaseSizes& db = context.m_database;
  db.m_nAnimeSets = 5;
  db.m_nAnimes = 20;
  db.m_nEffects = 10;
  db.m_nCharaEffects = 10;
  db.m_nScrEffects = 10;
  db.m_nPictures = 10;
  db.m_nSounds = 10;
  db.m_nBgms = 10;
  context.m_nCharaExcBmps = 4;
  context.m_palettes = {4, 1000, 4, 1000, 3, 1000};
  return context;
}

// Starts from the given options so a test can preset members and see whether the reader overwrites
// or clears them. The AtEnd check fails the test when the reader consumed fewer bytes than the
// image holds, which exposes a field order that disagrees with the reader. The version is printed
// with the failure.
cProjectOption Read(const cBytes& b, int version, cProjectOption options = cProjectOption()) {
  record::cByteReader in(b.Str(), "PrjOption.dat", version);
  options.Read(in);
  EXPECT_TRUE(in.AtEnd()) << version;
  return options;
}

TEST(ProjectOption, Version60HasNoPlacingDataAndIsUpgraded) {
  cBytes b;
  b.I32(8).I32(99).I32(1).I32(0).I32(1).I32(2).I32(2).I32(0).I32(0);  // legacy, stage, stage place, auto
  b.I32(4).Text("a").Text("").Text("").Text("game.exe");
  b.Append(FlagVector(9, 0)).Append(FlagVector(32, 0)).Append(FlagVector(12, 0));     // "ステージ"
  b.Append(FlagVector(9, 0)).Append(FlagVector(32, 0)).Append(FlagVector(12, 0));     // "ステージ→配置"
  // Version 60 stores vectors for only two situations, with 9, 32 and 12 flags, so the third
  // situation and the missing flags must come from the upgrades.
  const cProjectOption o = Read(b, 60);
  EXPECT_EQ(o.m_nDefPaletteStage, (std::array<std::int32_t, 3>{1, 0, 1}));
  EXPECT_EQ(o.m_nDefPaletteCommonPlace, (std::array<std::int32_t, 3>{1, 1, 1}));
  EXPECT_EQ(o.m_bAutoGameExe, 0);
  EXPECT_EQ(o.m_strGameExe, "game.exe");
  for (int s = 0; s < 3; ++s) {
    // Every situation ends with the current lengths: blocks grow from 9 to 11, characters from 32
    // to 37 and items from 12 to 13.
    EXPECT_EQ(o.DefInherit(s, kKindBlock).size(), 11u);
    EXPECT_EQ(o.DefInherit(s, kKindChara).size(), 37u);
    EXPECT_EQ(o.DefInherit(s, kKindItem).size(), 13u);
  }
  // Inserted at 14, 3, 27, 24, 21 in turn, each 1 for a placing situation.
  std::vector<int> chara(37, 0);
  // Tracing the inserts: the 1 put at 14 moves to 15 after the insert at 3, the one at 27 moves to
  // 28 and then 29, and the one at 24 moves to 25, giving 3, 15, 21, 25, 29.
  for (int i : {3, 15, 21, 25, 29}) chara[static_cast<std::size_t>(i)] = 1;
  EXPECT_EQ(Flags(o.DefInherit(kSituationStagePlace, kKindChara)), chara);
  // In the stage situation the inserted flags are 0, so the whole vector stays zero.
  EXPECT_EQ(Flags(o.DefInherit(kSituationStage, kKindChara)), std::vector<int>(37, 0));
  std::vector<int> item(13, 0);
  item[7] = 1;
  EXPECT_EQ(Flags(o.DefInherit(kSituationStagePlace, kKindItem)), item);
  // The "コモン→配置" vectors kept their defaults before the upgrades ran.
  std::vector<int> block(11, 1);
  block[1] = 0;
  EXPECT_EQ(Flags(o.DefInherit(kSituationCommonPlace, kKindBlock)), block);
}

TEST(ProjectOption, Version100DropsTheLegacyRecords) {
  cBytes b;
  b.I32(11).I32(0);
  for (int v : {0, 0, 0, 1, 1, 1, 2, 2, 2, 1}) b.I32(v);
  b.I32(4).Text("").Text("").Text("").Text("");
  // Eleven legacy records of seven int32 each; the reader must consume all of them for AtEnd to
  // hold, yet nothing from them is checked afterwards.
  for (int i = 0; i < 11; ++i) b.I32(5).I32(1).I32(2).I32(3).I32(4).I32(5).I32(0);
  // All three situations already have the current lengths with only block flag 2 set, so version
  // 100 vectors are taken as stored.
  for (int s = 0; s < 3; ++s) b.Append(FlagVector(11, 0, {2})).Append(FlagVector(37, 0)).Append(FlagVector(13, 0));
  const cProjectOption o = Read(b, 100);
  EXPECT_EQ(o.DefInherit(kSituationStage, kKindBlock)[2], 1);
  EXPECT_EQ(o.DefInherit(kSituationStagePlace, kKindBlock)[2], 1);
}

TEST(ProjectOption, Version141ClearsTheOldStageModeAndEntryFlags) {
  cProjectOption written;
  // Flag 4 is set and HP is changed so the test can show that the numeric members survive while
  // the inherit flags stored by version 141 are cleared.
  written.m_entryDefChara.m_bbInherit[4] = 1;
  written.m_entryDefChara.m_nHP = 42;
  // The entries as version 141 stored them: its member lists, then their lists.
  cBytes entries;
  // Writes one entry in the version 141 layout: the count and raw bytes of the numeric fields from
  // Fields(141), a one-item list of an empty text and two int16 zeros, an extra int32 for
  // characters only, the inherit flags, and empty trailing lists.
  auto entry = [&entries](const cEntryBase& e, int kind) {
    const record::cFieldRegistrar fields = e.Fields(141);
    entries.I32(static_cast<std::int32_t>(fields.Numeric().size()));
    for (const auto& f : fields.Numeric()) entries.Raw(f.m_pData, f.ByteSize());
    entries.I32(1).Text("").I16(0).I16(0);
    if (kind == kKindChara) entries.I32(0);
    entries.I32(static_cast<std::int32_t>(e.m_bbInherit.size()));
    for (std::int8_t flag : e.m_bbInherit) entries.I8(flag);
    entries.I32(0);                                // appearance conditions
    if (kind != kKindBlock) entries.I32(0);        // flows or effect commands
  };
  entry(written.m_entryDefBlock, kKindBlock);
  entry(written.m_entryDefChara, kKindChara);
  entry(written.m_entryDefItem, kKindItem);
  cBytes b;
  b.I32(10);
  for (int v : {0, 0, 0, 1, 1, 1, 2, 2, 2, 1}) b.I32(v);
  b.I32(1).Text("");
  b.Append(entries);
  for (int s = 0; s < 3; ++s) b.Append(FlagVector(11, 0)).Append(FlagVector(37, 0)).Append(FlagVector(13, 0));
  cProjectOption start;
  // The file holds no value for this member, so reading 0 afterwards shows the version 141 upgrade
  // resets it rather than keeping the start value.
  start.m_nOldStageMode = 2;
  const cProjectOption o = Read(b, 141, start);
  EXPECT_EQ(o.m_nOldStageMode, 0);
  EXPECT_EQ(o.m_entryDefChara.m_nHP, 42);
  EXPECT_FALSE(o.m_entryDefChara.Inherits(4));
}

TEST(ProjectOption, RoundTripAndLoadFallbacks) {
  test::cTestFolder folder;
  std::filesystem::create_directories("data");
  std::filesystem::create_directories("default");
  cProjectOption options;
  options.m_nOldStageMode = 1;
  options.m_strGameExe = "Game.exe";
  options.m_entryDefItem.m_strName = "item";
  ASSERT_TRUE(record::SaveRecord(options, kDefaultProjectOptionPath));
  record::cLoadWarnings warnings;
  cProjectOption readOnly;
  // With the last argument false, the load succeeds from the default copy but leaves the data copy
  // unwritten. With true, it copies the default copy over byte for byte, as checked below.
  EXPECT_TRUE(LoadProjectOptions(readOnly, SmallProject(), warnings, false));
  EXPECT_FALSE(std::filesystem::exists("data/PrjOption.dat"));
  cProjectOption loaded;
  EXPECT_TRUE(LoadProjectOptions(loaded, SmallProject(), warnings, true));
  EXPECT_EQ(loaded.m_strGameExe, "Game.exe");
  EXPECT_EQ(loaded.m_entryDefItem.m_strName, "item");
  EXPECT_EQ(test::ReadFile("data/PrjOption.dat"), test::ReadFile("default/PrjOption.dat"));

  // Eight bytes are too few to read. With the default copy removed as well, LoadProjectOptions
  // returns false and its warning names the byte offset.
  test::WriteFile("data/PrjOption.dat", cBytes().I32(513).I32(40).Str());
  cProjectOption kept;
  kept.m_nOldStageMode = 2;
  warnings.Clear();
  std::filesystem::remove("default/PrjOption.dat");
  EXPECT_FALSE(LoadProjectOptions(kept, SmallProject(), warnings, true));
  EXPECT_EQ(kept.m_nOldStageMode, 2);  // no defaults step: the constructed values stay
  ASSERT_FALSE(warnings.Empty());
  EXPECT_NE(warnings.List()[0].find("byte offset"), std::string::npos) << warnings.List()[0];
}

TEST(ProjectOption, DefaultEntriesAreNormalisedOnReadAndBeforeWrite) {
  test::cTestFolder folder;
  record::cOpenedFile file{"PrjOption.dat", test::StrayOptionsFileBytes(), record::g_nCurrentVersion};
  // The file holds the stray values: a bare record read keeps them.
  cProjectOption bare;
  // ReadRecordBytes alone does no normalising, which the two stray values confirm before the other
  // three paths are checked.
  ASSERT_TRUE(record::ReadRecordBytes(bare, file, nullptr));
  ASSERT_EQ(bare.m_entryDefChara.m_nAnimeSet, test::kStrayRow);
  ASSERT_EQ(bare.m_entryDefItem.m_nSound, test::kStrayItemSound);

  cProjectOption read;
  std::string error;
  ASSERT_TRUE(ReadProjectOptionBytes(read, file, SmallProject(), &error)) << error;
  // ReadProjectOptionBytes normalises against the SmallProject sizes, and LoadProjectOptions below
  // does the same for a data file.
  test::ExpectNormalisedDefaults(read, "read");

  std::filesystem::create_directories("data");
  test::WriteFile("data/PrjOption.dat", file.m_bytes);
  cProjectOption loaded;
  record::cLoadWarnings warnings;
  ASSERT_TRUE(LoadProjectOptions(loaded, SmallProject(), warnings, true));
  test::ExpectNormalisedDefaults(loaded, "loaded");

  cProjectOption edited = test::OptionsWithStrayReferences();
  // The edited options carry stray references; reading the written file back shows that
  // SaveProjectOptions normalised them before writing.
  ASSERT_TRUE(SaveProjectOptions(edited, SmallProject(), error)) << error;
  cProjectOption written;
  ASSERT_TRUE(record::ReadRecordFile(written, kProjectOptionPath, &error)) << error;
  test::ExpectNormalisedDefaults(written, "written");
}

}  // namespace
}  // namespace mn::model
