/*
 * Finds the running program's folder through the Linux /proc/self/exe link.
 */
#include "base/program_location.h"

#include <system_error>

namespace mn::base {

std::filesystem::path ProgramFolder() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return self.parent_path();
}

}  // namespace mn::base
