/*
 * Builds the project context a stage needs and moves stage files between disk and the live stage.
 * Loading reads into a fresh stage and validates it before a move replaces the live one. Saving
 * prepares the stage with validation and inheritance, then hands it to the record writer.
 */
#include "stage/stage_file.h"

#include "model/options/project_option.h"
#include "model/palette/palette_inheritance.h"
#include "record/record_file.h"

namespace mn::stage {

cStageContext StageContextOf(const model::cGameDatabase& db, const model::cCommonPalette& common,
                             const model::cProjectOption& options) {
  cStageContext context;
  context.m_entries = model::MakeEntryContext(db, common, nullptr);
  context.m_pCommonBlocks = &common.m_listBlocks;
  context.m_pCommonCharas = &common.m_listCharas;
  context.m_pCommonItems = &common.m_listItems;
  context.m_pDefBlock = &options.m_entryDefBlock;
  context.m_pDefChara = &options.m_entryDefChara;
  context.m_pDefItem = &options.m_entryDefItem;
  return context;
}

bool ReadStageBytes(cStage& live, const record::cOpenedFile& file, const cStageContext& context,
                    std::string* error) {
  cStage fresh;
  fresh.m_nWheelDirection = live.m_nWheelDirection;  // a window option, not stored
  // Returning here leaves live untouched; only a stage that was read and validated reaches the
  // move.
  if (!record::ReadRecordBytes(fresh, file, error)) return false;
  fresh.ValidateStage(context);
  live = std::move(fresh);
  return true;
}

bool LoadStageFile(cStage& live, const std::string& storedPath, const cStageContext& context,
                   std::string* error) {
  record::cOpenedFile file;
  return record::OpenForRead(storedPath, file, error) && ReadStageBytes(live, file, context, error);
}

bool StageFileBytes(const cStage& stage, const cStageContext& context, std::string& bytes,
                    std::string* error) {
  // Preparing a copy leaves the caller's stage as it was, unlike SaveStageFile, which prepares the
  // stage in place.
  cStage prepared(stage);
  prepared.PrepareForSave(context);
  return record::RecordFileBytes(prepared, bytes, error);
}

bool SaveStageFile(cStage& stage, const std::string& storedPath, const cStageContext& context,
                   std::string* error) {
  stage.PrepareForSave(context);
  return WriteStageFile(stage, storedPath, error);
}

bool WriteStageFile(const cStage& prepared, const std::string& storedPath, std::string* error) {
  return record::SaveRecord(prepared, storedPath, error);
}

}  // namespace mn::stage
