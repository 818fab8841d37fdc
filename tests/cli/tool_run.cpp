/*
 * Runs a command line through the shell with stderr merged into stdout and returns all its output
 * with the exit code, or -1 when it did not exit normally.
 */
#include "cli/tool_run.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace mn::test {

cRunResult RunProgram(const std::string& commandLine) {
  cRunResult result;
  FILE* pipe = popen((commandLine + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer{};
  std::size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.m_strOut.append(buffer.data(), n);
  int status = pclose(pipe);
  result.m_nExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace mn::test
