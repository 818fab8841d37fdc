#include "tool_options.h"

namespace mn::cli {

bool ParseToolOptions(int argc, char** argv, cToolOptions& options, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      options.m_bHelp = true;
    } else if (arg == "--kind" || arg == "--project") {
      if (i + 1 >= argc) {
        error = arg + " needs a value";
        return false;
      }
      (arg == "--kind" ? options.m_kind : options.m_project) = argv[++i];
    } else if (arg.size() > 1 && arg[0] == '-') {
      error = "unknown option " + arg;
      return false;
    } else if (options.m_strCommand.empty()) {
      options.m_strCommand = arg;
    } else {
      options.m_args.push_back(arg);
    }
  }
  if (options.m_strCommand.empty() && !options.m_bHelp) {
    error = "no command given";
    return false;
  }
  return true;
}

}  // namespace mn::cli
