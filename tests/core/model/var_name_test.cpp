/*
 * Tests the global variable name table: loading that falls back from the data copy to the default
 * copy and then to 256 empty names, selector texts and name lookups that stay inside a short
 * table, the eight fixed character variable texts, and renaming with an optional write to
 * GValInfo.dat.
 */
#include "model/variables/var_name.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "record/record_file.h"
#include "support/byte_layout.h"
#include "support/test_folder.h"
#include "text/cp932.h"

namespace mn::model {
namespace {

using test::cBytes;

TEST(VarNames, MissingFilesGive256EmptyNamesWrittenToData) {
  test::cTestFolder folder;
  std::filesystem::create_directories("data");
  // Starting with three entries shows that the load sets the table to 256 entries.
  cVarNameTable table(3);
  record::cLoadWarnings warnings;
  ASSERT_TRUE(LoadVarNames(table, warnings));
  EXPECT_EQ(table.size(), 256u);
  cBytes expected;
  expected.I32(513).I32(256);
  // The expected file is a header followed by 256 identical three-int32 records.
  for (int i = 0; i < 256; ++i) expected.I32(0).I32(1).I32(1);
  EXPECT_EQ(test::ReadFile("data/GValInfo.dat"), expected.Str());
}

TEST(VarNames, ATableReadFromDataIsKeptAsItIsAndNotWritten) {
  test::cTestFolder folder;
  cBytes file;
  file.I32(100).I32(10);
  // Entry 3 gets a name; the rest are empty.
  for (int i = 0; i < 10; ++i) file.I32(0).I32(1).Text(i == 3 ? text::Cp932("所持金") : "");
  test::WriteFile("data/GValInfo.dat", file.Str());
  cVarNameTable table;
  record::cLoadWarnings warnings;
  ASSERT_TRUE(LoadVarNames(table, warnings));
  EXPECT_TRUE(warnings.Empty());
  ASSERT_EQ(table.size(), 10u);
  // A readable data file is not rewritten, even in an older format.
  EXPECT_EQ(test::ReadFile("data/GValInfo.dat"), file.Str());

  const auto texts = VarSelectorTexts(table);
  // A ten-entry table gives nine selector texts because entry 0 gets none; each text is the
  // three-digit number, a space and the name.
  ASSERT_EQ(texts.size(), 9u);
  EXPECT_EQ(texts[0], "001 ");
  EXPECT_EQ(texts[2], "003 " + text::Cp932("所持金"));
  EXPECT_EQ(texts[8], "009 ");
  EXPECT_EQ(VarNameOf(table, 3), text::Cp932("所持金"));
  // Numbers the short table has no entry for read as empty names, never past it.
  EXPECT_EQ(VarNameOf(table, 10), "");
  EXPECT_EQ(VarNameOf(table, 255), "");
  EXPECT_EQ(VarNameOf(table, 0), "");
  EXPECT_EQ(VarNameOf(table, -1), "");
}

TEST(VarNames, CorruptDataFileFallsBackToTheDefaultCopy) {
  test::cTestFolder folder;
  // The count of 256 is followed by a single int32, so the file cannot be read.
  test::WriteFile("data/GValInfo.dat", cBytes().I32(513).I32(256).I32(0).Str());
  cVarNameTable factory(5);
  factory[1].m_strName = "hp";
  std::filesystem::create_directories("default");
  ASSERT_TRUE(record::SaveTable(factory, kDefaultVarNamesPath));
  cVarNameTable table;
  record::cLoadWarnings warnings;
  ASSERT_TRUE(LoadVarNames(table, warnings));
  ASSERT_EQ(table.size(), 5u);
  EXPECT_EQ(table[1].m_strName, "hp");
  EXPECT_EQ(test::ReadFile("data/GValInfo.dat"), test::ReadFile("default/GValInfo.dat"));
}

TEST(VarNames, CharacterVariablesHaveEightFixedTexts) {
  ASSERT_EQ(CharaVarTexts().size(), 8u);
  // Positions and numbers differ by one: position 2 is number 3, and position -1 gives 0.
  EXPECT_EQ(CharaVarTexts()[static_cast<std::size_t>(VarPositionOfNumber(3))], text::Cp932("3 キャラ変数-3"));
  EXPECT_EQ(CharaVarText(8), text::Cp932("8 キャラ変数-8"));
  EXPECT_EQ(CharaVarText(9), "");
  EXPECT_EQ(VarNumberOfPosition(-1), 0);
  EXPECT_EQ(VarNumberOfPosition(2), 3);
}

TEST(VarNames, RenameWritesOnlyWhenAskedTo) {
  test::cTestFolder folder;
  std::filesystem::create_directories("data");
  cVarNameTable table = DefaultVarNames();
  const std::string ten = text::Cp932("体力最大値");  // 10 bytes; with "ab" the 12 allowed
  EXPECT_EQ(RenameVariable(table, 3, ten + "ab", eRenameWrite::GValInfo), eRenameResult::Renamed);
  EXPECT_EQ(VarSelectorTexts(table)[2], "003 " + ten + "ab");
  cVarNameTable onDisk;
  ASSERT_TRUE(record::LoadTable(onDisk, kVarNamesPath));
  EXPECT_EQ(onDisk[3].m_strName, ten + "ab");

  // A selector that switches scopes writes nothing now.
  EXPECT_EQ(RenameVariable(table, 4, "x", eRenameWrite::None), eRenameResult::Renamed);
  ASSERT_TRUE(record::LoadTable(onDisk, kVarNamesPath));
  EXPECT_EQ(onDisk[4].m_strName, "");

  // Names are cut to 12 bytes without splitting a double-byte character.
  EXPECT_EQ(RenameVariable(table, 5, text::Cp932("あいうえおかき"), eRenameWrite::None),
            eRenameResult::Renamed);
  // Seven double-byte characters take 14 bytes; cutting at 12 keeps six.
  EXPECT_EQ(table[5].m_strName, text::Cp932("あいうえおか"));
  EXPECT_EQ(RenameVariable(table, 6, "abcdefghijk" + text::Cp932("あ"), eRenameWrite::None),
            eRenameResult::Renamed);
  // Eleven bytes plus a two-byte character would make 13, so the whole character is dropped and 11
  // bytes remain.
  EXPECT_EQ(table[6].m_strName, "abcdefghijk");

  // Numbers 0 and 256 are refused with NoVariable.
  EXPECT_EQ(RenameVariable(table, 0, "x", eRenameWrite::GValInfo), eRenameResult::NoVariable);
  EXPECT_EQ(RenameVariable(table, 256, "x", eRenameWrite::GValInfo), eRenameResult::NoVariable);
}

}  // namespace
}  // namespace mn::model
