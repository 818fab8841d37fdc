#pragma once
// The palettes: three lists of entries (blocks, characters, items). Entry 0 of every
// list is the reserved empty entry; an inheritance index 0 means "no parent". The
// common palette is a file of its own (data\CommonPalette.cplt4); a stage palette lives
// inside its stage file and can be saved alone as a *.plt4 file.
#include "flow/flow_context.h"
#include "model/entries/ed_block.h"
#include "model/entries/ed_chara.h"
#include "model/entries/ed_item.h"
#include "model/entries/entry_parents.h"
#include "record/field_record.h"

namespace mn::model {

class cProjectOption;

class cPaletteLists {
 public:
  cEntryList<cEdBlock> m_listBlocks;
  cEntryList<cEdChara> m_listCharas;
  cEntryList<cEdItem> m_listItems;

  template <class E>
  cEntryList<E>& List();
  template <class E>
  const cEntryList<E>& List() const {
    return const_cast<cPaletteLists*>(this)->List<E>();
  }
  // Calls f(list) for the block, character and item lists in stored order.
  template <class F>
  void ForEachList(F&& f) {
    f(m_listBlocks);
    f(m_listCharas);
    f(m_listItems);
  }
  template <class F>
  void ForEachList(F&& f) const {
    f(m_listBlocks);
    f(m_listCharas);
    f(m_listItems);
  }

  // The three lists in stored order, each an int32 count and its entries.
  void ReadLists(record::cByteReader& in);
  void WriteLists(record::cByteWriter& out) const;
  record::cDumpNode DumpLists() const;

  // Entry 0 of each list becomes the kind's empty default entry (added when missing).
  void ResetEntryZero();
  // Each list grows to at least 2 entries; a grown list's entry 1 is a copy of the
  // project's default entry of its kind.
  void EnsureTwoEntries(const cProjectOption& options);
  // Every list with just entry 0 and one default entry (entry 1 from the options).
  void ResetToDefaults(const cProjectOption& options);
  void ClearInheritFlags();
};

template <class E>
cEntryList<E>& cPaletteLists::List() {
  if constexpr (E::kKind == kKindBlock) return m_listBlocks;
  else if constexpr (E::kKind == kKindChara) return m_listCharas;
  else return m_listItems;
}

// The common palette: a field record with no members, then the three lists.
class cCommonPalette : public record::cFieldRecord, public cPaletteLists {
 public:
  cCommonPalette();
  // Lists, entry 0 reset, every flag cleared: common entries never inherit.
  void Read(record::cByteReader& in) override;
  void Write(record::cByteWriter& out) const override;
  record::cDumpNode Dump() const override;
};

// A stage palette. The stage record reads and writes its lists inside the stage file.
class cStagePalette : public cPaletteLists {
 public:
  cStagePalette();
};

// The lists an edited entry may name as its parent; stage may be null (no stage open).
cEntryParents ParentsOf(const cPaletteLists& common, const cPaletteLists* stage);

// Entry counts of the six lists (entry 0 included); stage may be null (no stage open).
flow::cPaletteSizes PaletteSizesOf(const cCommonPalette& common, const cStagePalette* stage);

}  // namespace mn::model
