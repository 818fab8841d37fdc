// A new project from the installed factory data: which folders may take one, where the
// installed data are found, what is written, what is refused and that a failure leaves
// nothing behind. The last test writes one from this build's own factory data and
// starts the project as the editor does.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/new_project.h"
#include "app/project.h"
#include "base/program_location.h"
#include "stage/program_marker.h"
#include "support/test_folder.h"

namespace mn::app {
namespace {
namespace fs = std::filesystem;

// Gives every entry under folder, relative, with '/' separators, and sorted so comparisons do not
// depend on directory order. Byte order puts "Game.exe" before lowercase names.
std::vector<std::string> Listing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
    names.push_back(fs::relative(entry.path(), folder).generic_string());
  std::sort(names.begin(), names.end());
  return names;
}

// A small installed tree: PREFIX/bin/milnesta-play and PREFIX/share/milnesta.
cInstalledFactory SmallFactory(const char* gameProgram = MILNESTA_DECOY_GAME) {
  // The paths returned are absolute, so they still name the tree after the test changes its
  // current folder.
  test::WriteFile("prefix/share/milnesta/default/System.dat", "system");
  test::WriteFile("prefix/share/milnesta/bmp/Block.bmp", "block");
  test::WriteFile("prefix/share/milnesta/e_data/EditConfig.dat", "config");
  fs::create_directories("prefix/bin");
  // copy_file with default options fails if the target exists; each test starts in a fresh
  // cTestFolder.
  fs::copy_file(gameProgram, "prefix/bin/milnesta-play");
  return {fs::absolute("prefix/share/milnesta"), fs::absolute("prefix/bin/milnesta-play")};
}

// A missing path is Missing even under a missing parent. A folder with data/ or default/ is
// Project. Any other content, or a plain file, is Other.
TEST(NewProject, FolderKinds) {
  test::cTestFolder folder;
  test::WriteFile("with_data/data/System.dat", "x");
  fs::create_directories("with_default/default");
  fs::create_directories("empty");
  test::WriteFile("other/notes.txt", "mine");
  test::WriteFile("a_file", "x");
  const struct {
    const char* m_szPath;
    eFolderKind m_kind;
  } cases[] = {
      {"missing", eFolderKind::Missing},       {"missing/deeper", eFolderKind::Missing},
      {"empty", eFolderKind::Empty},           {"with_data", eFolderKind::Project},
      {"with_default", eFolderKind::Project},  {"other", eFolderKind::Other},
      {"a_file", eFolderKind::Other},
  };
  for (const auto& c : cases) EXPECT_EQ(FolderKindOf(c.m_szPath), c.m_kind) << c.m_szPath;
}

// FactoryBeside is given the program folder and finds prefix/share/milnesta from prefix/bin. It
// finds nothing before the tree exists, without the game program, or from an empty path.
TEST(NewProject, TheFactoryIsFoundBesideTheProgramFolder) {
  test::cTestFolder folder;
  EXPECT_FALSE(FactoryBeside(fs::absolute("prefix/bin")));
  const cInstalledFactory small = SmallFactory();
  const auto found = FactoryBeside(fs::absolute("prefix/bin"));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->m_data, small.m_data);
  EXPECT_EQ(found->m_gameProgram, small.m_gameProgram);
  fs::remove("prefix/bin/milnesta-play");
  EXPECT_FALSE(FactoryBeside(fs::absolute("prefix/bin"))) << "no game program";
  EXPECT_FALSE(FactoryBeside({}));
}

TEST(NewProject, WritesTheFactoryDataTheGameProgramAndData) {
  // Both a folder that does not exist yet and an existing empty one are accepted.
  for (const bool existing : {false, true}) {
    test::cTestFolder folder;
    const cInstalledFactory factory = SmallFactory();
    if (existing) fs::create_directories("game");
    std::string error;
    ASSERT_TRUE(WriteNewProject(factory, "game", error)) << error;
    // data/System.dat reads "system", the content of default/System.dat, so the project's data
    // folder is made from default.
    EXPECT_EQ(Listing("game"), (std::vector<std::string>{"Game.exe", "bmp", "bmp/Block.bmp", "data",
                                                          "data/System.dat", "default", "default/System.dat",
                                                          "e_data", "e_data/EditConfig.dat"}));
    EXPECT_EQ(test::ReadFile("game/Game.exe"), test::ReadFile(MILNESTA_DECOY_GAME));
    EXPECT_EQ(test::ReadFile("game/data/System.dat"), "system");
    EXPECT_EQ(FolderKindOf("game"), eFolderKind::Project);
  }
}

