// The programs' command lines: --help prints the usage and succeeds; an unknown
// option is refused with exit code 2 and changes nothing on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/tool_run.h"
#include "support/test_folder.h"

namespace {

// One command line and what it must do: its exit code and a piece of text expected somewhere in
// the combined output.
struct cUsageCase {
  const char* m_szProgram;
  const char* m_szArgs;
  int m_nExitCode;
  const char* m_szOutput;  // a part of what it prints
};

// The editor cases are added only when the build defines MILNESTA_EDITOR, so builds without the
// editor run fewer cases.
std::vector<cUsageCase> Cases() {
  std::vector<cUsageCase> cases = {
      {MILNESTA_TOOL, "--help", 0, "usage: milnesta-tool"},
      {MILNESTA_TOOL, "-h", 0, "check-code"},
      {MILNESTA_TOOL, "--frobnicate", 2, "unknown option --frobnicate"},
      {MILNESTA_TOOL, "dump --help", 0, "usage: milnesta-tool"},
      {MILNESTA_FACTORY, "--help", 0, "usage: milnesta-factory"},
      {MILNESTA_FACTORY, "--frobnicate out", 2, "unknown option --frobnicate"},
      {MILNESTA_FACTORY, "", 2, "no output folder"},
      {MILNESTA_FACTORY, "out --open-stage", 2, "--open-stage needs a value"},
      {MILNESTA_FACTORY, "out --icons", 2, "--icons needs a value"},
      {MILNESTA_PLAYER, "--help", 0, "usage: milnesta-play"},
  };
#ifdef MILNESTA_EDITOR
  cases.push_back({MILNESTA_EDITOR, "--help", 0, "usage: milnesta"});
  cases.push_back({MILNESTA_EDITOR, "--frobnicate", 2, "unknown option --frobnicate"});
  // A second --help case checks another part of the same usage text.
  cases.push_back({MILNESTA_EDITOR, "--help", 0, "--new-project FOLDER"});
  cases.push_back({MILNESTA_EDITOR, "--new-project", 2, "--new-project needs a folder"});
  cases.push_back({MILNESTA_EDITOR, "a b", 2, "more than one project folder"});
  // Naming a folder together with --new-project, or --choose-project with a folder, is refused as
  // two choices at once.
  cases.push_back({MILNESTA_EDITOR, "a --new-project b", 2, "give one of"});
  cases.push_back({MILNESTA_EDITOR, "--choose-project a", 2, "give one of"});
#endif
  return cases;
}

TEST(ProgramUsage, HelpSucceedsAndUnknownOptionsAreRefused) {
  // The empty test folder is the working folder, so a program that took an option for an output
  // folder would leave something in it.
  mn::test::cTestFolder folder;
  for (const cUsageCase& c : Cases()) {
    SCOPED_TRACE(std::string(c.m_szProgram) + " " + c.m_szArgs);
    const mn::test::cRunResult result =
        mn::test::RunProgram(std::string(c.m_szProgram) + " " + c.m_szArgs);
    EXPECT_EQ(result.m_nExitCode, c.m_nExitCode);
    EXPECT_NE(result.m_strOut.find(c.m_szOutput), std::string::npos) << result.m_strOut;
  }
  // Nothing took an option for a folder name.
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

}  // namespace
