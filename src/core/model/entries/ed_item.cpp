/*
 * Item entries follow the block pattern with 13 inheritance groups and a list of effect commands.
 * Read goes fields, position, flags, conditions, commands, then upgrades old shot graphics and
 * fits the flags to 13. TakeGroups copies flagged groups, with the condition and command lists
 * handled by hand. Normalise clamps the giant size and sound and validates each command against
 * the database. ValidateRefs checks the commands' palette references.
 */
#include "model/entries/ed_item.h"

#include "flow/record_lists.h"

namespace mn::model {
namespace {

// The groups run from 0 to 12, and group 12 is the effect command list. m_nOffsetX and m_nOffsetY
// sit in separate groups, 2 and 3.
const cGroupMember kGroups[] = {
    {"m_strName", 0},      {"m_listConditions", 1}, {"m_nJudgeType", 1},   {"m_bLatch", 1},
    {"m_nOffsetX", 2},     {"m_nOffsetY", 3},       {"m_nGraphicKind", 4}, {"m_nGraphicNo", 4},
    {"m_nGraphicFrame", 4}, {"m_nZOrder", 5},       {"m_bTransparent", 6}, {"m_nMarkDisplay", 7},
    {"m_nMarkNo", 7},      {"m_nGiant", 8},         {"m_nTakeType", 9},    {"m_bShowOverHead", 10},
    {"m_nSound", 11},      {"m_listCommands", 12},
};

const cGroupIndex& Index() {
  static const cGroupIndex index = BuildGroupIndex(cEdItem(), kGroups);
  return index;
}

}  // namespace

cEdItem::cEdItem() : cEntryBase(kGroupCount, kGraphicItem) {}

std::span<const cGroupMember> cEdItem::Groups() { return kGroups; }

void cEdItem::RegisterFields(int, record::cFieldRegistrar& r) {
  r.Add(m_nInheritPalette, "m_nInheritPalette");
  r.Add(m_nInheritData, "m_nInheritData");
  r.Add(m_nJudgeType, "m_nJudgeType");
  r.Add(m_bLatch, "m_bLatch");
  r.Add(m_nOffsetX, "m_nOffsetX");
  r.Add(m_nOffsetY, "m_nOffsetY");
  r.Add(m_nGraphicNo, "m_nGraphicNo");
  r.Add(m_nGraphicKind, "m_nGraphicKind");
  r.Add(m_nGraphicFrame, "m_nGraphicFrame");
  r.Add(m_nZOrder, "m_nZOrder");
  r.Add(m_bTransparent, "m_bTransparent");
  r.Add(m_nMarkDisplay, "m_nMarkDisplay");
  r.Add(m_nMarkNo, "m_nMarkNo");
  r.Add(m_bShowOverHead, "m_bShowOverHead");
  r.Add(m_nTakeType, "m_nTakeType");
  r.Add(m_nGiant, "m_nGiant");
  r.Add(m_nSound, "m_nSound");
  r.Add(m_strName, "m_strName");
}

void cEdItem::Read(record::cByteReader& in) {
  ReadFields(in);
  ReadPosition(in);
  ReadInheritAndConditions(in);
  // The commands come after the conditions. Write keeps the same order.
  flow::ReadRecords(m_listCommands, in, "the count of effect commands", flow::kMinCommandBytes);
  UpgradeShotGraphic(in.Version());
  // Fitting comes after the upgrade, so the vector ends with exactly 13 flags whatever the stream
  // held.
  FitInheritFlags(kGroupCount);
}

void cEdItem::Write(record::cByteWriter& out) const {
  WriteFields(out);
  WritePosition(out);
  WriteInheritAndConditions(out);
  flow::WriteRecords(m_listCommands, out);
}

record::cDumpNode cEdItem::Dump() const {
  record::cDumpNode node = DumpCommon();
  node.Set("m_listCommands", flow::DumpRecords(m_listCommands));
  return node;
}

bool cEdItem::ApplyInheritance(const cEntryList<cEdItem>* common, const cEntryList<cEdItem>* stage) {
  const cEdItem* parent = FindParent(common, stage);
  if (!parent) return false;
  TakeGroups(*parent, m_bbInherit);
  return true;
}

void cEdItem::TakeGroups(const cEdItem& from, const cInheritFlags& mask) {
  if (&from == this) return;
  CopyGroups(from, mask, Index().m_fields, Index().m_texts);
  auto take = [&mask](std::size_t group) { return group < mask.size() && mask[group] != 0; };
  if (take(1)) m_listConditions = from.m_listConditions;
  // Group 1 brings the conditions and group 12 the effect commands. Neither list is a registered
  // field, so CopyGroups does not reach them.
  if (take(12)) m_listCommands = from.m_listCommands;
}

void cEdItem::Normalise(const cEntryContext& context) {
  NormaliseSource(context.m_palettes, kKind);
  // A giant size of 0 or below becomes 1.
  if (m_nGiant <= 0) m_nGiant = 1;
  // A sound index at or past the database's sound count becomes 0.
  if (m_nSound >= context.m_database.m_nSounds) m_nSound = 0;
  // Each command checks its own database references.
  for (flow::cFlowCommand& command : m_listCommands) command.Validate(context.m_database);
}

void cEdItem::ValidateRefs(const flow::cPaletteSizes& sizes) {
  // Palette sizes are applied separately from Normalise, so callers run this once the palette
  // lists are known.
  for (flow::cFlowCommand& command : m_listCommands) command.ValidatePaletteRefs(sizes);
}

}  // namespace mn::model
