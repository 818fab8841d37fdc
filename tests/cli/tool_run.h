#pragma once
// Runs a built program and collects its exit code and output.
#include <string>

namespace mn::test {

struct cRunResult {
  int m_nExitCode = -1;
  std::string m_strOut;  // standard output and standard error together
};

cRunResult RunProgram(const std::string& commandLine);

}  // namespace mn::test
