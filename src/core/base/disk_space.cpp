/*
 * Answers free disk space from a test probe when one is set, otherwise from
 * std::filesystem::space.
 */
#include "base/disk_space.h"

#include <mutex>
#include <system_error>

namespace mn::base {
namespace {
std::mutex g_mutex;
cDiskProbe g_probe;
}  // namespace

std::optional<std::uintmax_t> FreeDiskBytes(const std::filesystem::path& path) {
  cDiskProbe probe;
  {
    std::lock_guard lock(g_mutex);
    // The probe is copied under the lock and called after the lock is released, so a slow probe
    // does not hold the mutex.
    probe = g_probe;
  }
  if (probe) return probe(path);
  std::error_code ec;
  const std::filesystem::space_info space = std::filesystem::space(path.empty() ? "." : path, ec);
  // A maximum value reported as available is treated as unknown.
  if (ec || space.available == static_cast<std::uintmax_t>(-1)) return std::nullopt;
  return space.available;
}

void SetDiskProbe(cDiskProbe probe) {
  std::lock_guard lock(g_mutex);
  g_probe = std::move(probe);
}

}  // namespace mn::base
