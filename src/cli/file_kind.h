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

namespace mn::model {
struct cProjectContext;
}

namespace mn::cli {

// A file read by the tool.
class cLoadedFile {
 public:
  virtual ~cLoadedFile() = default;
  virtual record::cDumpNode Dump() const = 0;
  // The bytes the editor would write for it now.
  virtual bool SavedBytes(std::string& bytes, std::string& error) const = 0;
};

// Reads a file. project: the project the file belongs to (the current folder is then
// its folder), or null when there is none: references are then read and written as
// they are stored, with nothing normalised against an empty project.
using cLoadFile = std::function<std::unique_ptr<cLoadedFile>(const std::filesystem::path& file,
                                                             const model::cProjectContext* project,
                                                             std::string& error)>;

struct cFileKind {
  std::string m_strName;  // for --kind and messages
  // True when a file name (lower case, no folder) is of this kind.
  std::function<bool(const std::string& lowerName)> m_matches;
  cLoadFile m_load;
  // The file refers to other files of its project (database rows, palette entries).
  bool m_bNeedsProject = false;
};

// Every kind, in the order names are tried.
const std::vector<cFileKind>& FileKinds();

}  // namespace mn::cli
