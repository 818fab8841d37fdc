/*
 * Commits an edited palette, placed or default entry. Palette and placed commits take inherited
 * groups from the parent again, and default commits drop inheritance; each then normalises and
 * writes only when the result differs from what is stored. Palette commits refresh their
 * inheritors and mark the palette's owner modified, while placed commits record an undo step
 * before writing the single cell.
 */
#include "stage/entry_commit.h"

#include "model/palette/palette_inheritance.h"
#include "stage/entry_inheritors.h"
#include "stage/stamping.h"

namespace mn::stage {

template <class E>
bool CommitPaletteEntry(const cStageRecords& records, cStageDocument& doc, int palette, int index, E edited) {
  // Views the common palette through its lists, so both branches yield one reference type.
  model::cPaletteLists& lists =
      palette == model::kPaletteCommon ? static_cast<model::cPaletteLists&>(records.m_common) : records.m_stage.m_palette;
  model::cEntryList<E>& list = lists.List<E>();
  // Entry 0 is never committed; valid indices run from 1 to Count() - 1.
  if (index < 1 || index >= list.Count()) return false;
  if (palette == model::kPaletteCommon) {
    // Common entries never inherit.
    edited.m_nInheritPalette = model::kPaletteNone;
    edited.m_nInheritData = 0;
    edited.ClearInheritFlags();
  }
  // Values changed in inherited groups come from the parent again.
  edited.ApplyInheritance(&records.m_common.List<E>(), &records.m_stage.m_palette.List<E>());
  // Normalising after inheritance means the comparison below sees the final stored form.
  model::NormaliseEntry(edited, records.EntryContext(), true);
  E& stored = list[static_cast<std::size_t>(index)];
  // An unchanged edit returns before any refresh or modified mark, so closing an editor without
  // changes dirties nothing.
  if (edited == stored) return false;
  stored = std::move(edited);
  // Runs after the store, so inheritors take the new values.
  RefreshInheritors<E>(records.m_stage, records.m_common, palette, index);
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
  if (edited == layer.At(index)) return false;
  // The undo step is recorded only once a real change is known, and before the cell is written.
  RecordUndo(undo, LayerFlagOf(E::kKind));
  layer.SetCopy(index, edited);
  doc.MarkStageModified();
  return true;
}

template <class E>
bool CommitDefaultEntry(E& target, E edited, const model::cEntryContext& context) {
  edited.m_nInheritPalette = model::kPaletteNone;
  edited.m_nInheritData = 0;
  edited.ClearInheritFlags();
  model::NormaliseEntry(edited, context, true);
  if (edited == target) return false;
  target = std::move(edited);
  return true;
}

// Explicit instantiations for the three entry kinds, because the templates are defined only in
// this file.
#define MN_COMMIT(E)                                                                                      \
  template bool CommitPaletteEntry<E>(const cStageRecords&, cStageDocument&, int, int, E);               \
  template bool CommitPlacedEntry<E>(const cStageRecords&, cStageDocument&, long long, E, const cRecordUndo&); \
  template bool CommitDefaultEntry<E>(E&, E, const model::cEntryContext&);
MN_COMMIT(model::cEdBlock)
MN_COMMIT(model::cEdChara)
MN_COMMIT(model::cEdItem)
#undef MN_COMMIT

}  // namespace mn::stage
