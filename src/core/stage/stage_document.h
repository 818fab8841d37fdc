#pragma once
// The stage document: which stage file is open and what has changed since it was
// saved, with the commands that open, close and create stages. The commands take the
// user's choices as arguments and return the messages to show (UTF-8) instead of
// showing them; the editor shows them, rebuilds its windows and resets the undo
// history after a command that replaced the stage.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "stage/save_questions.h"
#include "stage/stage.h"
#include "stage/stage_context.h"

namespace mn::stage {

class cStageLoader;

// The project's records the stage commands work on (owned by the application).
struct cStageRecords {
  cStage& m_stage;
  model::cCommonPalette& m_common;
  const model::cProjectOption& m_options;
  const model::cGameDatabase& m_database;

  cStageContext Context() const;
  model::cEntryContext EntryContext() const;
};

// A message for the user: text and caption (UTF-8), and for failed reads and writes
// the reader's or writer's own detail (file and byte offset) for the error log.
struct cUserMessage {
  std::string m_strText;
  std::string m_strCaption;
  std::string m_strDetail;
};

struct cCommandResult {
  bool m_bOk = false;
  std::vector<cUserMessage> m_messages;
  void Add(std::string text, std::string caption, std::string detail = {}) {
    m_messages.push_back({std::move(text), std::move(caption), std::move(detail)});
  }
  // The messages of an earlier step come first.
  void Prepend(const cCommandResult& earlier) {
    m_messages.insert(m_messages.begin(), earlier.m_messages.begin(), earlier.m_messages.end());
  }
};

// What a file dialog should show; the answer is the chosen native path, or none.
struct cFileRequest {
  std::string m_strFolder;      // stored, e.g. "data\stg4\"
  std::string m_strTitle;
  std::string m_strFilter;      // e.g. "StageFile ( *.stg4_513 )"
  std::string m_strPattern;     // e.g. "*.stg4_513"
  std::string m_strDefaultExt;  // empty for open dialogs
  std::string m_strProposed;    // stored path proposed as the name; may be empty
};
using cFileChooser = std::function<std::optional<std::filesystem::path>(const cFileRequest&)>;
// Shows a message at once (a warning the user reads before choosing a file).
using cNotify = std::function<void(const cUserMessage&)>;
// A yes/no question: true for yes.
using cYesNo = std::function<bool(const std::string& text, const std::string& caption)>;

inline constexpr const char* kErrorCaption = "エラー";
inline constexpr const char* kOtherDriveMessage =
    "ミルネスタ本体が存在するドライブとステージファイルが存在するドライブとが異なります！\n"
    "ミルネスタにおける全てのデータファイルは同一ドライブに保存することを推奨します。";
inline constexpr const char* kLoadWaitText = "ステージを読み込んでいます...";
inline constexpr const char* kLoadWaitCaption = "ステージの読み込み";

class cStageDocument : public cDocumentFlags {
 public:
  // The open stage file, stored relative to the project folder (".\..."); empty when
  // the stage has never been saved.
  std::string m_strStagePath;

  // Every edit of the stage, undo and redo, the clear commands.
  void MarkStageModified() { m_bStageModified = true; }
  void MarkCommonPaletteModified() { m_bCommonPaletteModified = true; }
  void CommonPaletteSaved() { m_bCommonPaletteModified = false; }
  // A stage file was read into the stage.
  void StageLoaded(const std::string& storedPath);
  // The stage was written to storedPath.
  void StageSaved(const std::string& storedPath);
  // No stage is open any more (the stage holds the new-stage defaults).
  void StageClosed();
  // A new stage without a file was made.
  void StageCreated();
};

// The open-file dialog of the open command.
cFileRequest OpenStageRequest();

// The open command's first half: the chosen file made relative (a file on another
// drive adds the drive message and keeps its absolute path) and the loader started.
cCommandResult BeginOpenStage(const std::filesystem::path& chosen, const cStageRecords& records,
                              cStageLoader& loader);
// The second half, once the loader is done (waits otherwise): on success the stage
// replaces the live one and the document names the file; a restored torn file adds the
// restore message. A file that cannot be read adds the read-failure message and leaves
// the open stage and the document as they were; a cancelled load fails silently.
cCommandResult FinishOpenStage(cStageDocument& doc, const cStageRecords& records, cStageLoader& loader);
// Both halves, waiting for the loader (the tool and tests).
cCommandResult OpenStage(cStageDocument& doc, const cStageRecords& records, const std::filesystem::path& chosen);

// "ステージを閉じる": the stage takes its new-stage defaults, nothing is open.
// Unsaved changes are not asked about.
void CloseStageCommand(cStageDocument& doc, const cStageRecords& records);

// "ステージファイル %s の読み込みに失敗しました！" with the stored path shown.
std::string StageReadFailedText(const std::string& storedPath);

}  // namespace mn::stage
