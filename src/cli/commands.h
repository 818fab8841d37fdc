#pragma once
// The tool's commands. Each returns the process exit code and prints its own output.
#include <string>
#include <vector>

#include "tool_options.h"

namespace mn::cli {

struct cCommand {
  const char* m_szName;
  const char* m_szUsage;
  int m_nArgs;  // positional arguments it takes
  int (*m_pRun)(const cToolOptions& options);
};

const std::vector<cCommand>& Commands();

int RunDump(const cToolOptions& options);
int RunConvert(const cToolOptions& options);
int RunCheck(const cToolOptions& options);
int RunCheckCode(const cToolOptions& options);

}  // namespace mn::cli
