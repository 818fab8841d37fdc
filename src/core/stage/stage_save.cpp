/*
 * Saves the stage in two halves. BeginSaveStage, on the calling thread, applies the hero check,
 * picks the target file, prepares the stage and starts a cStageSaver. The saver runs
 * WriteStageSave, which writes through a work copy and then moves or deletes a superseded
 * older-version file. FinishSaveStage waits for the saver and, on success, gives the written path
 * to the document. The command variants save the common palette first and put its messages ahead
 * of the stage's; SaveStage and SaveStageCommand run both halves with a local saver, so they block
 * until the write ends.
 */
#include "stage/stage_save.h"

#include "stage/stamping.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "base/error_log.h"
#include "model/options/project_option.h"
#include "model/palette/palette_files.h"
#include "record/atomic_file.h"
#include "stage/stage_file.h"
#include "stage/stage_paths.h"
#include "stage/stage_saver.h"
#include "stage/work_copy.h"
#include "text/cp932.h"
#include "text/stored_path.h"

namespace mn::stage {
namespace fs = std::filesystem;
namespace {

// The reason shown under the message: the system's own words where it gave some.
std::string ReasonOf(int errorNumber, const std::string& error) {
  // For example, errorNumber 0 with error "x" gives "x"; a non-zero errorNumber replaces the
  // writer's text with the system's.
  return errorNumber != 0 ? std::strerror(errorNumber) : error;
}

// Writes the prepared stage to storedPath through the work copy. False with the
// message in result; the file that was there is then unchanged.
bool WriteThroughWorkCopy(const cStage& stage, const std::string& storedPath, cCommandResult& result) {
  std::string error;
  int errorNumber = 0;
  // Builds the user message from the path, the disk-full test on errorNumber and the reason, with
  // the raw error as detail; it returns false so each failure path can end with return fail().
  auto fail = [&] {
    result.Add(StageWriteFailedText(storedPath, record::IsDiskFull(errorNumber), ReasonOf(errorNumber, error)),
               kErrorCaption, error);
    return false;
  };
  const fs::path target = text::NativePath(storedPath);
  const fs::path work = WorkCopyPath(storedPath);
  std::error_code ec;
  bool haveWorkCopy = false;
  // Only an existing regular file gets a work copy. For a new file, or when the check itself fails
  // (ec set, result false), the stage is written directly.
  if (fs::is_regular_file(target, ec)) {
    eWorkCopy made = eWorkCopy::Linked;
    // When the copy cannot be made, nothing is written, so the file that is there stays as it was.
    if (!MakeWorkCopy(target, work, made, error, errorNumber)) return fail();
    haveWorkCopy = true;
  }
  // The bytes stream to a temporary beside the stage file; the work copy (a link)
  // costs no room, so only the new file needs it.
  const bool written = WriteStageFile(stage, storedPath, &error, &errorNumber);
  // The work copy goes whether the write succeeded or not; failing to remove it is only traced, so
  // the result depends on written alone.
  if (haveWorkCopy && !fs::remove(work, ec)) base::TraceText(kWorkCopyNotRemoved);
  // fail() runs only when the write failed.
  return written || fail();
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  // With an error_code, a path that does not exist or cannot be checked yields false. A target not
  // yet written therefore counts as a different file, while two spellings of one existing file
  // count as the same.
  return fs::equivalent(text::NativePath(a), text::NativePath(b), ec);
}

// The file of an older version that the save has superseded.
void HandleOldVersion(const std::string& oldPath, int mode) {
  // A missing old file is left alone. Any mode other than move or delete, such as keep, does
  // nothing.
  const fs::path old = text::NativePath(oldPath);
  std::error_code ec;
  if (!fs::is_regular_file(old, ec)) return;
  if (mode == kOldStageMove) {
    const fs::path dest = text::NativePath(std::string(kOldVersionFolder) + text::FileNameOf(oldPath));
    fs::create_directories(dest.parent_path(), ec);
    // rename fails across drives and sets ec, which sends the move to the copy below.
    fs::rename(old, dest, ec);
    if (ec) {
      // Another drive: copy, and remove the original only once the copy exists.
      if (fs::copy_file(old, dest, fs::copy_options::overwrite_existing, ec)) fs::remove(old, ec);
    }
    // ec holds the last step's outcome: a successful rename clears it, while a failed copy or a
    // failed removal of the original leaves it set.
    if (ec) base::TraceText("old version not moved: " + old.string());
  } else if (mode == kOldStageDelete) {
    if (!fs::remove(old, ec)) base::TraceText("old version not deleted: " + old.string());
  }
}

}  // namespace

std::string StageWriteFailedText(const std::string& storedPath, bool diskFull, const std::string& reason) {
  // The stored path is CP932, converted for display; a non-empty reason is added on its own line
  // in parentheses.
  const std::string shown = text::Cp932ToUtf8(storedPath);
  std::string text = diskFull ? "ディスクの空き容量が足りないため、ステージファイル " + shown + " を保存できませんでした！"
                              : "ステージファイル " + shown + " を保存できませんでした！";
  if (!reason.empty()) text += "\n(" + reason + ")";
  return text;
}

// An empty proposed offers no name; the dialog starts in the stage folder and filters on the
// current extension.
cFileRequest SaveStageRequest(const std::string& proposed) {
  cFileRequest request;
  request.m_strFolder = "data\\stg4\\";
  request.m_strTitle = "保存先のファイルの選択";
  request.m_strFilter = std::string("StageFile ( *.") + kCurrentStageExtension + " )";
  request.m_strPattern = std::string("*.") + kCurrentStageExtension;
  request.m_strDefaultExt = kCurrentStageExtension;
  request.m_strProposed = proposed;
  return request;
}

cCommandResult BeginSaveStage(cStageDocument& doc, const cStageRecords& records, bool overwrite,
                              const cFileChooser& choose, cStageSaver& saver, const cNotify& notify) {
  cCommandResult result;
  cStage& stage = records.m_stage;
  // A stage without a hero can be saved but not played.
  if (!stage.HasHero()) {
    // With notify, the warning is shown at once and left out of the result; without it, the
    // warning travels in the result.
    if (notify) notify(cUserMessage{kNoHeroWarning, kWarningCaption, {}});
    else result.Add(kNoHeroWarning, kWarningCaption);
  }
  // The removed heroes must reach the file, or it would differ from what is shown.
  if (KeepLastHero(stage) > 0) doc.MarkStageModified();

  // KeepLastHero runs before the modified test below, so removed heroes force a write even when an
  // overwrite would otherwise skip it.
  const std::string oldPath = doc.m_strStagePath;
  cStageSaveJob job;
  job.m_nOldStageMode = records.m_options.m_nOldStageMode;
  // An in-place write needs an overwrite, a known path and a name that already has the current
  // extension. An older-version name fails the last test and goes to the dialog, which offers that
  // name with the current extension.
  if (overwrite && !oldPath.empty() && WithCurrentStageExtension(oldPath) == oldPath) {
    if (!doc.m_bStageModified) {
      // No saver is started, so FinishSaveStage returns this result unchanged.
      result.m_bOk = true;
      return result;
    }
    job.m_strPath = oldPath;
  } else {
    const std::string proposed =
        overwrite && !oldPath.empty() ? WithCurrentStageExtension(oldPath) : std::string();
    // A missing chooser is treated as a cancelled dialog.
    const std::optional<fs::path> chosen = choose ? choose(SaveStageRequest(proposed)) : std::nullopt;
    if (!chosen) return result;
    // A path outside the project is refused, and nothing is written.
    if (!StoredStagePathOf(*chosen, job.m_strPath)) {
      result.Add(OutsideProjectStageText(*chosen), kErrorCaption);
      return result;
    }
    // Another version of the same stage: the file about to be written supersedes it.
    if (overwrite && !oldPath.empty() && text::WithoutExtension(oldPath) == text::WithoutExtension(job.m_strPath) &&
        !SameFile(oldPath, job.m_strPath))
      job.m_strOldPath = oldPath;
  }
  // m_strOldPath is set only on an overwrite whose chosen file shares the old path's name without
  // extension yet is a different file. Choosing the old file itself would otherwise have it moved
  // or deleted right after it is written. PrepareForSave changes the shared stage on this thread
  // before Start copies it.
  stage.PrepareForSave(records.Context());
  saver.Start(stage, job);
  result.m_bOk = true;
  return result;
}

cCommandResult WriteStageSave(const cStage& prepared, const cStageSaveJob& job) {
  cCommandResult result;
  if (!WriteThroughWorkCopy(prepared, job.m_strPath, result)) return result;
  // The older version is dealt with only after a successful write, so a failed write never costs
  // the older file.
  if (!job.m_strOldPath.empty()) HandleOldVersion(job.m_strOldPath, job.m_nOldStageMode);
  result.m_bOk = true;
  return result;
}

cCommandResult FinishSaveStage(cStageDocument& doc, cStageSaver& saver, cCommandResult begun) {
  // Nothing was started (unchanged stage, cancelled or refused file), so begun keeps its own m_bOk
  // and messages.
  if (!saver.Started()) return begun;
  saver.Wait();
  cCommandResult result = saver.Result();
  // The document changes only on success; a failed write leaves it still marked modified.
  if (result.m_bOk) doc.StageSaved(saver.Job().m_strPath);
  // Earlier messages, such as the hero warning or the palette's, come before the writer's.
  result.Prepend(begun);
  return result;
}

cCommandResult SaveStage(cStageDocument& doc, const cStageRecords& records, bool overwrite,
                         const cFileChooser& choose, const cNotify& notify) {
  cStageSaver saver;
  // The argument is evaluated first, so BeginSaveStage starts the saver before FinishSaveStage
  // waits on it.
  return FinishSaveStage(doc, saver, BeginSaveStage(doc, records, overwrite, choose, saver, notify));
}

cCommandResult BeginSaveStageCommand(cStageDocument& doc, const cStageRecords& records, bool overwrite,
                                     const cFileChooser& choose, cStageSaver& saver, const cNotify& notify) {
  cCommandResult palette;
  std::string error;
  // A palette failure does not stop the stage save; its message is held and placed first.
  if (model::SaveCommonPalette(records.m_common, records.m_options, records.EntryContext(), &error))
    doc.CommonPaletteSaved();
  else
    palette.Add(error, kErrorCaption, error);
  cCommandResult result = BeginSaveStage(doc, records, overwrite, choose, saver, notify);
  result.Prepend(palette);
  return result;
}

cCommandResult SaveStageCommand(cStageDocument& doc, const cStageRecords& records, bool overwrite,
                                const cFileChooser& choose, const cNotify& notify) {
  cStageSaver saver;
  return FinishSaveStage(doc, saver, BeginSaveStageCommand(doc, records, overwrite, choose, saver, notify));
}

}  // namespace mn::stage
