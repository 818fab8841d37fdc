#pragma once
// Saving the current stage. An overwrite first copies the existing file to
// data\work\<name> (the work copy), then writes the stage file, then removes the work
// copy: a save that dies in between leaves the previous stage in the work copy, and
// the next load of a torn file restores it. A file of an older version is saved under
// the current version's name, and the old file is then moved, kept or deleted as the
// project options say.
#include <string>

#include "stage/stage_document.h"

namespace mn::stage {

class cStageSaver;

inline constexpr const char* kOldVersionFolder = "data\\stg4\\old_ver\\";
inline constexpr const char* kNoHeroWarning = "まだプレイヤーが配置されていないので遊ぶことはできません！";
inline constexpr const char* kWarningCaption = "警告";
inline constexpr const char* kWorkCopyNotRemoved = "バックアップファイルの削除に失敗しました！";
inline constexpr const char* kSaveWaitText = "ステージを保存しています...";
inline constexpr const char* kSaveWaitCaption = "ステージの保存";

enum eOldStageMode { kOldStageMove = 0, kOldStageKeep = 1, kOldStageDelete = 2 };

// The save-file dialog of a save that needs a name; proposed is the name offered.
cFileRequest SaveStageRequest(const std::string& proposed);

// What a save writes: the prepared stage goes to m_strPath; the file of an older
// version it supersedes (m_strOldPath, or empty) is then moved, kept or deleted.
struct cStageSaveJob {
  std::string m_strPath;
  std::string m_strOldPath;
  int m_nOldStageMode = kOldStageMove;
};

// The save command's first half, on the interface thread: the one-hero rule, the file
// (overwrite: "上書き保存" writes a current-version file in place, and nothing at all
// when the stage has no changes; otherwise, or when the file has no current-version
// name yet, choose is asked for it), and the stage prepared for writing (validated,
// placed entries taking their inherited values). The saver is then started on a copy.
// Not started: nothing to write (m_bOk true) or no file chosen (false). A stage
// without a hero is saved with a warning: given to notify at once, before any file is
// chosen, or with the result when there is none.
cCommandResult BeginSaveStage(cStageDocument& doc, const cStageRecords& records, bool overwrite,
                              const cFileChooser& choose, cStageSaver& saver, const cNotify& notify = {});
// The second half, once the saver is done (waits otherwise): begun's messages, then on
// success the document names the written file and has no changes. A failed write adds
// the writer's message and changes neither the document nor the file that was there.
// A saver that was not started leaves begun as it is.
cCommandResult FinishSaveStage(cStageDocument& doc, cStageSaver& saver, cCommandResult begun);
// Both halves, waiting for the saver (the tool and tests).
cCommandResult SaveStage(cStageDocument& doc, const cStageRecords& records, bool overwrite,
                         const cFileChooser& choose, const cNotify& notify = {});

// The saver's work, on any thread: the prepared stage written through the work copy,
// then the older version dealt with. Touches only the stage given and files.
cCommandResult WriteStageSave(const cStage& prepared, const cStageSaveJob& job);

// The two menu commands: the common palette is written first (its flag cleared on
// success, a failure reported and the flag kept), then the stage as BeginSaveStage.
cCommandResult BeginSaveStageCommand(cStageDocument& doc, const cStageRecords& records, bool overwrite,
                                     const cFileChooser& choose, cStageSaver& saver, const cNotify& notify = {});
// Both halves of a menu command, waiting for the saver.
cCommandResult SaveStageCommand(cStageDocument& doc, const cStageRecords& records, bool overwrite,
                                const cFileChooser& choose, const cNotify& notify = {});

}  // namespace mn::stage
