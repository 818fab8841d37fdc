#pragma once
// Saving the current stage. An overwrite first makes the work copy of the existing file
// (data\work\<name>, a hard link where the file system allows one, work_copy.h), then
// writes the stage file, then removes the work copy: a save that dies in between leaves
// the previous stage in the work copy, and the next load of a torn file restores it. A file of an older version is saved under
// the current version's name, and the old file is then moved, kept or deleted as the
// project options say.
#include <string>

#include "stage/stage_document.h"

namespace mn::stage {

inline constexpr const char* kOldVersionFolder = "data\\stg4\\old_ver\\";
inline constexpr const char* kNoHeroWarning = "まだプレイヤーが配置されていないので遊ぶことはできません！";
inline constexpr const char* kWarningCaption = "警告";
inline constexpr const char* kWorkCopyNotRemoved = "バックアップファイルの削除に失敗しました！";
inline constexpr const char* kSaveWaitText = "ステージを保存しています...";
inline constexpr const char* kSaveWaitCaption = "ステージの保存";

enum eOldStageMode { kOldStageMove = 0, kOldStageKeep = 1, kOldStageDelete = 2 };


// "ステージファイル %s を保存できませんでした！", or when the disk is full the message that
// says so, naming the stage; the system's reason follows in brackets.
std::string StageWriteFailedText(const std::string& storedPath, bool diskFull, const std::string& reason);

// The save-file dialog of a save that needs a name; proposed is the name offered.
cFileRequest SaveStageRequest(const std::string& proposed);

// Saves the stage. overwrite: "上書き保存" (a current-version file is written in place,
// and nothing at all when the stage has no changes); otherwise, or when the file has
// no current-version name yet, choose is asked for the file (none: cancelled, false).
// A failed write returns the writer's message and changes neither the document nor
// the file that was there. A stage without a hero is saved with a warning: given to
// notify at once, before any file is chosen, or with the result when there is none.
cCommandResult SaveStage(cStageDocument& doc, const cStageRecords& records, bool overwrite,
                         const cFileChooser& choose, const cNotify& notify = {});

// The two menu commands: the common palette is written first (its flag cleared on
// success, a failure reported and the flag kept), then SaveStage.
cCommandResult SaveStageCommand(cStageDocument& doc, const cStageRecords& records, bool overwrite,
                                const cFileChooser& choose, const cNotify& notify = {});

}  // namespace mn::stage