// Each case breaks one thing in an otherwise valid setup, and its error is matched as a substring
// of the message.
TEST(NewProject, RefusalsChangeNothing) {
  struct cCase {
    const char* m_szName;
    void (*m_pPrepare)(cInstalledFactory& factory);
    const char* m_szError;
  };
  const cCase cases[] = {
      {"a folder with a file of the user's", [](cInstalledFactory&) { test::WriteFile("game/notes.txt", "mine"); },
       "not an empty folder"},
      {"a project already", [](cInstalledFactory&) { fs::create_directories("game/data"); }, "not an empty folder"},
      {"factory data without default", [](cInstalledFactory& f) { fs::remove_all(f.m_data / "default"); },
       "no factory data"},
      {"a program without the game marker",
       [](cInstalledFactory& f) { fs::copy_file(MILNESTA_DECOY_PLAIN, f.m_gameProgram, fs::copy_options::overwrite_existing); },
       "not a game program"},
      {"a copy that fails half-way (the factory data hold data already)",
       [](cInstalledFactory& f) { test::WriteFile(f.m_data / "data/System.dat", "stale"); }, "cannot copy the default"},
  };
  // existing = true repeats every refusal with "game" already present and empty.
  for (const bool existing : {false, true}) {
    for (const cCase& c : cases) {
      SCOPED_TRACE(std::string(c.m_szName) + (existing ? ", into an empty folder" : ", into a new folder"));
      test::cTestFolder folder;
      cInstalledFactory factory = SmallFactory();
      if (existing) fs::create_directories("game");
      c.m_pPrepare(factory);
      // Snapshot of whether game exists and what it holds. After the refusal it must neither have
      // been created or removed nor hold a partial copy.
      const bool before = fs::exists("game");
      const std::vector<std::string> listing = before ? Listing("game") : std::vector<std::string>{};
      std::string error;
      EXPECT_FALSE(WriteNewProject(factory, "game", error));
      EXPECT_NE(error.find(c.m_szError), std::string::npos) << error;
      ASSERT_EQ(fs::exists("game"), before);
      if (before) {
        EXPECT_EQ(Listing("game"), listing);
      }
    }
  }
}

// This build's factory data and game program lie beside the test program as an
// installation has them (bin/ and share/milnesta/).
TEST(NewProject, TheBuildsFactoryDataMakeAProjectThatOpensOnItsFirstStage) {
  // ASSERT stops here if the build did not place the factory data and game program beside the test
  // program.
  const auto factory = FactoryBeside(base::ProgramFolder());
  ASSERT_TRUE(factory) << "no factory data beside " << base::ProgramFolder();
  test::cTestFolder folder;
  std::string error;
  ASSERT_TRUE(WriteNewProject(*factory, "game", error)) << error;
  // The file a user hands on with the game stays small.
  EXPECT_LT(fs::file_size("game/Game.exe"), 8u * 1024 * 1024);
  EXPECT_TRUE(stage::FileCarriesGameMarker("game/Game.exe"));

  fs::current_path("game");
  cProject project;
  // Any question or error box fails the test, so Ready alone is not enough: start-up must need no
  // answer from the user.
  struct cNoQuestions : cStartupUi {
    bool AskYesNo(const std::string& text, const std::string&) override {
      ADD_FAILURE() << "asked: " << text;
      return false;
    }
    void ShowError(const std::string& text) override { ADD_FAILURE() << "error: " << text; }
  } ui;
  ASSERT_EQ(InitializeProject(project, ui, 1280, 1024), eStartup::Ready);
  EXPECT_TRUE(project.m_warnings.Empty()) << project.m_warnings.List().front();
  EXPECT_TRUE(project.m_document.m_bStageOpen);
  fs::current_path(folder.Path());
}

}  // namespace
}  // namespace mn::app
