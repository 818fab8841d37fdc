#pragma once
// Project files name each other by stored paths: CP932, backslash-separated and
// relative to the project folder ("bmp\Back.bmp", ".\data\stg4\a.stg4_513"). This is
// the one place that maps them to files of this machine and back.
#include <filesystem>
#include <string>
#include <string_view>

namespace mn::text {

// The native file for a stored path below root (default: the current folder). Each
// component is decoded from CP932; where the exact name does not exist, a
// case-insensitive match in its folder is used, so that data made on a system with
// case-insensitive names still opens. Absolute stored paths ("C:\..." or "/...") are
// taken as they are, with separators mapped.
std::filesystem::path NativePath(std::string_view stored,
                                 const std::filesystem::path& root = {});

// The stored (CP932, backslash) form of a native path relative to root, without a
// leading ".\". Returns false when the path is not below root or has no CP932 form.
bool StoredPathOf(const std::filesystem::path& native, const std::filesystem::path& root,
                  std::string& stored);

// The text after the last separator (Shift-JIS aware: a 0x5C trail byte is part of a
// character, not a separator).
std::string FileNameOf(std::string_view stored);

// The path without the extension of its last component (text from the last full stop
// that follows the last separator).
std::string WithoutExtension(std::string_view stored);

// The extension of the last component without its full stop; empty when it has none.
std::string ExtensionOf(std::string_view stored);

// The stored form of a file the user chose: relative to the project folder (the current
// folder) when it lies below it, else absolute; backslash-separated either way. False
// when its name has no CP932 form.
bool StoredFormOf(const std::filesystem::path& native, std::string& stored);

// Joins two stored paths with one backslash.
std::string JoinStored(std::string_view folder, std::string_view name);

}  // namespace mn::text
