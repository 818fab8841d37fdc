/*
 * Plans and makes a copy of a chosen file into a folder of the project, which is the current
 * folder. PlanProjectCopy works out the source, the target and its stored path, and classifies the
 * target as free, the same file or a different file. MakeProjectCopy then writes the copy, doing
 * nothing for the same file.
 */
#include "app/project_copy.h"

#include <system_error>

#include "record/atomic_file.h"
#include "text/stored_path.h"

namespace mn::app {
namespace fs = std::filesystem;

bool InsideProjectFolder(const fs::path& native) {
  std::error_code ec;
  // Example: with current folder /p, /p/bmp/a.bmp gives bmp/a.bmp and is inside, while /q/a.bmp
  // gives ../q/a.bmp and is outside.
  const fs::path relative = fs::absolute(native, ec).lexically_normal().lexically_relative(fs::current_path(ec));
  return !relative.empty() && *relative.begin() != "..";
}

bool PlanProjectCopy(const fs::path& chosen, const char* storedFolder, cProjectCopy& copy) {
  std::error_code ec;
  const fs::path root = fs::current_path(ec);
  copy.m_source = fs::absolute(chosen, ec);
  copy.m_target = (fs::absolute(text::NativePath(storedFolder), ec) / chosen.filename()).lexically_normal();
  // Fails before the target is inspected when the name has no stored form.
  if (!text::StoredPathOf(copy.m_target, root, copy.m_strStored)) return false;
  copy.m_eTarget = eCopyTarget::Free;
  if (fs::exists(copy.m_target, ec)) {
    std::string a, b, error;
    // Either the same file on disk or one with identical bytes counts as SameFile; read errors
    // count as different.
    const bool same = fs::equivalent(copy.m_source, copy.m_target, ec) ||
                      (record::ReadWholeFile(copy.m_source, a, error) && record::ReadWholeFile(copy.m_target, b, error) &&
                       a == b);
    copy.m_eTarget = same ? eCopyTarget::SameFile : eCopyTarget::OtherFile;
  }
  return true;
}

bool MakeProjectCopy(const cProjectCopy& copy, std::string& error) {
  if (copy.m_eTarget == eCopyTarget::SameFile) return true;
  std::string bytes;
  if (!record::ReadWholeFile(copy.m_source, bytes, error)) return false;
  std::error_code ec;
  // Missing folders above the target are created first; only then is the file written atomically.
  fs::create_directories(copy.m_target.parent_path(), ec);
  if (ec) {
    error = copy.m_target.parent_path().string() + ": " + ec.message();
    return false;
  }
  return record::WriteFileAtomic(copy.m_target, bytes, error);
}

}  // namespace mn::app
