#pragma once
// The tool's commands. Each returns the process exit code and prints its own output.
#include <string>
#include <vector>

#include "tool_options.h"

namespace mn::cli {

inline constexpr int kOneOrMore = -1;

struct cCommand {
  const char* m_szName;
  const char* m_szUsage;
  int m_nArgs;  // positional arguments it takes; kOneOrMore for a list
  int (*m_pRun)(const cToolOptions& options);
};

const std::vector<cCommand>& Commands();

int RunDump(const cToolOptions& options);
int RunConvert(const cToolOptions& options);
int RunCheck(const cToolOptions& options);
int RunRefs(const cToolOptions& options);
int RunCheckCode(const cToolOptions& options);
int RunRenderAudio(const cToolOptions& options);
int RunConvertBitmap(const cToolOptions& options);

}  // namespace mn::cli
