// dump and convert: read a project file of any supported version in the project context
// and print it, or write it back as the editor saves it now. The project is the one the
// file lies in (or --project), never the folder the tool happens to run in.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>

#include "commands.h"
#include "file_kind.h"
#include "json_dump.h"
#include "model/palette/project_context.h"
#include "record/atomic_file.h"

namespace mn::cli {
namespace fs = std::filesystem;
namespace {

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

const cFileKind* KindFor(const fs::path& file, const cToolOptions& options, std::string& error) {
  const std::string wanted = options.m_kind ? Lower(*options.m_kind) : std::string();
  const std::string name = Lower(file.filename().string());
  for (const cFileKind& kind : FileKinds()) {
    if (options.m_kind ? Lower(kind.m_strName) == wanted : kind.m_matches(name)) return &kind;
  }
  if (options.m_kind) {
    error = "unknown kind " + *options.m_kind + "; known kinds:";
    for (const cFileKind& kind : FileKinds()) error += " " + kind.m_strName;
  } else {
    error = "cannot tell the kind of " + file.filename().string() + " from its name; use --kind";
  }
  return nullptr;
}

// The project a file belongs to: the folder --project names, or else the nearest
// folder above the file that holds a data folder. Empty when there is none.
fs::path ProjectFolderOf(const fs::path& file, const cToolOptions& options) {
  std::error_code ec;
  if (options.m_project) return fs::absolute(*options.m_project, ec);
  for (fs::path folder = file.parent_path(); !folder.empty(); folder = folder.parent_path()) {
    if (fs::is_directory(folder / "data", ec)) return folder;
    if (folder == folder.parent_path()) break;
  }
  return {};
}

// Resolves the files against the folder the tool was started in. A kind that refers to
// other project files is read in its project, whose folder becomes the current one
// (records name those files relative to it); without a project that is said, and the
// file is read as it is stored.
bool EnterProject(const cToolOptions& options, const cFileKind& kind, std::vector<fs::path>& files,
                  std::optional<model::cProjectContext>& project, std::string& error) {
  std::error_code ec;
  for (fs::path& file : files) file = fs::absolute(file, ec).lexically_normal();
  if (!kind.m_bNeedsProject) return true;
  const fs::path folder = ProjectFolderOf(files[0], options);
  if (folder.empty()) {
    std::cerr << "no project folder holds " << files[0].string()
              << " (no folder above it has a data folder): its references to other project files are read as "
                 "stored, nothing is normalised; name the project with --project DIR\n";
    return true;
  }
  fs::current_path(folder, ec);
  if (ec) {
    error = "cannot enter the project folder " + folder.string() + ": " + ec.message();
    return false;
  }
  record::cLoadWarnings warnings;
  warnings.SetReadOnly(true);
  project.emplace();
  model::LoadProjectContextReadOnly(*project, warnings);
  return true;
}

// The file's kind, its project entered, the file read; null (after saying why) when
// any step failed, with the exit code in code.
std::unique_ptr<cLoadedFile> LoadFile(std::vector<fs::path>& files, const cToolOptions& options, int& code) {
  std::string error;
  const cFileKind* kind = KindFor(files[0], options, error);
  if (!kind) {
    std::cerr << error << "\n";
    code = 1;
    return nullptr;
  }
  std::optional<model::cProjectContext> project;
  if (!EnterProject(options, *kind, files, project, error)) {
    std::cerr << error << "\n";
    code = 2;
    return nullptr;
  }
  std::unique_ptr<cLoadedFile> loaded = kind->m_load(files[0], project ? &*project : nullptr, error);
  if (!loaded) {
    std::cerr << error << "\n";
    code = 1;
  }
  return loaded;
}

}  // namespace

int RunDump(const cToolOptions& options) {
  std::vector<fs::path> files = {options.m_args[0]};
  int code = 0;
  std::unique_ptr<cLoadedFile> loaded = LoadFile(files, options, code);
  if (!loaded) return code;
  std::cout << ToJson(loaded->Dump()).dump(2) << "\n";
  return 0;
}

int RunConvert(const cToolOptions& options) {
  std::vector<fs::path> files = {options.m_args[0], options.m_args[1]};
  int code = 0;
  std::unique_ptr<cLoadedFile> loaded = LoadFile(files, options, code);
  if (!loaded) return code;
  std::string bytes;
  std::string error;
  if (!loaded->SavedBytes(bytes, error) || !record::WriteFileAtomic(files[1], bytes, error)) {
    std::cerr << files[1].string() << ": " << error << "\n";
    return 1;
  }
  return 0;
}

}  // namespace mn::cli
