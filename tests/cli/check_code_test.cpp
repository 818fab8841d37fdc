// milnesta-tool check-code: messages one per line, exit status by the result.
#include <gtest/gtest.h>

#include "cli/tool_run.h"

#include <string>

namespace {

struct cRun {
  int m_nStatus;
  std::string m_strOut;
};

cRun RunTool(const std::string& code) {
  std::string quoted = "'";
  for (char c : code) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  quoted += "'";
  const mn::test::cRunResult result = mn::test::RunProgram(std::string(MILNESTA_TOOL) + " check-code " + quoted);
  return cRun{result.m_nExitCode, result.m_strOut};
}

TEST(CheckCodeCommand, PrintsMessagesAndFailsWithThem) {
  const cRun ok = RunTool("C5 = rand(0,5)");
  EXPECT_EQ(ok.m_nStatus, 0);
  EXPECT_EQ(ok.m_strOut, "");

  const cRun twice = RunTool("hp = (1 / 0) / 0");
  EXPECT_EQ(twice.m_nStatus, 1);
  EXPECT_EQ(twice.m_strOut, "0除算が行われました！(1 / 0)\n0除算が行われました！(hp = 0 / 0)\n");

  // Full-width text is converted to CP932 for the check and back for the message.
  const cRun wide = RunTool("ＨＰ = 1");
  EXPECT_EQ(wide.m_nStatus, 1);
  EXPECT_EQ(wide.m_strOut, "定数 \"ＨＰ\" が認識できません！\n");

  // 101 bytes do not fit the code field.
  EXPECT_EQ(RunTool("C1 = " + std::string(96, '1')).m_nStatus, 1);
}

// The text after the command is the code, even when it starts with "-"; "--" ends the
// options before it.
TEST(CheckCodeCommand, ATextStartingWithAMinusIsCode) {
  struct cCase {
    const char* m_szArgs;
    int m_nStatus;
    const char* m_szOut;
  } cases[] = {
      {"check-code '-5 + C1'", 0, ""},
      {"check-code -- '-5 + C1'", 0, ""},
      {"check-code '- 5'", 1, "定数 \"-\" が認識できません！\n"},
      {"-- check-code '-x'", 1, "定数 \"-x\" が認識できません！\n"},
  };
  for (const cCase& c : cases) {
    const mn::test::cRunResult result = mn::test::RunProgram(std::string(MILNESTA_TOOL) + " " + c.m_szArgs);
    EXPECT_EQ(result.m_nExitCode, c.m_nStatus) << c.m_szArgs << ": " << result.m_strOut;
    EXPECT_EQ(result.m_strOut, c.m_szOut) << c.m_szArgs;
  }
}

}  // namespace
