#pragma once
// The list operations of a palette window: number of entries, insert, copy, cut, paste,
// insert-paste, delete and the range operation. A refused operation changes nothing and
// returns false (the window beeps). Inheritance indexes that name entries are never
// renumbered: they keep naming the same index.
#include <algorithm>
#include <memory>

#include "model/entries/entry_forms.h"
#include "model/options/project_option.h"
#include "model/palette/palette_inheritance.h"

namespace mn::model {

// One clipboard per entry kind: the copied entry and the remembered source.
template <class E>
struct cPaletteClipboard {
  std::shared_ptr<const E> m_pEntry;  // null before the first copy
  int m_nPalette = 0;                 // source palette of the mark: 1 common, 2 stage
  int m_nIndex = -1;                  // source index; -1 once the mark is cleared
  bool m_bCut = false;                // the source goes when the entry is insert-pasted

  bool Marks(int palette) const { return m_nIndex >= 0 && m_nPalette == palette; }
  void ClearMark() {
    m_nIndex = -1;
    m_bCut = false;
  }
};

// The palette being edited: 1 the common palette, 2 the stage palette.
struct cPaletteEdit {
  cCommonPalette& m_common;
  cStagePalette* m_pStage;
  const cProjectOption& m_options;
  int m_nPalette;

  template <class E>
  cEntryList<E>* ListOf(int palette) const {
    if (palette == kPaletteCommon) return &m_common.List<E>();
    return m_pStage && palette == kPaletteStage ? &m_pStage->List<E>() : nullptr;
  }
  template <class E>
  cEntryList<E>& List() const {
    return *ListOf<E>(m_nPalette);
  }
};

// The range operation's choices ("移動", "コピー＆挿入", "削除").
enum class eRangeOp { Move, CopyInsert, Delete };

namespace palette_detail {

// A new entry for index i: the project's default entry; in a stage palette it then
// names the common entry of the same index with the "ステージ" defaults.
template <class E>
E NewEntry(const cPaletteEdit& edit, int index) {
  E entry = edit.m_options.DefaultEntry<E>();
  if (edit.m_nPalette == kPaletteStage)
    SetInheritance(entry, edit.m_options.DefPalette(kSituationStage, E::kKind), index,
                   edit.m_options.DefInherit(kSituationStage, E::kKind), edit.m_common, edit.m_pStage);
  return entry;
}

template <class E>
void MarkInserted(cPaletteClipboard<E>& clip, int palette, int index, int count = 1) {
  if (clip.Marks(palette) && clip.m_nIndex >= index) clip.m_nIndex += count;
}

template <class E>
void MarkDeleted(cPaletteClipboard<E>& clip, int palette, int first, int count = 1) {
  if (!clip.Marks(palette) || clip.m_nIndex < first) return;
  if (clip.m_nIndex < first + count) clip.ClearMark();
  else clip.m_nIndex -= count;
}

template <class E>
void ApplyPasteRule(E& entry, int palette) {
  if (palette == kPaletteCommon || entry.m_nInheritPalette == kPaletteStage) entry.m_nInheritPalette = 0;
}

inline std::ptrdiff_t At(int index) { return static_cast<std::ptrdiff_t>(index); }

}  // namespace palette_detail

// "データ数": entries besides entry 0.
template <class E>
int EntryCount(const cPaletteEdit& edit) {
  return edit.List<E>().Count() - 1;
}

// Resizes the list to count + 1 (count 1..999); new entries are made for their index.
template <class E>
bool SetEntryCount(const cPaletteEdit& edit, int count, cPaletteClipboard<E>& clip) {
  if (count < 1 || count > kMaxPaletteEntries) return false;
  cEntryList<E>& list = edit.List<E>();
  const int old = list.Count();
  if (clip.Marks(edit.m_nPalette) && clip.m_nIndex > count) clip.ClearMark();
  list.resize(static_cast<std::size_t>(count + 1));
  for (int i = old; i <= count; ++i) list[static_cast<std::size_t>(i)] = palette_detail::NewEntry<E>(edit, i);
  return true;
}

// Inserts a new entry at index (clamped to 1..size).
template <class E>
bool InsertNew(const cPaletteEdit& edit, int index, cPaletteClipboard<E>& clip) {
  cEntryList<E>& list = edit.List<E>();
  if (list.Count() > kMaxPaletteEntries) return false;
  index = std::clamp(index, 1, list.Count());
  list.insert(list.begin() + palette_detail::At(index), palette_detail::NewEntry<E>(edit, index));
  palette_detail::MarkInserted(clip, edit.m_nPalette, index);
  return true;
}

// Copy (or cut): the clipboard gets its own copy of entry index and remembers it.
template <class E>
bool CopyEntry(const cPaletteEdit& edit, int index, cPaletteClipboard<E>& clip, bool cut) {
  const cEntryList<E>& list = edit.List<E>();
  if (index < 1 || index >= list.Count()) return false;
  clip.m_pEntry = std::make_shared<const E>(list[static_cast<std::size_t>(index)]);
  clip.m_nPalette = edit.m_nPalette;
  clip.m_nIndex = index;
  clip.m_bCut = cut;
  return true;
}

// Entry index becomes a copy of the clipboard's entry (only after a copy, not a cut).
template <class E>
bool PasteOver(const cPaletteEdit& edit, int index, const cPaletteClipboard<E>& clip) {
  cEntryList<E>& list = edit.List<E>();
  if (!clip.m_pEntry || clip.m_bCut || index < 1 || index >= list.Count()) return false;
  E entry = *clip.m_pEntry;
  palette_detail::ApplyPasteRule(entry, edit.m_nPalette);
  list[static_cast<std::size_t>(index)] = std::move(entry);
  return true;
}

// Inserts the clipboard's entry at index (clamped to the end, so 999 appends); after a
// cut the source entry is then removed and the mark cleared.
template <class E>
bool InsertPaste(const cPaletteEdit& edit, int index, cPaletteClipboard<E>& clip) {
  cEntryList<E>& list = edit.List<E>();
  if (!clip.m_pEntry || list.Count() > kMaxPaletteEntries) return false;
  index = std::clamp(index, 1, list.Count());
  E entry = *clip.m_pEntry;
  palette_detail::ApplyPasteRule(entry, edit.m_nPalette);
  list.insert(list.begin() + palette_detail::At(index), std::move(entry));
  palette_detail::MarkInserted(clip, edit.m_nPalette, index);
  if (clip.m_bCut && clip.m_nIndex >= 0) {
    cEntryList<E>* source = edit.ListOf<E>(clip.m_nPalette);
    // A list keeps entry 0 and one usable entry.
    if (source && clip.m_nIndex >= 1 && clip.m_nIndex < source->Count() && source->Count() > 2)
      source->erase(source->begin() + palette_detail::At(clip.m_nIndex));
    clip.ClearMark();
  }
  return true;
}

// Removes entry index; a list keeps entry 0 and at least one usable entry.
template <class E>
bool DeleteEntry(const cPaletteEdit& edit, int index, cPaletteClipboard<E>& clip) {
  cEntryList<E>& list = edit.List<E>();
  if (index < 1 || index >= list.Count() || list.Count() <= 2) return false;
  list.erase(list.begin() + palette_detail::At(index));
  palette_detail::MarkDeleted(clip, edit.m_nPalette, index);
  return true;
}

// "データの移動": entries first..last (1..size-1) with destination dest (1..size).
// "移動" puts the first moved entry at dest when dest lies before first, else at
// dest - n, and does nothing for dest first or first + 1; a destination inside the
// range is refused. Insertions and deletions carry the clipboard mark along; a move
// clears it (its index would no longer name the entry it was taken from).
template <class E>
bool RangeOperation(const cPaletteEdit& edit, int first, int last, int dest, eRangeOp op,
                    cPaletteClipboard<E>& clip) {
  cEntryList<E>& list = edit.List<E>();
  const int size = list.Count();
  if (first < 1 || last >= size || first > last || dest < 1 || dest > size) return false;
  const int n = last - first + 1;
  using palette_detail::At;
  switch (op) {
    case eRangeOp::CopyInsert: {
      if (size - 1 + n > kMaxPaletteEntries) return false;
      const cEntryList<E> copies(list.begin() + At(first), list.begin() + At(last + 1));
      list.insert(list.begin() + At(dest), copies.begin(), copies.end());
      palette_detail::MarkInserted(clip, edit.m_nPalette, dest, n);
      return true;
    }
    case eRangeOp::Delete:
      if (size - n < 2) return false;
      list.erase(list.begin() + At(first), list.begin() + At(last + 1));
      palette_detail::MarkDeleted(clip, edit.m_nPalette, first, n);
      return true;
    case eRangeOp::Move:
      if (dest == first || dest == first + 1) return true;
      if (dest > first && dest <= last + 1) return false;
      if (dest < first) std::rotate(list.begin() + At(dest), list.begin() + At(first), list.begin() + At(last + 1));
      else std::rotate(list.begin() + At(first), list.begin() + At(last + 1), list.begin() + At(dest));
      if (clip.Marks(edit.m_nPalette)) clip.ClearMark();
      return true;
  }
  return false;
}

}  // namespace mn::model
