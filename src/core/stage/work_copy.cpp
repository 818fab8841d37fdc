#include "stage/work_copy.h"

#include <unistd.h>

#include <system_error>

#include "record/atomic_file.h"
#include "stage/stage_paths.h"
#include "text/stored_path.h"

namespace mn::stage {
namespace fs = std::filesystem;

fs::path WorkCopyPath(const std::string& storedStagePath) {
  return text::NativePath(std::string(kWorkFolder) + text::FileNameOf(storedStagePath));
}

bool MakeWorkCopy(const fs::path& stage, const fs::path& work, eWorkCopy& made, std::string& error,
                  int& errorNumber) {
  std::error_code ec;
  fs::create_directories(work.parent_path(), ec);
  // The stage file was whole when it was opened, so a copy left by an earlier crash is
  // older than it and goes.
  fs::remove(work, ec);
  if (::link(stage.c_str(), work.c_str()) == 0) {
    record::SyncFolder(work.parent_path());
    made = eWorkCopy::Linked;
    return true;
  }
  // Links are refused across devices and on file systems without them: a copy then.
  std::string bytes;
  if (!record::ReadWholeFile(stage, bytes, error)) {
    errorNumber = 0;
    return false;
  }
  if (!record::WriteFileAtomic(work, bytes, error, &errorNumber)) return false;
  made = eWorkCopy::Copied;
  return true;
}

}  // namespace mn::stage
