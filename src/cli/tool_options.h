#pragma once
// The tool's command line: a command, its positional arguments and the shared options.
#include <optional>
#include <string>
#include <vector>

namespace mn::cli {

struct cToolOptions {
  std::string m_strCommand;
  std::vector<std::string> m_args;
  std::optional<std::string> m_kind;     // --kind NAME
  std::optional<std::string> m_project;  // --project DIR
  bool m_bHelp = false;                   // --help or -h
  std::optional<std::string> m_seconds;      // --seconds N (render-audio)
  std::optional<std::string> m_transparent;  // --transparent N (convert-bitmap)
  std::optional<std::string> m_line;         // --line SRC:OUT (convert-bitmap)
  std::optional<std::string> m_out;          // --out DIR (convert-bitmap)
  bool m_bInPlace = false;                   // --in-place (convert-bitmap)
};

// False with a message on an unknown option or a missing option value. "--" ends the
// options; the text after "check-code" is never taken for an option.
bool ParseToolOptions(int argc, char** argv, cToolOptions& options, std::string& error);

}  // namespace mn::cli
