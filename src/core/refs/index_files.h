#pragma once
// The index of a project built from its files, read as they are stored: nothing is
// repaired, so a reference a later normalisation would re-point is still seen where it
// points. Paths are relative to the current folder (the project folder). The shared
// files are read from data\, else from default\ as the editor's start-up would.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "refs/project_index.h"

namespace mn::refs {

// The stage files of the project: data\stg4\<name>.stg4_NNN, by name (not the
// temporaries of a save, nor the kept copies of old_ver\).
std::vector<std::string> ProjectStageFiles();

// Reads a stage file as stored (a file torn by an interrupted save: its work copy, as
// opening it would) and indexes it. Null with the reader's message on a file that
// cannot be read; cancel (when given) stops the read between cells.
std::shared_ptr<const cIndexPart> IndexStageFile(const std::string& storedPath, std::string* error,
                                                 const std::atomic<bool>* cancel = nullptr);

// The shared files: common palette, database, system data, world map, project options
// and the common variable names. A file that cannot be read from either folder leaves
// its part out and adds the message to errors.
void IndexSharedFiles(cProjectIndex& index, std::vector<std::string>& errors);

// Everything: the shared files and every stage file. Stops early (with what was built)
// once cancel is set.
cProjectIndex IndexProjectFiles(std::vector<std::string>& errors, const std::atomic<bool>* cancel = nullptr);

}  // namespace mn::refs
