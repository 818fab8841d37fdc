/*
 * Reads, writes and dumps the three palette lists, and keeps the rule that entry 0 is the empty
 * default entry while entry 1 can be filled from the project's defaults. ReadLists, WriteLists and
 * DumpLists all use the block, character, item order. After its lists are read, the common palette
 * resets entry 0 and calls ClearInheritFlags on every entry. A stage palette has only the list
 * operations; its stage reads and writes it.
 */
#include "model/palette/palette.h"

#include "flow/record_lists.h"
#include "model/options/project_option.h"

namespace mn::model {
namespace {

// Each entry takes at least its two counts, its position and its flag count.
constexpr std::size_t kMinEntryBytes = 8 + 4 + 4;

}  // namespace

// Reads into a fresh object and moves it over *this only after all three lists are read, so if a
// read throws part way, *this keeps its old lists.
void cPaletteLists::ReadLists(record::cByteReader& in) {
  cPaletteLists fresh;
  flow::ReadRecords(fresh.m_listBlocks, in, "the count of block entries", kMinEntryBytes);
  flow::ReadRecords(fresh.m_listCharas, in, "the count of character entries", kMinEntryBytes);
  flow::ReadRecords(fresh.m_listItems, in, "the count of item entries", kMinEntryBytes);
  *this = std::move(fresh);
}

void cPaletteLists::WriteLists(record::cByteWriter& out) const {
  ForEachList([&out](const auto& list) { flow::WriteRecords(list, out); });
}

record::cDumpNode cPaletteLists::DumpLists() const {
  record::cDumpNode node;
  node.Set("m_listBlocks", flow::DumpRecords(m_listBlocks));
  node.Set("m_listCharas", flow::DumpRecords(m_listCharas));
  node.Set("m_listItems", flow::DumpRecords(m_listItems));
  return node;
}

// An empty list gets a default entry appended; otherwise entry 0 is overwritten with E(),
// discarding whatever was read there.
void cPaletteLists::ResetEntryZero() {
  ForEachList([](auto& list) {
    using E = typename std::decay_t<decltype(list)>::value_type;
    if (list.empty()) list.emplace_back();
    else list[0] = E();
  });
}

// Lists with 2 or more entries are left alone. For example, a list of size 1 is resized to 2, and
// its new entry 1 then takes the options' default entry.
void cPaletteLists::EnsureTwoEntries(const cProjectOption& options) {
  ForEachList([&options](auto& list) {
    using E = typename std::decay_t<decltype(list)>::value_type;
    if (list.size() >= 2) return;
    list.resize(2);
    list[1] = options.DefaultEntry<E>();
  });
}

// The lists are cleared first, so every list ends with exactly two entries: E() at 0 and the
// options' default entry at 1.
void cPaletteLists::ResetToDefaults(const cProjectOption& options) {
  ForEachList([](auto& list) { list.clear(); });
  ResetEntryZero();
  EnsureTwoEntries(options);
}

void cPaletteLists::ClearInheritFlags() {
  ForEachList([](auto& list) {
    for (auto& entry : list) entry.ClearInheritFlags();
  });
}

// A new palette starts with only the empty entry 0 in each list; the default entry 1 needs
// options, which EnsureTwoEntries or ResetToDefaults supplies later.
cCommonPalette::cCommonPalette() { ResetEntryZero(); }

// ResetEntryZero must follow ReadLists so that whatever entry 0 the file held is replaced.
void cCommonPalette::Read(record::cByteReader& in) {
  ReadFields(in);
  ReadLists(in);
  ResetEntryZero();
  ClearInheritFlags();
}

void cCommonPalette::Write(record::cByteWriter& out) const {
  WriteFields(out);
  WriteLists(out);
}

record::cDumpNode cCommonPalette::Dump() const { return DumpLists(); }

cStagePalette::cStagePalette() { ResetEntryZero(); }

// Without a stage, the three stage list pointers passed on are null.
cEntryParents ParentsOf(const cPaletteLists& common, const cPaletteLists* stage) {
  return cEntryParents(common.m_listBlocks, common.m_listCharas, common.m_listItems,
                       stage ? &stage->m_listBlocks : nullptr, stage ? &stage->m_listCharas : nullptr,
                       stage ? &stage->m_listItems : nullptr);
}

// When stage is null, the stage counts keep cPaletteSizes' own initial values.
flow::cPaletteSizes PaletteSizesOf(const cCommonPalette& common, const cStagePalette* stage) {
  flow::cPaletteSizes sizes;
  sizes.m_nCommonBlocks = common.m_listBlocks.Count();
  sizes.m_nCommonCharas = common.m_listCharas.Count();
  sizes.m_nCommonItems = common.m_listItems.Count();
  if (stage) {
    sizes.m_nStageBlocks = stage->m_listBlocks.Count();
    sizes.m_nStageCharas = stage->m_listCharas.Count();
    sizes.m_nStageItems = stage->m_listItems.Count();
  }
  return sizes;
}

}  // namespace mn::model
