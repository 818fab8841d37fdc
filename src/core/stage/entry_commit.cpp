#include "stage/entry_commit.h"

#include "model/palette/palette_inheritance.h"
#include "stage/palette_refresh.h"
#include "stage/stamping.h"

namespace mn::stage {

template <class E>
bool CommitPaletteEntry(const cStageRecords& records, cStageDocument& doc, int palette, int index, E edited) {
  model::cPaletteLists& lists =
      palette == model::kPaletteCommon ? static_cast<model::cPaletteLists&>(records.m_common) : records.m_stage.m_palette;
  model::cEntryList<E>& list = lists.List<E>();
  if (index < 1 || index >= list.Count()) return false;
  // Values changed in inherited groups come from the parent again.
  edited.ApplyInheritance(&records.m_common.List<E>(), &records.m_stage.m_palette.List<E>());
  list[static_cast<std::size_t>(index)] = std::move(edited);
  RefreshAfterPaletteEdit(palette, records.m_stage, records.m_common, records.m_database, records.m_options);
  if (palette == model::kPaletteCommon) doc.MarkCommonPaletteModified();
  else doc.MarkStageModified();
  return true;
}

template <class E>
bool CommitPlacedEntry(const cStageRecords& records, cStageDocument& doc, long long index, E edited,
                       const cRecordUndo& undo) {
  cStageLayer<E>& layer = LayerOf<E>(records.m_stage);
  if (!layer.IsSet(index)) return false;
  edited.ApplyInheritance(&records.m_common.List<E>(), &records.m_stage.m_palette.List<E>());
  model::NormaliseEntry(edited, records.EntryContext(), true);
  RecordUndo(undo, LayerFlagOf(E::kKind));
  layer.SetCopy(index, edited);
  doc.MarkStageModified();
  return true;
}

#define MN_COMMIT(E)                                                                                      \
  template bool CommitPaletteEntry<E>(const cStageRecords&, cStageDocument&, int, int, E);               \
  template bool CommitPlacedEntry<E>(const cStageRecords&, cStageDocument&, long long, E, const cRecordUndo&);
MN_COMMIT(model::cEdBlock)
MN_COMMIT(model::cEdChara)
MN_COMMIT(model::cEdItem)
#undef MN_COMMIT

}  // namespace mn::stage
