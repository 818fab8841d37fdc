// milnesta-tool: dumps, converts and checks project files without the editor.
#include <iostream>

#include "commands.h"
#include "tool_options.h"

int main(int argc, char** argv) {
  using namespace mn::cli;
  cToolOptions options;
  std::string error;
  // Usage goes to stdout for --help and to stderr after any error, so the text is one lambda that
  // takes the stream.
  auto usageTo = [](std::ostream& out) {
    out << "usage: milnesta-tool COMMAND ... [--kind KIND] [--project DIR]\n";
    for (const cCommand& command : Commands()) out << "  milnesta-tool " << command.m_szUsage << "\n";
    out << "options:\n"
           "  --kind KIND    read the file as KIND instead of the kind its name tells\n"
           "  --project DIR  the project folder whose other files a record needs (default: the folder\n"
           "                 above the file that holds a data folder)\n"
           "  --             the arguments that follow are no options\n"
           "  --help         print this text\n";
  };
  auto usage = [&] { usageTo(std::cerr); };
  // Every failure here (bad options, a wrong argument count, an unknown command) exits with 2.
  // Otherwise the exit code is the command's own return value.
  if (!ParseToolOptions(argc, argv, options, error)) {
    std::cerr << error << "\n";
    usage();
    return 2;
  }
  if (options.m_bHelp) {
    usageTo(std::cout);
    return 0;
  }
  // Commands are tried in the order Commands() lists them, and the first whose name equals the
  // command runs.
  for (const cCommand& command : Commands()) {
    if (options.m_strCommand != command.m_szName) continue;
    const auto args = static_cast<int>(options.m_args.size());
    // A command with kOneOrMore needs at least one argument; any other count must match exactly.
    // For example, m_nArgs 2 with three arguments prints usage.
    if (command.m_nArgs == kOneOrMore ? args < 1 : args != command.m_nArgs) {
      usage();
      return 2;
    }
    return command.m_pRun(options);
  }
  std::cerr << "unknown command " << options.m_strCommand << "\n";
  usage();
  return 2;
}
