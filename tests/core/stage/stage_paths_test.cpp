/*
 * Checks how stored stage paths are split into file name, stem and extension when a CP932 trail
 * byte can equal a backslash. It also checks how the extension is changed to the current stage
 * version, and how absolute and relative paths become the backslash form that files store.
 */
#include "stage/stage_paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_folder.h"
#include "text/cp932.h"
#include "text/stored_path.h"

namespace mn::stage {
namespace {

TEST(StagePaths, NamesAndExtensionsAreShiftJisAware) {
  // "表" is 0x95 0x5C in CP932: its trail byte is not a separator.
  const std::string table = text::Cp932("表");
  // Guards the premise: if the conversion did not give a backslash trail byte, the CP932 cases
  // would test nothing.
  ASSERT_EQ(table[1], '\\');
  struct cCase {
    std::string m_strPath, m_strName, m_strStem, m_strExtension;
  };
  // A dot in a folder name, as in dir.v2, is not an extension, and the extension keeps its case.
  const cCase cases[] = {
      {".\\data\\stg4\\a.stg4_300", "a.stg4_300", ".\\data\\stg4\\a", "stg4_300"},
      {"data\\stg4\\" + table + ".stg4_513", table + ".stg4_513", "data\\stg4\\" + table, "stg4_513"},
      {"data\\" + table, table, "data\\" + table, ""},
      {"noext", "noext", "noext", ""},
      {"dir.v2\\file", "file", "dir.v2\\file", ""},
      {"bgm\\song.MID", "song.MID", "bgm\\song", "MID"},
  };
  for (const cCase& c : cases) {
    EXPECT_EQ(text::FileNameOf(c.m_strPath), c.m_strName) << c.m_strPath;
    EXPECT_EQ(text::WithoutExtension(c.m_strPath), c.m_strStem) << c.m_strPath;
    EXPECT_EQ(text::ExtensionOf(c.m_strPath), c.m_strExtension) << c.m_strPath;
  }
  EXPECT_EQ(WithCurrentStageExtension(".\\data\\stg4\\a.stg4_300"), ".\\data\\stg4\\a.stg4_513");
}

TEST(StagePaths, MakeRelativeGivesTheDotBackslashForm) {
  test::cTestFolder folder;
  std::filesystem::create_directories("data/stg4");
  std::string stored;
  EXPECT_TRUE(MakeRelative(folder.Path() / "data/stg4/a.stg4_513", stored));
  EXPECT_EQ(stored, ".\\data\\stg4\\a.stg4_513");
  EXPECT_TRUE(MakeRelative("data/stg4/b.stg4_513", stored));
  EXPECT_EQ(stored, "data\\stg4\\b.stg4_513");
  EXPECT_TRUE(MakeRelative(folder.Path().parent_path() / "other.stg4_513", stored));
  EXPECT_EQ(stored, "..\\other.stg4_513");
}

}  // namespace
}  // namespace mn::stage
