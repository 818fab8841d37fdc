#include "stage/broken_stage.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/byte_layout.h"
#include "support/test_folder.h"

namespace mn::stage {
namespace {
namespace fs = std::filesystem;
using test::cBytes;

std::string StageBytes(int version, bool marker, const std::string& body) {
  cBytes b;
  b.I32(version).Raw(body.data(), body.size());
  if (marker) b.I32(kStageEndMarker);
  return b.Str();
}

TEST(BrokenStage, TornFilesAreReplacedByTheirWorkCopyAndOthersAreLeftAlone) {
  struct cCase {
    const char* m_szWhat;
    int m_nVersion;
    bool m_bMarker;
    bool m_bWorkCopy;
    bool m_bReplaced;
    bool m_bBroken;
    bool m_bLinked = false;  // the work copy is a hard link to the torn file itself
  };
  const cCase cases[] = {
      {"whole file", 513, true, false, false, false},
      {"torn file with work copy", 513, false, true, true, true},
      {"torn file without work copy is kept", 513, false, false, false, true},
      {"torn file whose work copy is itself is kept", 513, false, false, false, true, true},
      {"version 173 is never checked", 173, false, true, false, false},
      {"version 174 is checked", 174, false, true, true, true},
  };
  for (const cCase& c : cases) {
    test::cTestFolder folder;
    const std::string torn = StageBytes(c.m_nVersion, c.m_bMarker, "stage body");
    const std::string work = StageBytes(513, true, "work copy body");
    test::WriteFile("data/stg4/a.stg4_513", torn);
    if (c.m_bWorkCopy) test::WriteFile("data/work/a.stg4_513", work);
    if (c.m_bLinked) {
      fs::create_directories("data/work");
      fs::create_hard_link("data/stg4/a.stg4_513", "data/work/a.stg4_513");
    }
    cRecoveryResult result = RecoverBrokenStage(".\\data\\stg4\\a.stg4_513");
    EXPECT_EQ(result.m_bBroken, c.m_bBroken) << c.m_szWhat;
    EXPECT_EQ(result.m_bRecovered, c.m_bReplaced) << c.m_szWhat;
    EXPECT_EQ(test::ReadFile("data/stg4/a.stg4_513"), c.m_bReplaced ? work : torn) << c.m_szWhat;
    if (c.m_bReplaced) {
      EXPECT_FALSE(fs::exists("data/work/a.stg4_513")) << c.m_szWhat;
      EXPECT_EQ(result.m_strCaption, "ファイルの復旧");
      EXPECT_EQ(result.m_strMessage,
                "破損ファイル .\\data\\stg4\\a.stg4_513 を復旧しました！\n※ただし、前回の更新内容が保存されていない可能性があります…");
    } else {
      EXPECT_TRUE(result.m_strMessage.empty()) << c.m_szWhat;
    }
  }
}

// A save that died after the new stage file was in place leaves the previous file as
// the work copy; one that died before leaves a copy of the file itself. Opening a
// whole file clears both, keeping a copy that differs once, under an explicit name.
TEST(BrokenStage, WorkCopyBesideAWholeFileIsRemovedOrKeptOnceAsBackup) {
  struct cCase {
    const char* m_szWhat;
    const char* m_szWork;  // nullptr: a hard link to the stage file
    bool m_bKept;
  };
  const std::string whole = StageBytes(513, true, "stage body");
  const cCase cases[] = {
      {"same bytes", "same", false},
      {"the stage file itself, linked", nullptr, false},
      {"the previous stage", "previous", true},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.m_szWhat);
    test::cTestFolder folder;
    test::WriteFile("data/stg4/a.stg4_513", whole);
    test::WriteFile("data/work/a.stg4_513.bak", "an older backup");
    const std::string work = c.m_szWork == nullptr || std::string(c.m_szWork) == "same"
                                 ? whole
                                 : StageBytes(513, true, "previous body");
    if (c.m_szWork == nullptr) fs::create_hard_link("data/stg4/a.stg4_513", "data/work/a.stg4_513");
    else test::WriteFile("data/work/a.stg4_513", work);

    const cRecoveryResult result = RecoverBrokenStage(".\\data\\stg4\\a.stg4_513");
    EXPECT_FALSE(result.m_bBroken);
    EXPECT_FALSE(fs::exists("data/work/a.stg4_513"));
    EXPECT_EQ(test::ReadFile("data/stg4/a.stg4_513"), whole);
    EXPECT_EQ(test::ReadFile("data/work/a.stg4_513.bak"), c.m_bKept ? work : "an older backup");
    if (c.m_bKept) {
      EXPECT_EQ(result.m_strCaption, "ファイルの復旧");
      EXPECT_EQ(result.m_strMessage,
                "ステージファイル .\\data\\stg4\\a.stg4_513 の作業用ファイル data\\work\\a.stg4_513 が残っていました。"
                "ステージファイルは壊れていないため、作業用ファイルは data\\work\\a.stg4_513.bak として残しました。");
    } else {
      EXPECT_TRUE(result.m_strMessage.empty());
    }
  }
}

TEST(BrokenStage, MissingFileIsNotBroken) {
  test::cTestFolder folder;
  EXPECT_FALSE(RecoverBrokenStage("data\\stg4\\none.stg4_513").m_bBroken);
}

}  // namespace
}  // namespace mn::stage
