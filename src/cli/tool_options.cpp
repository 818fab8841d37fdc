#include "tool_options.h"

namespace mn::cli {

namespace {

// The options that take a value, and where it goes.
std::optional<std::string>* ValueOption(cToolOptions& options, const std::string& name) {
  if (name == "--kind") return &options.m_kind;
  if (name == "--project") return &options.m_project;
  if (name == "--seconds") return &options.m_seconds;
  if (name == "--transparent") return &options.m_transparent;
  if (name == "--line") return &options.m_line;
  if (name == "--out") return &options.m_out;
  return nullptr;
}

// Commands whose argument is a text of the user's own (a code text may start with
// "-"): nothing after the command is taken for an option.
bool TakesRawText(const std::string& command) { return command == "check-code"; }

}  // namespace

bool ParseToolOptions(int argc, char** argv, cToolOptions& options, std::string& error) {
  bool optionsEnded = false;  // after "--" every argument is positional
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (optionsEnded || TakesRawText(options.m_strCommand)) {
      if (options.m_strCommand.empty()) options.m_strCommand = arg;
      else options.m_args.push_back(arg);
    } else if (arg == "--help" || arg == "-h") {
      options.m_bHelp = true;
    } else if (arg == "--in-place") {
      options.m_bInPlace = true;
    } else if (std::optional<std::string>* value = ValueOption(options, arg)) {
      if (i + 1 >= argc) {
        error = arg + " needs a value";
        return false;
      }
      *value = argv[++i];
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
