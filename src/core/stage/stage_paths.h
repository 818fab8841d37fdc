#pragma once
// Stage file names: stored paths relative to the project folder in the ".\" form and
// the current version's stage extension.
#include <filesystem>
#include <string>
#include <string_view>

namespace mn::stage {

// A relative stored path is returned unchanged. A native absolute path below the
// project folder becomes ".\..." (or "..\..." above it); false when no relative form
// exists, and stored then holds the absolute path in stored form.
bool MakeRelative(const std::filesystem::path& native, std::string& stored);

// "<name>.stg4_513": the name with its extension replaced by the current version's
// stage extension.
std::string WithCurrentStageExtension(std::string_view stored);

}  // namespace mn::stage
