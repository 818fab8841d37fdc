#include "stage/broken_stage.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "record/record_file.h"
#include "stage/stage_paths.h"
#include "text/cp932.h"
#include "text/stored_path.h"

namespace mn::stage {
namespace fs = std::filesystem;
namespace {
// Files from this version on end with the marker.
constexpr int kFirstCheckedVersion = 174;

// Whether the file ends with the marker, or is of a version that predates it (a file
// that old cannot be told whole or torn: it and its work copy are left alone).
bool EndsWhole(const record::cOpenedFile& file) {
  if (file.m_nVersion < kFirstCheckedVersion) return true;
  std::int32_t last = 0;
  if (file.m_bytes.size() >= 8) std::memcpy(&last, file.m_bytes.data() + file.m_bytes.size() - 4, 4);
  return last == kStageEndMarker;
}

// A work copy that can stand in for the torn file: present, and not the torn file itself
// under a second name (a link holds the same torn bytes).
bool UsableWorkCopy(const std::string& storedPath) {
  std::error_code ec;
  const fs::path work = WorkCopyPath(storedPath);
  return fs::is_regular_file(work, ec) && !fs::equivalent(work, text::NativePath(storedPath), ec);
}

}  // namespace

cRecoveryResult RecoverBrokenStage(const std::string& storedPath) {
  cRecoveryResult result;
  record::cOpenedFile file;
  if (!record::OpenForRead(storedPath, file, nullptr)) return result;
  const fs::path stageFile = text::NativePath(storedPath);
  const fs::path workCopy = WorkCopyPath(storedPath);
  std::error_code ec;
  if (EndsWhole(file)) {
    // The work copy of a whole file is the previous version or the same bytes (or the
    // file itself under a second name): it goes without a word.
    if (file.m_nVersion >= kFirstCheckedVersion && fs::is_regular_file(workCopy, ec)) fs::remove(workCopy, ec);
    return result;
  }

  result.m_bBroken = true;
  if (!UsableWorkCopy(storedPath)) return result;

  // Renaming the work copy over the broken file replaces it in one step.
  fs::rename(workCopy, stageFile, ec);
  if (ec) {
    fs::copy_file(workCopy, stageFile, fs::copy_options::overwrite_existing, ec);
    if (ec) {
      result.m_strMessage = "破損ファイルの削除に失敗しました！";
      result.m_strCaption = "エラー";
      return result;
    }
    fs::remove(workCopy, ec);
  }
  result.m_bRecovered = true;
  result.m_strMessage = "破損ファイル " + text::Cp932ToUtf8(storedPath) +
                        " を復旧しました！\n※ただし、前回の更新内容が保存されていない可能性があります…";
  result.m_strCaption = "ファイルの復旧";
  return result;
}

eStageFileState InspectStageFile(const std::string& storedPath) {
  record::cOpenedFile file;
  if (!record::OpenForRead(storedPath, file, nullptr) || EndsWhole(file)) return eStageFileState::Whole;
  return UsableWorkCopy(storedPath) ? eStageFileState::TornWithWorkCopy : eStageFileState::TornWithoutWorkCopy;
}

}  // namespace mn::stage
