// A file from outside the project copied into the folder its chooser opens in: where
// the copy goes, what the project names it, and a file of the same name already there.
#include "app/project_copy.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_folder.h"

namespace mn::app {
namespace {
namespace fs = std::filesystem;

TEST(ProjectCopy, InsideOrOutsideTheProjectFolder) {
  test::cTestFolder folder;
  EXPECT_TRUE(InsideProjectFolder("bmp/a.bmp"));
  EXPECT_TRUE(InsideProjectFolder(fs::current_path() / "bmp" / ".." / "wave" / "a.wav"));
  EXPECT_FALSE(InsideProjectFolder(fs::current_path() / ".." / "a.bmp"));
  EXPECT_FALSE(InsideProjectFolder("../elsewhere/a.bmp"));
  EXPECT_FALSE(InsideProjectFolder("/"));
}

TEST(ProjectCopy, TheCopyGoesIntoTheChoosersFolderAndTellsOfAFileOfTheSameName) {
  test::cTestFolder folder;
  fs::create_directories("project");
  test::WriteFile("outside/Back.bmp", "picture");
  fs::current_path("project");
  const fs::path chosen = fs::current_path() / ".." / "outside" / "Back.bmp";
  struct cCase {
    const char* m_szWhat;
    const char* m_szThere;  // what bmp/back/Back.bmp holds first; nullptr: nothing
    eCopyTarget m_eTarget;
  } cases[] = {
      {"free", nullptr, eCopyTarget::Free},
      {"the same bytes", "picture", eCopyTarget::SameFile},
      {"another file", "another", eCopyTarget::OtherFile},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.m_szWhat);
    fs::remove_all("bmp");
    if (c.m_szThere) test::WriteFile("bmp/back/Back.bmp", c.m_szThere);
    cProjectCopy copy;
    ASSERT_TRUE(PlanProjectCopy(chosen, "bmp\\back\\", copy));
    EXPECT_EQ(copy.m_strStored, "bmp\\back\\Back.bmp");
    EXPECT_EQ(copy.m_eTarget, c.m_eTarget);
    std::string error;
    ASSERT_TRUE(MakeProjectCopy(copy, error)) << error;
    EXPECT_EQ(test::ReadFile("bmp/back/Back.bmp"), "picture");
    EXPECT_EQ(test::ReadFile(chosen), "picture");
  }
}

}  // namespace
}  // namespace mn::app
