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
  };
  const cCase cases[] = {
      {"whole file", 513, true, true, false, false},
      {"torn file with work copy", 513, false, true, true, true},
      {"torn file without work copy is kept", 513, false, false, false, true},
      {"version 173 is never checked", 173, false, true, false, false},
      {"version 174 is checked", 174, false, true, true, true},
  };
  for (const cCase& c : cases) {
    test::cTestFolder folder;
    const std::string torn = StageBytes(c.m_nVersion, c.m_bMarker, "stage body");
    const std::string work = StageBytes(513, true, "work copy body");
    test::WriteFile("data/stg4/a.stg4_513", torn);
    if (c.m_bWorkCopy) test::WriteFile("data/work/a.stg4_513", work);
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

TEST(BrokenStage, MissingFileIsNotBroken) {
  test::cTestFolder folder;
  EXPECT_FALSE(RecoverBrokenStage("data\\stg4\\none.stg4_513").m_bBroken);
}

}  // namespace
}  // namespace mn::stage
