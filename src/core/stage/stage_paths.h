#pragma once
// Stage file names: stored paths relative to the project folder in the ".\" form, the
// name part after the last separator, and the path without its extension. Separators
// are found Shift-JIS aware: a 0x5C trail byte is part of a character, not a separator.
#include <filesystem>
#include <string>
#include <string_view>

namespace mn::stage {

// A relative stored path is returned unchanged. A native absolute path below the
// project folder becomes ".\..." (or "..\..." above it); false when no relative form
// exists, and stored then holds the absolute path in stored form.
bool MakeRelative(const std::filesystem::path& native, std::string& stored);

// The text after the last separator.
std::string FileNameOf(std::string_view stored);

// The path without the extension of its last component (text from the last full stop
// that follows the last separator).
std::string WithoutExtension(std::string_view stored);

// "<name>.stg4_513": the name with its extension replaced by the current version's
// stage extension.
std::string WithCurrentStageExtension(std::string_view stored);

}  // namespace mn::stage
