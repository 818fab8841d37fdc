// Files replaced together: all of them, or on any failure none, with nothing left over.
#include <gtest/gtest.h>

#include <filesystem>

#include "record/file_batch.h"
#include "support/test_folder.h"

namespace mn::record {
namespace {
namespace fs = std::filesystem;

// Names in folder (sorted), to see that no temporary or kept file stays behind.
std::vector<std::string> Listing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(FileBatch, WritesEveryFileOrLeavesEveryTargetAsItWas) {
  test::cTestFolder folder;
  fs::create_directory("d");
  test::WriteFile("d/a.dat", "old a");
  test::WriteFile("d/c.dat", "old c");
  std::string error;
  ASSERT_TRUE(WriteFilesTogether({{"d/a.dat", "new a"}, {"d/b.dat", "new b"}}, error)) << error;
  EXPECT_EQ(test::ReadFile("d/a.dat"), "new a");
  EXPECT_EQ(test::ReadFile("d/b.dat"), "new b");
  EXPECT_EQ(Listing("d"), (std::vector<std::string>{"a.dat", "b.dat", "c.dat"}));

  // The third new file cannot be written: a folder stands where it would go. The first
  // two, already written aside, never reach their targets.
  fs::create_directories("d/c.dat.new.saving/x");
  EXPECT_FALSE(WriteFilesTogether({{"d/a.dat", "A"}, {"d/new.dat", "N"}, {"d/c.dat", "C"}}, error));
  EXPECT_NE(error.find("c.dat"), std::string::npos) << error;
  EXPECT_EQ(test::ReadFile("d/a.dat"), "new a");
  EXPECT_EQ(test::ReadFile("d/c.dat"), "old c");
  EXPECT_FALSE(fs::exists("d/new.dat"));
  fs::remove_all("d/c.dat.new.saving");
  EXPECT_EQ(Listing("d"), (std::vector<std::string>{"a.dat", "b.dat", "c.dat"}));

  // The last target cannot be replaced (it is a folder): the files replaced before it
  // get their old contents back and a file that was new goes again.
  fs::create_directories("d/z.dat/x");
  EXPECT_FALSE(WriteFilesTogether({{"d/a.dat", "A"}, {"d/new.dat", "N"}, {"d/z.dat", "Z"}}, error));
  EXPECT_NE(error.find("z.dat"), std::string::npos) << error;
  EXPECT_EQ(test::ReadFile("d/a.dat"), "new a");
  EXPECT_FALSE(fs::exists("d/new.dat"));
  EXPECT_EQ(Listing("d"), (std::vector<std::string>{"a.dat", "b.dat", "c.dat", "z.dat"}));
}

}  // namespace
}  // namespace mn::record
