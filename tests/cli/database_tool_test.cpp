// The factory's database, system settings and variable names loaded back as the editor
// loads them, and the tool's dump and conversion of those files.
#include <gtest/gtest.h>

#include "cli/tool_run.h"
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include "model/database/game_database.h"
#include "model/system/system_data.h"
#include "model/variables/var_name.h"
#include "record/record_file.h"
#include "support/byte_layout.h"
#include "support/test_folder.h"
#include "text/cp932.h"
#include "text/stored_path.h"

namespace mn {
namespace {

namespace fs = std::filesystem;
using test::cBytes;

// Exit code and everything the program printed.
std::pair<int, std::string> RunAndCollect(const std::string& commandLine) {
  const test::cRunResult run = test::RunProgram(commandLine);
  return {run.m_nExitCode, run.m_strOut};
}

// Converts the stored path to the native form and returns at most the first n bytes; a shorter
// file gives all of its bytes.
std::string Head(const std::string& storedPath, std::size_t n) {
  return test::ReadFile(text::NativePath(storedPath)).substr(0, n);
}

// Runs the factory in a fresh folder, then loads the database, the system data and the variable
// names while data/database exists but is empty, so every load falls back to default.
TEST(FactoryDatabase, LoadsBackWithItsSoundsAndMusic) {
  test::cTestFolder folder;
  const auto [code, out] = RunAndCollect(std::string(MILNESTA_FACTORY) + " .");
  ASSERT_EQ(code, 0) << out;
  fs::create_directories("data/database");

  // A project whose data\ folder is still empty: everything comes from default\.
  record::cLoadWarnings warnings;
  model::cGameDatabase db;
  ASSERT_TRUE(model::LoadGameDatabase(db, warnings));
  model::cSystemData sys;
  ASSERT_TRUE(model::LoadSystemData(sys, warnings));
  model::cVarNameTable names;
  ASSERT_TRUE(model::LoadVarNames(names, warnings));
  // No warning may mention the built-in defaults, since the default files are expected to be
  // found.
  for (const std::string& w : warnings.List())
    EXPECT_EQ(w.find("built-in defaults"), std::string::npos) << w;

  EXPECT_GE(db.m_listAnimeSet.size(), 3u);
  for (const model::cAnimeSet& set : db.m_listAnimeSet) {
    ASSERT_EQ(set.m_listPatterns.size(), 4u);
    for (const model::cAnime& pattern : set.m_listPatterns)
      for (const model::cAnimeFrame& frame : pattern.m_listFrames)
        EXPECT_LT(frame.m_nCell + set.m_nFlyOffset, 20) << "a cell past the character row";
  }
  EXPECT_GE(db.m_listAnime.size(), 5u);
  EXPECT_EQ(db.m_listCharaEffect[0].m_nType, 0);
  EXPECT_GE(db.m_listScrEffect.size(), 3u);
  EXPECT_FALSE(db.m_listSwordType[0].m_listPositions.empty());

  ASSERT_GE(db.m_listSound.size(), 5u);
  // Row 0 is skipped; every other sound file must start with a RIFF WAVE header.
  for (std::size_t i = 1; i < db.m_listSound.size(); ++i) {
    SCOPED_TRACE(db.m_listSound[i].m_strPath);
    const std::string head = Head(db.m_listSound[i].m_strPath, 12);
    EXPECT_EQ(head.substr(0, 4), "RIFF");
    EXPECT_EQ(head.substr(8, 4), "WAVE");
  }
  ASSERT_EQ(db.m_listBgm.size(), 3u);
  // Row 1 of the music table must be a MIDI file and row 2 an Ogg file.
  EXPECT_EQ(Head(db.m_listBgm[1].m_strPath, 4), "MThd");
  EXPECT_EQ(Head(db.m_listBgm[2].m_strPath, 4), "OggS");
  for (const std::string& se : sys.m_astrSePaths) {
    if (!se.empty()) {
      EXPECT_TRUE(fs::exists(text::NativePath(se))) << se;
    }
  }
  // Every music row named by the system data must index into the music table.
  for (std::int32_t row : sys.m_anBgm) EXPECT_LT(static_cast<std::size_t>(row), db.m_listBgm.size());

  ASSERT_EQ(names.size(), 256u);
  // Names are stored in CP932, so the expected name is converted before the comparison.
  EXPECT_EQ(names[1].m_strName, text::Cp932("所持金"));
  // The fallback wrote the data copies.
  EXPECT_EQ(test::ReadFile("data/GValInfo.dat"), test::ReadFile("default/GValInfo.dat"));
  EXPECT_EQ(test::ReadFile("data/database/Sound.dat"), test::ReadFile("default/database/Sound.dat"));
}

// A version-400 table with two rows is rewritten at version 513. In the first row the 7 becomes 0,
// and in the second row the sixth number goes from 0 to 2.
TEST(DatabaseTool, ConvertUpgradesAndNormalisesAnOldTable) {
  test::cTestFolder folder;
  // Version 400: the none row has a type, and a circle effect lacks its roughness.
  cBytes old;
  old.I32(400).I32(2);
  old.I32(2).I32(7).I32(0).I32(0).I32(0).I32(0).I32(0).I32(1).Text("");
  old.I32(2).I32(10).I32(5).I32(32).I32(0).I32(0).I32(0).I32(1).Text("c");
  test::WriteFile("CharaEffect.dat", old.Str());
  const auto [code, out] = RunAndCollect(std::string(MILNESTA_TOOL) + " convert CharaEffect.dat new.dat");
  ASSERT_EQ(code, 0) << out;
  cBytes now;
  now.I32(513).I32(2);
  now.I32(2).I32(0).I32(0).I32(0).I32(0).I32(0).I32(0).I32(1).Text("");
  now.I32(2).I32(10).I32(5).I32(32).I32(0).I32(2).I32(0).I32(1).Text("c");
  EXPECT_EQ(test::ReadFile("new.dat"), now.Str());
}

// A dump names fields by their member names. A Sound file at version 513 that claims 50 rows but
// holds only one more number must fail with a byte offset and leave no output file.
TEST(DatabaseTool, DumpUsesMemberNamesAndCorruptFilesFail) {
  test::cTestFolder folder;
  ASSERT_TRUE(record::SaveRecord(model::cSystemData(), "System.dat"));
  auto [code, out] = RunAndCollect(std::string(MILNESTA_TOOL) + " dump System.dat");
  ASSERT_EQ(code, 0) << out;
  EXPECT_NE(out.find("\"m_abStockReset\""), std::string::npos);
  EXPECT_NE(out.find("\"m_listIni\""), std::string::npos);

  ASSERT_TRUE(record::SaveTable(model::DefaultVarNames(), "GValInfo.dat"));
  std::tie(code, out) = RunAndCollect(std::string(MILNESTA_TOOL) + " dump GValInfo.dat");
  ASSERT_EQ(code, 0) << out;
  EXPECT_NE(out.find("\"m_strName\""), std::string::npos);

  test::WriteFile("Sound.dat", cBytes().I32(513).I32(50).I32(0).Str());
  std::tie(code, out) = RunAndCollect(std::string(MILNESTA_TOOL) + " convert Sound.dat out.dat");
  EXPECT_NE(code, 0);
  EXPECT_NE(out.find("byte offset"), std::string::npos) << out;
  EXPECT_FALSE(fs::exists("out.dat"));
}

}  // namespace
}  // namespace mn
