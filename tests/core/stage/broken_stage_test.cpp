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
    eStageFileState m_eState;  // what the inspection before the recovery finds
    bool m_bLinked = false;    // the work copy is a hard link to the torn file itself
  };
  using S = eStageFileState;
  const cCase cases[] = {
      {"whole file", 513, true, false, false, false, S::Whole},
      {"torn file with work copy", 513, false, true, true, true, S::TornWithWorkCopy},
      {"torn file without work copy is kept", 513, false, false, false, true, S::TornWithoutWorkCopy},
      {"torn file whose work copy is itself is kept", 513, false, false, false, true, S::TornWithoutWorkCopy, true},
      {"version 173 is never checked", 173, false, true, false, false, S::Whole},
      {"version 174 is checked", 174, false, true, true, true, S::TornWithWorkCopy},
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
    EXPECT_EQ(InspectStageFile(".\\data\\stg4\\a.stg4_513"), c.m_eState) << c.m_szWhat;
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
// the work copy; one that died before leaves a copy of the file itself. The work copy
// is never newer than a whole file, so opening the file removes it without a word and
// keeps nothing of it.
TEST(BrokenStage, WorkCopyBesideAWholeFileIsRemovedWithoutAWord) {
  struct cCase {
    const char* m_szWhat;
    const char* m_szWork;  // nullptr: a hard link to the stage file
  };
  const std::string whole = StageBytes(513, true, "stage body");
  const cCase cases[] = {
      {"same bytes", "same"},
      {"the stage file itself, linked", nullptr},
      {"the previous stage", "previous"},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.m_szWhat);
    test::cTestFolder folder;
    test::WriteFile("data/stg4/a.stg4_513", whole);
    const std::string work = c.m_szWork == nullptr || std::string(c.m_szWork) == "same"
                                 ? whole
                                 : StageBytes(513, true, "previous body");
    fs::create_directories("data/work");
    if (c.m_szWork == nullptr) fs::create_hard_link("data/stg4/a.stg4_513", "data/work/a.stg4_513");
    else test::WriteFile("data/work/a.stg4_513", work);

    EXPECT_EQ(InspectStageFile(".\\data\\stg4\\a.stg4_513"), eStageFileState::Whole);
    const cRecoveryResult result = RecoverBrokenStage(".\\data\\stg4\\a.stg4_513");
    EXPECT_FALSE(result.m_bBroken);
    EXPECT_TRUE(result.m_strMessage.empty());
    EXPECT_FALSE(fs::exists("data/work/a.stg4_513"));
    EXPECT_FALSE(fs::exists("data/work/a.stg4_513.bak"));
    EXPECT_EQ(test::ReadFile("data/stg4/a.stg4_513"), whole);
  }
}

TEST(BrokenStage, MissingFileIsNotBroken) {
  test::cTestFolder folder;
  EXPECT_FALSE(RecoverBrokenStage("data\\stg4\\none.stg4_513").m_bBroken);
}

}  // namespace
}  // namespace mn::stage
