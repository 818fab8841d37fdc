#include "stage/stage_file.h"

#include "record/record_file.h"

namespace mn::stage {

model::cEntryContext EntryContextOf(const model::cGameDatabase& db) {
  model::cEntryContext context;
  flow::cDatabaseSizes& sizes = context.m_database;
  sizes.m_nAnimeSets = db.m_listAnimeSet.Count();
  sizes.m_nAnimes = db.m_listAnime.Count();
  sizes.m_nEffects = db.m_listEffect.Count();
  sizes.m_nCharaEffects = db.m_listCharaEffect.Count();
  sizes.m_nScrEffects = db.m_listScrEffect.Count();
  sizes.m_nPictures = db.m_listPicture.Count();
  sizes.m_nSounds = db.m_listSound.Count();
  sizes.m_nBgms = db.m_listBgm.Count();
  for (const model::cSwordType& sword : db.m_listSwordType) {
    std::vector<std::int32_t> times;
    for (const model::cSwordPos& position : sword.m_listPositions) times.push_back(position.m_nTime);
    sizes.m_swordPositionTimes.push_back(std::move(times));
  }
  context.m_nCharaExcBmps = db.m_listCharaExcBmp.Count();
  return context;
}

bool ReadStageBytes(cStage& live, const record::cOpenedFile& file, const cStageContext& context,
                    std::string* error) {
  cStage fresh;
  fresh.m_nWheelDirection = live.m_nWheelDirection;  // a window option, not stored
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
  cStage prepared(stage);
  prepared.PrepareForSave(context);
  return record::RecordFileBytes(prepared, bytes, error);
}

bool SaveStageFile(cStage& stage, const std::string& storedPath, const cStageContext& context,
                   std::string* error) {
  stage.PrepareForSave(context);
  return record::SaveRecord(stage, storedPath, error);
}

}  // namespace mn::stage
