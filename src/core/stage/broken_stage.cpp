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
}  // namespace

cRecoveryResult RecoverBrokenStage(const std::string& storedPath) {
  cRecoveryResult result;
  record::cOpenedFile file;
  if (!record::OpenForRead(storedPath, file, nullptr) || file.m_nVersion < kFirstCheckedVersion)
    return result;
  std::int32_t last = 0;
  if (file.m_bytes.size() >= 8)
    std::memcpy(&last, file.m_bytes.data() + file.m_bytes.size() - 4, 4);
  if (last == kStageEndMarker) return result;

  result.m_bBroken = true;
  const fs::path stageFile = text::NativePath(storedPath);
  const fs::path workCopy = text::NativePath(std::string(kWorkFolder) + text::FileNameOf(storedPath));
  std::error_code ec;
  if (!fs::is_regular_file(workCopy, ec)) return result;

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
