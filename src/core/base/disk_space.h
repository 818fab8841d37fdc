#pragma once
// Free disk space, asked before each block of a file is written so that a write that
// cannot fit stops before it fills the disk. Tests put a probe of their own in place of
// the file system's answer to play a nearly full disk.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

namespace mn::base {

using cDiskProbe = std::function<std::optional<std::uintmax_t>(const std::filesystem::path&)>;

// The bytes an ordinary user may still write on the file system that holds path (a
// folder or a file); none when the file system does not say.
std::optional<std::uintmax_t> FreeDiskBytes(const std::filesystem::path& path);

// An empty probe goes back to the file system's answer.
void SetDiskProbe(cDiskProbe probe);

}  // namespace mn::base
