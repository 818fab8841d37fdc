// dump and convert: read a project file of any supported version in the project context
// and print it, or write it back as the editor saves it now.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "commands.h"
#include "file_kind.h"
#include "json_dump.h"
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

// Resolves the file against the folder the tool was started in, then makes the
// project folder the current one: records name other project files relative to it.
bool EnterProject(const cToolOptions& options, std::vector<fs::path>& files, std::string& error) {
  std::error_code ec;
  for (fs::path& file : files) file = fs::absolute(file, ec);
  if (!options.m_project) return true;
  fs::current_path(*options.m_project, ec);
  if (ec) {
    error = "cannot enter the project folder " + *options.m_project + ": " + ec.message();
    return false;
  }
  return true;
}

std::unique_ptr<cLoadedFile> LoadFile(const fs::path& file, const cToolOptions& options) {
  std::string error;
  const cFileKind* kind = KindFor(file, options, error);
  if (!kind) {
    std::cerr << error << "\n";
    return nullptr;
  }
  std::unique_ptr<cLoadedFile> loaded = kind->m_load(file, error);
  if (!loaded) std::cerr << error << "\n";
  return loaded;
}

}  // namespace

int RunDump(const cToolOptions& options) {
  std::vector<fs::path> files = {options.m_args[0]};
  std::string error;
  if (!EnterProject(options, files, error)) {
    std::cerr << error << "\n";
    return 2;
  }
  std::unique_ptr<cLoadedFile> loaded = LoadFile(files[0], options);
  if (!loaded) return 1;
  std::cout << ToJson(loaded->Dump()).dump(2) << "\n";
  return 0;
}

int RunConvert(const cToolOptions& options) {
  std::vector<fs::path> files = {options.m_args[0], options.m_args[1]};
  std::string error;
  if (!EnterProject(options, files, error)) {
    std::cerr << error << "\n";
    return 2;
  }
  std::unique_ptr<cLoadedFile> loaded = LoadFile(files[0], options);
  if (!loaded) return 1;
  std::string bytes;
  if (!loaded->SavedBytes(bytes, error) || !record::WriteFileAtomic(files[1], bytes, error)) {
    std::cerr << files[1].string() << ": " << error << "\n";
    return 1;
  }
  return 0;
}

}  // namespace mn::cli
