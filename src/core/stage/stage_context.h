#pragma once
// What the stage needs from the rest of the project to validate and save itself: the
// database sizes for entry normalisation and the music number, the common palette's
// lists (the inheritance parents of placed entries) and the project's default entries
// (which fill a palette list that is too short).
#include "model/entries/ed_block.h"
#include "model/entries/ed_chara.h"
#include "model/entries/ed_item.h"

namespace mn::model {
class cGameDatabase;
class cCommonPalette;
class cProjectOption;
}  // namespace mn::model

namespace mn::stage {

struct cStageContext {
  // Database sizes and the exclusive-bitmap count; the palette sizes are filled in by
  // the stage itself from the common lists and its own.
  model::cEntryContext m_entries;
  // The common palette's lists; null: no common parents.
  const model::cEntryList<model::cEdBlock>* m_pCommonBlocks = nullptr;
  const model::cEntryList<model::cEdChara>* m_pCommonCharas = nullptr;
  const model::cEntryList<model::cEdItem>* m_pCommonItems = nullptr;
  // The project options' default entries; null: the kind's entry with graphic 1.
  const model::cEdBlock* m_pDefBlock = nullptr;
  const model::cEdChara* m_pDefChara = nullptr;
  const model::cEdItem* m_pDefItem = nullptr;
};

// The context of the running project (the objects must outlive its use).
cStageContext StageContextOf(const model::cGameDatabase& db, const model::cCommonPalette& common,
                             const model::cProjectOption& options);

}  // namespace mn::stage
