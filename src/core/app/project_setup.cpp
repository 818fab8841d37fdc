/*
 * Prepares the current folder as a project at start-up. It copies the default data, creates the
 * folders, finds and deletes leftover temporary save files in the project folder and each folder
 * of kProjectFolders, and makes sure a default stage exists. The file-system calls here take an
 * error_code, so failures come back as return values or are ignored.
 */
#include "app/project_setup.h"

#include <filesystem>
#include <system_error>

#include "app/project_layout.h"
#include "record/atomic_file.h"
#include "record/record_file.h"
#include "text/stored_path.h"

namespace mn::app {
namespace fs = std::filesystem;

bool IsFolder(const char* storedPath) {
  std::error_code ec;
  return fs::is_directory(text::NativePath(storedPath), ec);
}

bool CopyDefaultData(std::string& error) {
  std::error_code ec;
  const fs::path from = fs::absolute(text::NativePath(kDefaultFolder), ec);
  const fs::path to = fs::absolute(kDataFolder, ec);
  fs::copy(from, to, fs::copy_options::recursive, ec);
  if (!ec) return true;
  error = "cannot copy " + from.string() + " to " + to.string() + ": " + ec.message();
  std::error_code ignored;
  // On a failed copy the target folder is removed with everything in it, so a later start does not
  // find a half-filled data folder.
  fs::remove_all(to, ignored);
  return false;
}

void CreateProjectFolders() {
  for (std::size_t i = 0; i < kCreatedFolderCount; ++i) {
    std::error_code ec;
    // Errors are ignored, so an existing folder, or one that cannot be made, does not stop the
    // loop.
    fs::create_directory(text::NativePath(kProjectFolders[i]), ec);
  }
}

namespace {

// The project folder itself and every folder it keeps files in.
std::vector<fs::path> SweptFolders() {
  std::vector<fs::path> folders{"."};
  for (const char* folder : kProjectFolders) folders.push_back(text::NativePath(folder));
  return folders;
}

}  // namespace

std::vector<std::string> StraySavesInProject() {
  std::vector<std::string> found;
  const fs::path root = fs::current_path();
  for (const fs::path& folder : SweptFolders())
    for (const fs::path& stray : record::StraySaves(folder)) {
      std::string stored;
      // A path that cannot be made relative to the project root is reported as found.
      found.push_back(text::StoredPathOf(fs::absolute(stray), root, stored) ? stored : stray.string());
    }
  return found;
}

int RemoveStraySavesInProject() {
  int removed = 0;
  for (const fs::path& folder : SweptFolders()) removed += record::RemoveStraySaves(folder);
  return removed;
}

std::string EnsureDefaultStage() {
  std::string found;
  if (record::FindNewestTagged(kDefaultStageData, "stg4", found)) return found;
  if (!record::FindNewestTagged(kDefaultStageFactory, "stg4", found)) return {};
  std::string target = std::string(kDefaultStageData);
  // The last three characters of the data path are replaced by those of the found factory file, so
  // the copy keeps that file's tag. Both paths must be at least three characters long.
  target.replace(target.size() - 3, 3, found.substr(found.size() - 3));
  std::error_code ec;
  // skip_existing leaves any file already at target untouched.
  fs::copy_file(text::NativePath(found), text::NativePath(target), fs::copy_options::skip_existing, ec);
  return ec ? std::string() : target;
}

}  // namespace mn::app
