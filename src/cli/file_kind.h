#pragma once
// A kind of project file the tool can dump and convert: how it is recognised by its
// name, and how it is read in the project context and written back as the editor saves
// it now (current version, upgrades and normalisation applied).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "record/dump_node.h"

namespace mn::cli {

// A file read by the tool.
class cLoadedFile {
 public:
  virtual ~cLoadedFile() = default;
  virtual record::cDumpNode Dump() const = 0;
  // The bytes the editor would write for it now.
  virtual bool SavedBytes(std::string& bytes, std::string& error) const = 0;
};

struct cFileKind {
  std::string m_strName;  // for --kind and messages
  // True when a file name (lower case, no folder) is of this kind.
  std::function<bool(const std::string& lowerName)> m_matches;
  // Reads the file. The current folder is the project folder (--project).
  std::function<std::unique_ptr<cLoadedFile>(const std::filesystem::path& file, std::string& error)> m_load;
};

// Every kind, in the order names are tried.
const std::vector<cFileKind>& FileKinds();

}  // namespace mn::cli
