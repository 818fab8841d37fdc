#pragma once
// Preparing the project folder at start: the factory data copied to data\ when the
// project has none, the project's folders, and the leftovers of killed saves removed.
#include <string>
#include <vector>

namespace mn::app {

bool IsFolder(const char* storedPath);

// Copies the whole default\ folder to a new data\ folder. On failure the partial copy is
// deleted again and the error says why.
bool CopyDefaultData(std::string& error);

// Creates the project folders (existing ones are left alone).
void CreateProjectFolders();

// Temporary files of saves that were killed before they finished, in the project
// folder and the folders it keeps files in, as stored paths.
std::vector<std::string> StraySavesInProject();
// Removes them; returns how many were removed.
int RemoveStraySavesInProject();

// The newest default stage of data\stg4; when there is none, the newest of
// default\stg4 is copied there under its own tag (never over an existing file).
// Returns the stored path found or copied, empty when there is none.
std::string EnsureDefaultStage();

}  // namespace mn::app
