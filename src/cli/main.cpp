// milnesta-tool: dumps, converts and checks project files without the editor.
#include <iostream>

#include "commands.h"
#include "tool_options.h"

int main(int argc, char** argv) {
  using namespace mn::cli;
  cToolOptions options;
  std::string error;
  auto usage = [] {
    std::cerr << "usage: milnesta-tool COMMAND ...\n";
    for (const cCommand& command : Commands()) std::cerr << "  milnesta-tool " << command.m_szUsage << "\n";
  };
  if (!ParseToolOptions(argc, argv, options, error)) {
    std::cerr << error << "\n";
    usage();
    return 2;
  }
  for (const cCommand& command : Commands()) {
    if (options.m_strCommand != command.m_szName) continue;
    if (static_cast<int>(options.m_args.size()) != command.m_nArgs) {
      usage();
      return 2;
    }
    return command.m_pRun(options);
  }
  std::cerr << "unknown command " << options.m_strCommand << "\n";
  usage();
  return 2;
}
