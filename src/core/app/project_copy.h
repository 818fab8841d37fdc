#pragma once
// A picture or a sound chosen outside the project folder cannot be named by the
// project: the user may copy it into the folder its chooser opens in, and the project
// then names the copy. A different file of the same name already there is replaced
// only when the user says so.
#include <filesystem>
#include <string>

namespace mn::app {

enum class eCopyTarget {
  Free,       // no file of that name in the folder yet
  SameFile,   // the folder already holds a file with the same bytes: nothing to copy
  OtherFile,  // a different file has the name: copying replaces it
};

struct cProjectCopy {
  std::filesystem::path m_source;
  std::filesystem::path m_target;  // native, below the project folder
  std::string m_strStored;         // the stored path of m_target, relative to the project
  eCopyTarget m_eTarget = eCopyTarget::Free;
};

// Where chosen goes in the folder storedFolder of the project (the current folder).
// False when the name has no stored (CP932) form.
bool PlanProjectCopy(const std::filesystem::path& chosen, const char* storedFolder, cProjectCopy& copy);
// Copies the file (creating the folder; a SameFile copy does nothing). False with the
// reason.
bool MakeProjectCopy(const cProjectCopy& copy, std::string& error);

// Whether native lies below the project folder (the current folder).
bool InsideProjectFolder(const std::filesystem::path& native);

}  // namespace mn::app
