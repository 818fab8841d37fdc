#pragma once
// The stage's own palette: block, character and item entries, entry 0 of each the
// reserved empty entry. Stored inside the stage file as three lists.
#include "model/entries/ed_block.h"
#include "model/entries/ed_chara.h"
#include "model/entries/ed_item.h"
#include "record/record_file.h"

namespace mn::stage {

struct cStagePaletteLists {
  model::cEntryList<model::cEdBlock> m_listBlocks;
  model::cEntryList<model::cEdChara> m_listCharas;
  model::cEntryList<model::cEdItem> m_listItems;
};

inline void ReadPaletteLists(cStagePaletteLists& palette, record::cByteReader& in) {
  record::ReadList(palette.m_listBlocks, in);
  record::ReadList(palette.m_listCharas, in);
  record::ReadList(palette.m_listItems, in);
}

inline void WritePaletteLists(const cStagePaletteLists& palette, record::cByteWriter& out) {
  record::WriteList(palette.m_listBlocks, out);
  record::WriteList(palette.m_listCharas, out);
  record::WriteList(palette.m_listItems, out);
}

}  // namespace mn::stage
