/*
 * Tracks which stage file the document names and whether it changed, and runs the open and close
 * commands, collecting the user's messages instead of showing them. Opening is split in two:
 * BeginOpenStage turns the chosen path into a stored one and starts the loader, then
 * FinishOpenStage waits, takes the loaded stage and updates the document. OpenStage runs both
 * halves in turn.
 */
#include "stage/stage_document.h"

#include "model/database/game_database.h"
#include "model/options/project_option.h"
#include "model/palette/palette.h"
#include "model/palette/palette_inheritance.h"
#include "stage/stage_file.h"
#include "stage/stage_loader.h"
#include "stage/stage_paths.h"
#include "text/cp932.h"

namespace mn::stage {

cStageContext cStageRecords::Context() const { return StageContextOf(m_database, m_common, m_options); }

model::cEntryContext cStageRecords::EntryContext() const {
  return model::MakeEntryContext(m_database, m_common, nullptr);
}

// Loading, closing and creating clear m_strUnopenedStage; a save keeps it and leaves m_bStageOpen
// as it was.
void cStageDocument::StageLoaded(const std::string& storedPath) {
  m_strUnopenedStage.clear();
  m_strStagePath = storedPath;
  m_bStageOpen = true;
  m_bStageModified = false;
}

void cStageDocument::StageSaved(const std::string& storedPath) {
  m_strStagePath = storedPath;
  m_bStageModified = false;
}

void cStageDocument::StageClosed() {
  m_strUnopenedStage.clear();
  m_strStagePath.clear();
  m_bStageOpen = false;
  m_bStageModified = false;
}

void cStageDocument::StageCreated() {
  m_strUnopenedStage.clear();
  m_strStagePath.clear();
  m_bStageOpen = true;
  m_bStageModified = false;
}

// Stored paths are CP932, so they are converted before being joined into the UTF-8 message.
std::string StageReadFailedText(const std::string& storedPath) {
  return "ステージファイル " + text::Cp932ToUtf8(storedPath) + " の読み込みに失敗しました！";
}

std::string StageRepairedText(const std::string& storedPath, const std::vector<std::string>& repairs) {
  std::string text = "ステージファイル " + text::Cp932ToUtf8(storedPath) + " の次の値を修復しました。";
  for (const std::string& repair : repairs) text += "\n・" + repair;
  return text;
}

cFileRequest OpenStageRequest() {
  cFileRequest request;
  request.m_strFolder = "data\\stg4";
  request.m_strTitle = "読み込むファイルの選択";
  request.m_strFilter = "StageFile ( *.stg4_* )";
  request.m_strPattern = "*.stg4_*";
  return request;
}

cCommandResult BeginOpenStage(const std::filesystem::path& chosen, const cStageRecords& records,
                              cStageLoader& loader) {
  cCommandResult result;
  std::string stored;
  // A path that cannot be made stored fails before the loader starts, so the live stage is
  // untouched.
  if (!StoredStagePathOf(chosen, stored)) {
    result.Add(OutsideProjectStageText(chosen), kErrorCaption);
    return result;
  }
  result.m_bOk = loader.Start(stored, records.Context(), records.m_stage);
  return result;
}

cCommandResult FinishOpenStage(cStageDocument& doc, const cStageRecords& records, cStageLoader& loader) {
  cCommandResult result;
  loader.Wait();
  const cRecoveryResult& recovery = loader.Recovery();
  // The recovery message is added before the success check, so it reaches the user even when the
  // load then fails.
  if (!recovery.m_strMessage.empty()) result.Add(recovery.m_strMessage, recovery.m_strCaption);
  // A failed take leaves the document unchanged; Cancelled tells a user abort, which stays silent,
  // from a read error, whose detail goes to the log.
  if (!loader.TakeStage(records.m_stage)) {
    if (!loader.Cancelled()) result.Add(StageReadFailedText(loader.Path()), kErrorCaption, loader.Error());
    return result;
  }
  doc.StageLoaded(loader.Path());
  const std::vector<std::string>& repairs = records.m_stage.ReadRepairs();
  // The repairs are read from the stage just taken, so they are the ones its Read made for this
  // file.
  if (!repairs.empty()) result.Add(StageRepairedText(loader.Path(), repairs), kRepairCaption);
  result.m_bOk = true;
  return result;
}

cCommandResult OpenStage(cStageDocument& doc, const cStageRecords& records, const std::filesystem::path& chosen) {
  cStageLoader loader;
  cCommandResult begun = BeginOpenStage(chosen, records, loader);
  if (!begun.m_bOk) return begun;
  cCommandResult result = FinishOpenStage(doc, records, loader);
  // Prepend puts BeginOpenStage's messages ahead of the loader's.
  result.Prepend(begun);
  return result;
}

void CloseStageCommand(cStageDocument& doc, const cStageRecords& records) {
  records.m_stage.SetDefaults();
  doc.StageClosed();
}

}  // namespace mn::stage
