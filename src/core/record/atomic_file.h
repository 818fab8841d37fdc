#pragma once
// Saving replaces a file in one step: the bytes go to a temporary file beside the
// target, are flushed and synced, and the temporary file is renamed over the target,
// then the folder is synced. A crash at any moment leaves the old file or the new one.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace mn::record {

// The suffix of the temporary file of a save in progress ("<name>.saving").
inline constexpr const char* kSavingSuffix = ".saving";

bool WriteFileAtomic(const std::filesystem::path& target, std::string_view bytes,
                     std::string& error);

// Hands its argument the next bytes of the temporary file; false (with the reason)
// when they could not be written.
using cFileSink = std::function<bool(std::string_view bytes, std::string& error)>;
// The same for bytes made while they are written: produce gives the file's bytes to
// the sink in order, block by block. When produce fails (false, with the reason) or a
// write fails, the temporary file goes and the target stays as it was.
bool WriteFileAtomic(const std::filesystem::path& target,
                     const std::function<bool(const cFileSink& sink, std::string& error)>& produce,
                     std::string& error);

// Removes temporary files that a killed save left in folder (not recursive).
// Returns how many were removed.
int RemoveStraySaves(const std::filesystem::path& folder);

// Reads a whole file. False with a message when it cannot be opened or read.
bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes, std::string& error);

}  // namespace mn::record
