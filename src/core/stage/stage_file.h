#pragma once
// Reading and writing stage files (data\stg4\<name>.stg4_NNN, NNN the writer's version).
#include <string>

#include "record/record_file.h"

#include "stage/stage.h"
#include "stage/stage_context.h"

namespace mn::stage {

// The extension the editor writes now, and the tag search's extension.
inline constexpr const char* kStageExtension = "stg4";
inline constexpr const char* kCurrentStageExtension = "stg4_513";

// Reads a stage file into a fresh stage, validates it against the project and only
// then replaces live. False with the reader's message (file and byte offset) on a file
// that is missing or cannot be a stage; live is then unchanged.
bool LoadStageFile(cStage& live, const std::string& storedPath, const cStageContext& context,
                   std::string* error = nullptr);
// The same for bytes already in memory (the tool, tests and fuzzing).
bool ReadStageBytes(cStage& live, const record::cOpenedFile& file, const cStageContext& context,
                    std::string* error = nullptr);

// Validates, applies inheritance to the placed entries (both change the stage, as a
// save does) and writes the file atomically.
bool SaveStageFile(cStage& stage, const std::string& storedPath, const cStageContext& context,
                   std::string* error = nullptr);
// Writes a stage that PrepareForSave has prepared, atomically; the bytes go to the
// disk in large blocks while they are made. Reads nothing but the stage, so a copy of
// the stage may be written on another thread.
bool WriteStageFile(const cStage& prepared, const std::string& storedPath, std::string* error = nullptr);
// The bytes a save writes, from a copy (stage itself unchanged).
bool StageFileBytes(const cStage& stage, const cStageContext& context, std::string& bytes,
                    std::string* error = nullptr);

}  // namespace mn::stage
