/*
 * Classifies a target folder, finds the factory data and game program installed beside the running
 * program, and writes a new project from them. WriteNewProject checks everything before it writes:
 * FolderKindOf must report the folder missing or empty, the factory must hold its default folder,
 * and the game program must carry the game marker. Only then does it create the folder and run
 * CopyProject. If a copy fails, RemoveWritten undoes what was written. FactoryBeside derives both
 * factory paths from a program folder, and FindInstalledFactory applies it to the running
 * program's folder.
 */
#include "app/new_project.h"

#include <system_error>

#include "app/project_layout.h"
#include "base/program_location.h"
#include "stage/program_marker.h"

namespace mn::app {
namespace fs = std::filesystem;

eFolderKind FolderKindOf(const fs::path& folder) {
  std::error_code ec;
  const fs::file_status status = fs::status(folder, ec);
  // Only a real not_found counts as Missing; any other failure to read the status yields a type
  // that is not a directory, so the folder is reported as Other.
  if (status.type() == fs::file_type::not_found) return eFolderKind::Missing;
  if (status.type() != fs::file_type::directory) return eFolderKind::Other;
  // A project subfolder wins over emptiness checks, so a folder holding only data or default is a
  // Project, not Other.
  if (fs::is_directory(folder / kDataFolder, ec) || fs::is_directory(folder / kDefaultFolder, ec))
    return eFolderKind::Project;
  // is_empty reports false on error, and the !ec test also requires success, so an unreadable
  // folder is Other rather than Empty.
  return fs::is_empty(folder, ec) && !ec ? eFolderKind::Empty : eFolderKind::Other;
}

std::optional<cInstalledFactory> FactoryBeside(const fs::path& programFolder) {
  // Without this guard an empty path would give a parent path relative to the current folder.
  if (programFolder.empty()) return std::nullopt;
  cInstalledFactory factory;
  // Example: programFolder /opt/x/bin gives /opt/x/ joined with kFactoryDataFolder, normalised;
  // the game program is looked up inside programFolder itself.
  factory.m_data = (programFolder.parent_path() / kFactoryDataFolder).lexically_normal();
  factory.m_gameProgram = programFolder / kGameProgramInstalled;
  std::error_code ec;
  // Errors from either check read as absence, so an unreachable file also gives no factory.
  if (!fs::is_directory(factory.m_data / kDefaultFolder, ec) || !fs::is_regular_file(factory.m_gameProgram, ec))
    return std::nullopt;
  return factory;
}

std::optional<cInstalledFactory> FindInstalledFactory() { return FactoryBeside(base::ProgramFolder()); }

namespace {

// Removes what a failed write left: the folder itself when it was made here, else
// everything in it.
void RemoveWritten(const fs::path& folder, bool madeHere) {
  std::error_code ec;
  if (madeHere) {
    fs::remove_all(folder, ec);
    return;
  }
  // The folder existed before and was empty, so only its contents go and the folder stays; errors
  // are ignored and the removal goes as far as it can.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) fs::remove_all(entry.path(), ec);
}

bool Failed(const std::string& what, const std::error_code& ec, std::string& error) {
  error = what + ": " + ec.message();
  return false;
}

// Three steps in order: the factory data tree into folder, the game program under
// kGameProgramInProject, then data as a copy of the default folder just written. The first failure
// stops and fills error.
bool CopyProject(const cInstalledFactory& factory, const fs::path& folder, std::string& error) {
  std::error_code ec;
  fs::copy(factory.m_data, folder, fs::copy_options::recursive, ec);
  if (ec) return Failed("cannot copy " + factory.m_data.string() + " to " + folder.string(), ec, error);
  const fs::path game = folder / kGameProgramInProject;
  // copy_file with default options fails when the target already exists, and that also ends the
  // copy.
  fs::copy_file(factory.m_gameProgram, game, ec);
  if (ec) return Failed("cannot copy " + factory.m_gameProgram.string() + " to " + game.string(), ec, error);
  // The source is the project's own default folder after the first step, so data starts identical
  // to the factory defaults.
  fs::copy(folder / kDefaultFolder, folder / kDataFolder, fs::copy_options::recursive, ec);
  if (ec) return Failed("cannot copy the default data to " + (folder / kDataFolder).string(), ec, error);
  return true;
}

}  // namespace

bool WriteNewProject(const cInstalledFactory& factory, const fs::path& folder, std::string& error) {
  const eFolderKind kind = FolderKindOf(folder);
  // Refuses before anything is written, so a refusal never needs a clean-up.
  if (kind == eFolderKind::Project || kind == eFolderKind::Other) {
    error = folder.string() + ": not an empty folder";
    return false;
  }
  std::error_code ec;
  if (!fs::is_directory(factory.m_data / kDefaultFolder, ec)) {
    error = factory.m_data.string() + ": no factory data (default folder missing)";
    return false;
  }
  // The marker check runs before any write, so an unmarked program leaves the target untouched.
  if (!stage::FileCarriesGameMarker(factory.m_gameProgram)) {
    error = factory.m_gameProgram.string() + ": not a game program";
    return false;
  }
  // Records whether the folder itself is new, so a rollback removes it instead of only emptying
  // it.
  const bool madeHere = kind == eFolderKind::Missing;
  // create_directories returns false also when nothing needed creating; only a set error code
  // counts as failure.
  if (madeHere && !fs::create_directories(folder, ec) && ec) return Failed("cannot create " + folder.string(), ec, error);
  if (CopyProject(factory, folder, error)) return true;
  // CopyProject has already filled error; this only removes the partial result.
  RemoveWritten(folder, madeHere);
  return false;
}

}  // namespace mn::app
