/*
 * Shared storage and helpers for the three entry kinds: palette sizes, the position, the
 * inheritance flag vector and the condition list, each read and written in a fixed order. Group
 * copying works by index: BuildGroupIndex maps each registered field to a group, and CopyGroups
 * copies raw bytes or text wherever the mask flags that group. The free helpers read, write and
 * shift the flag vector used by the version upgrades.
 */
#include "model/entries/entry_base.h"

#include <algorithm>
#include <cstring>

#include "flow/record_lists.h"
#include "record/version.h"

namespace mn::model {

// This returns 0 for unknown palettes or kinds, so NormaliseSource treats any index as out of
// range there.
int PaletteListSize(const flow::cPaletteSizes& sizes, int kind, int palette) {
  const bool common = palette == kPaletteCommon;
  if (!common && palette != kPaletteStage) return 0;
  switch (kind) {
    case kKindBlock: return common ? sizes.m_nCommonBlocks : sizes.m_nStageBlocks;
    case kKindChara: return common ? sizes.m_nCommonCharas : sizes.m_nStageCharas;
    case kKindItem: return common ? sizes.m_nCommonItems : sizes.m_nStageItems;
    default: return 0;
  }
}

cEntryBase::cEntryBase(int groups, int graphicKind)
    : m_nGraphicKind(static_cast<std::int8_t>(graphicKind)),
      m_bbInherit(static_cast<std::size_t>(groups), std::int8_t{0}) {}

record::cFieldRef cEntryBase::FieldExtra(std::string_view name, int index) {
  // Only the name "m_bbInherit" with an index inside the flag vector yields a reference. Anything
  // else returns an empty one.
  if (name != "m_bbInherit" || index < 0 || static_cast<std::size_t>(index) >= m_bbInherit.size()) return {};
  return record::cFieldRef::Of(m_bbInherit[static_cast<std::size_t>(index)]);
}

void cEntryBase::ReadPosition(record::cByteReader& in) {
  // The column is read first, then the row, each as a 16-bit value.
  m_nPosX = in.Read<std::int16_t>("the map column");
  m_nPosY = in.Read<std::int16_t>("the map row");
}

void cEntryBase::WritePosition(record::cByteWriter& out) const {
  out.Write(m_nPosX);
  out.Write(m_nPosY);
}

void cEntryBase::ReadInheritAndConditions(record::cByteReader& in) {
  ReadInheritFlags(m_bbInherit, in);
  flow::ReadRecords(m_listConditions, in, "the count of appearance conditions", flow::kMinConditionBytes);
}

void cEntryBase::WriteInheritAndConditions(record::cByteWriter& out) const {
  WriteInheritFlags(m_bbInherit, out);
  flow::WriteRecords(m_listConditions, out);
}

record::cDumpNode cEntryBase::DumpCommon() const {
  record::cDumpNode node = DumpFields();
  node.Set("m_nPosX", record::cDumpNode::Integer(m_nPosX));
  node.Set("m_nPosY", record::cDumpNode::Integer(m_nPosY));
  record::cDumpNode flags = record::cDumpNode::Array();
  // The flags are dumped as an array of integers, one per group.
  for (std::int8_t flag : m_bbInherit) flags.m_items.push_back(record::cDumpNode::Integer(flag));
  node.Set("m_bbInherit", std::move(flags));
  node.Set("m_listConditions", flow::DumpRecords(m_listConditions));
  return node;
}

void cEntryBase::UpgradeShotGraphic(int version) {
  // For shot graphics from streams before version 219, the number moves up by one and is clamped
  // at kMaxGraphicNo.
  if (version < 219 && m_nGraphicKind == kGraphicShot)
    m_nGraphicNo = static_cast<std::int16_t>(std::min(m_nGraphicNo + 1, kMaxGraphicNo));
}

void cEntryBase::FitInheritFlags(int groups) {
  // This truncates extra flags or pads missing ones with 0.
  m_bbInherit.resize(static_cast<std::size_t>(groups), std::int8_t{0});
}

void cEntryBase::NormaliseSource(const flow::cPaletteSizes& sizes, int kind) {
  if (m_nInheritPalette == kPaletteNone) return;
  const int size = PaletteListSize(sizes, kind, m_nInheritPalette);
  // For example, a common palette with 3 blocks and a stored index of 3 resets the source to none
  // with index 0.
  if (m_nInheritData < 0 || m_nInheritData >= size) {
    m_nInheritPalette = kPaletteNone;
    m_nInheritData = 0;
  }
}

void cEntryBase::CopyGroups(const cEntryBase& from, const cInheritFlags& mask, std::span<const int> fieldGroups,
                            std::span<const int> textGroups) {
  if (&from == this) return;
  auto take = [&mask](int group) {
    return group >= 0 && static_cast<std::size_t>(group) < mask.size() && mask[static_cast<std::size_t>(group)] != 0;
  };
  // Both registrars use the current version, which is the version BuildGroupIndex uses. The i-th
  // field of each therefore lines up with fieldGroups[i].
  const record::cFieldRegistrar mine = Fields(record::g_nCurrentVersion);
  const record::cFieldRegistrar theirs = from.Fields(record::g_nCurrentVersion);
  const auto& to = mine.Numeric();
  const auto& source = theirs.Numeric();
  // The loop stops at the shortest of the three lists, and each copy moves ByteSize bytes of the
  // destination field.
  for (std::size_t i = 0; i < to.size() && i < source.size() && i < fieldGroups.size(); ++i)
    if (take(fieldGroups[i])) std::memcpy(to[i].m_pData, source[i].m_pData, to[i].ByteSize());
  const auto& toTexts = mine.Strings();
  const auto& fromTexts = theirs.Strings();
  for (std::size_t i = 0; i < toTexts.size() && i < fromTexts.size() && i < textGroups.size(); ++i)
    if (take(textGroups[i])) *toTexts[i].m_pText = *fromTexts[i].m_pText;
}

bool cEntryBase::EqualCommon(const cEntryBase& other) const {
  // The position is left out of the comparison.
  return EqualFields(other) && m_bbInherit == other.m_bbInherit &&
         m_listConditions == other.m_listConditions;
}

void ReadInheritFlags(cInheritFlags& flags, record::cByteReader& in) {
  // The flags are read into a fresh vector and assigned at the end, so flags changes only after
  // every byte has been read.
  const std::int32_t count = in.Count("the count of inheritance flags", 1);
  cInheritFlags fresh(static_cast<std::size_t>(count));
  if (count > 0) in.ReadBytes(fresh.data(), fresh.size(), "the inheritance flags");
  flags = std::move(fresh);
}

void WriteInheritFlags(const cInheritFlags& flags, record::cByteWriter& out) {
  out.Int32(static_cast<std::int32_t>(flags.size()));
  // The count is written first, then one byte per flag, as ReadInheritFlags expects.
  out.WriteBytes(flags.data(), flags.size());
}

void InsertInheritFlag(cInheritFlags& flags, int size, int index, std::int8_t value) {
  // The vector is fitted to size before shifting, and the last flag falls off. For example,
  // {a,b,c} with size 4 and index 1 gives {a,b,c,0} and then {a,v,b,c}. An index outside the range
  // only resizes.
  flags.resize(static_cast<std::size_t>(size), std::int8_t{0});
  if (index < 0 || index >= size) return;
  const auto at = flags.begin() + index;
  std::move_backward(at, flags.end() - 1, flags.end());
  *at = value;
}

int GroupOf(std::span<const cGroupMember> groups, std::string_view member) {
  // The first matching name wins. An unknown member yields -1, which take never matches.
  for (const cGroupMember& g : groups)
    if (member == g.m_szMember) return g.m_nGroup;
  return -1;
}

// The index has one group per numeric field and one per string field, in registration order at the
// current version.
cGroupIndex BuildGroupIndex(const record::cFieldRecord& sample, std::span<const cGroupMember> groups) {
  const record::cFieldRegistrar fields = sample.Fields(record::g_nCurrentVersion);
  cGroupIndex index;
  for (const record::cNumericField& f : fields.Numeric()) index.m_fields.push_back(GroupOf(groups, f.m_szName));
  for (const record::cStringField& f : fields.Strings()) index.m_texts.push_back(GroupOf(groups, f.m_szName));
  return index;
}

}  // namespace mn::model
