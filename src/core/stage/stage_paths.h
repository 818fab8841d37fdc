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

// A stage file is opened and saved only inside the project folder, where the project
// (its world map, its settings) can name it. The stored ".\..." form of a chosen
// native file inside it; false when it lies outside (above it, or on another drive).
bool StoredStagePathOf(const std::filesystem::path& native, std::string& stored);
// The refusal of a stage file outside the project folder, naming the chosen file.
std::string OutsideProjectStageText(const std::filesystem::path& chosen);

// "<name>.stg4_513": the name with its extension replaced by the current version's
// stage extension.
std::string WithCurrentStageExtension(std::string_view stored);

}  // namespace mn::stage
