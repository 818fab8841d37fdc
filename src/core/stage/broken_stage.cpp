#include "stage/broken_stage.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "record/atomic_file.h"
#include "record/record_file.h"
#include "stage/stage_paths.h"
#include "text/cp932.h"
#include "text/stored_path.h"

namespace mn::stage {
namespace fs = std::filesystem;
namespace {
// Files from this version on end with the marker.
constexpr int kFirstCheckedVersion = 174;

// The work copy beside a whole stage file is older than it (a save died after putting
// the new file in place) or the same file (it died before).
void SettleWorkCopy(const std::string& storedPath, const record::cOpenedFile& stageFile, cRecoveryResult& result) {
  const fs::path work = WorkCopyPath(storedPath);
  std::error_code ec;
  if (!fs::is_regular_file(work, ec)) return;
  bool same = fs::equivalent(work, text::NativePath(storedPath), ec);
  if (!same) {
    std::string bytes;
    std::string error;
    same = record::ReadWholeFile(work, bytes, error) && bytes == stageFile.m_bytes;
  }
  if (same) {
    fs::remove(work, ec);
    return;
  }
  fs::path backup = work;
  backup += kWorkBackupSuffix;
  fs::rename(work, backup, ec);
  if (ec) return;  // left where it is: a later save replaces it
  const std::string stored = std::string(kWorkFolder) + text::FileNameOf(storedPath);
  result.m_strMessage = "ステージファイル " + text::Cp932ToUtf8(storedPath) + " の作業用ファイル " +
                        text::Cp932ToUtf8(stored) + " が残っていました。ステージファイルは壊れていないため、" +
                        "作業用ファイルは " + text::Cp932ToUtf8(stored + kWorkBackupSuffix) +
                        " として残しました。";
  result.m_strCaption = "ファイルの復旧";
}

}  // namespace

cRecoveryResult RecoverBrokenStage(const std::string& storedPath) {
  cRecoveryResult result;
  record::cOpenedFile file;
  if (!record::OpenForRead(storedPath, file, nullptr)) return result;
  std::int32_t last = 0;
  if (file.m_bytes.size() >= 8)
    std::memcpy(&last, file.m_bytes.data() + file.m_bytes.size() - 4, 4);
  // A file older than the marker cannot be told whole or torn: it and its work copy
  // are left alone.
  if (file.m_nVersion < kFirstCheckedVersion) return result;
  if (last == kStageEndMarker) {
    SettleWorkCopy(storedPath, file, result);
    return result;
  }

  result.m_bBroken = true;
  const fs::path stageFile = text::NativePath(storedPath);
  const fs::path workCopy = WorkCopyPath(storedPath);
  std::error_code ec;
  if (!fs::is_regular_file(workCopy, ec)) return result;
  // A work copy linked to the torn file itself holds the same torn bytes.
  if (fs::equivalent(workCopy, stageFile, ec)) return result;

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

}  // namespace mn::stage
