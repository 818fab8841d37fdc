#include "stage/broken_stage.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "stage/stage_paths.h"
#include "text/cp932.h"
#include "text/stored_path.h"

namespace mn::stage {
namespace fs = std::filesystem;
namespace {
// Files from this version on end with the marker.
constexpr int kFirstCheckedVersion = 174;

// The two ends of a stage file: its version and its last four bytes. Only they are
// read, so that telling a whole file from a torn one costs nothing on a large stage.
struct cFileEnds {
  std::int32_t m_nVersion = 0;
  std::int32_t m_nLast = 0;
  bool m_bLongEnough = false;  // room for a version and a marker
};
bool ReadEnds(const std::string& storedPath, cFileEnds& ends) {
  std::ifstream in(text::NativePath(storedPath), std::ios::binary);
  if (!in || !in.read(reinterpret_cast<char*>(&ends.m_nVersion), 4)) return false;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  ends.m_bLongEnough = size >= 8;
  if (ends.m_bLongEnough) {
    in.seekg(size - 4);
    in.read(reinterpret_cast<char*>(&ends.m_nLast), 4);
  }
  return true;
}

// Whether the file ends with the marker, or is of a version that predates it (a file
// that old cannot be told whole or torn: it and its work copy are left alone).
bool EndsWhole(const cFileEnds& file) {
  if (file.m_nVersion < kFirstCheckedVersion) return true;
  return file.m_bLongEnough && file.m_nLast == kStageEndMarker;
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
  cFileEnds file;
  if (!ReadEnds(storedPath, file)) return result;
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
  cFileEnds file;
  if (!ReadEnds(storedPath, file) || EndsWhole(file)) return eStageFileState::Whole;
  return UsableWorkCopy(storedPath) ? eStageFileState::TornWithWorkCopy : eStageFileState::TornWithoutWorkCopy;
}

}  // namespace mn::stage
