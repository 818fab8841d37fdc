/*
 * Block entries give each field an inheritance group through kGroups and build a cached index from
 * that table. TakeGroups uses the index to copy the flagged groups from a parent. Read takes
 * fields, position, flags and conditions, then upgrades old shot graphics and fits the flag vector
 * to 11 groups. Normalise and ValidateItemRef reset references that fall outside the palette or
 * item lists.
 */
#include "model/entries/ed_block.h"

namespace mn::model {
namespace {

// Members that share a number are inherited together: m_nItemPalette and m_nItemIndex both belong
// to group 9. Unlisted members such as m_nInheritPalette get -1 from GroupOf and are never copied.
const cGroupMember kGroups[] = {
    {"m_strName", 0},       {"m_listConditions", 1}, {"m_nJudgeType", 1},     {"m_bLatch", 1},
    {"m_nGraphicKind", 2},  {"m_nGraphicNo", 2},     {"m_nGraphicFrame", 2},  {"m_bFront", 3},
    {"m_bTransparent", 4},  {"m_nMarkDisplay", 5},   {"m_nMarkNo", 5},        {"m_nBlockType", 6},
    {"m_nImmuneSide", 7},   {"m_nAction", 8},        {"m_nActionValue", 8},   {"m_nItemPalette", 9},
    {"m_nItemIndex", 9},    {"m_bNoBlockSummon", 10},
};

const cGroupIndex& Index() {
  // The index is built once, on the first call, from a default block. Its entries line up with the
  // fields registered at the current version.
  static const cGroupIndex index = BuildGroupIndex(cEdBlock(), kGroups);
  return index;
}

}  // namespace

cEdBlock::cEdBlock() : cEntryBase(kGroupCount, kGraphicBlock) {}

std::span<const cGroupMember> cEdBlock::Groups() { return kGroups; }

void cEdBlock::RegisterFields(int, record::cFieldRegistrar& r) {
  r.Add(m_nInheritPalette, "m_nInheritPalette");
  r.Add(m_nInheritData, "m_nInheritData");
  r.Add(m_nJudgeType, "m_nJudgeType");
  r.Add(m_bLatch, "m_bLatch");
  r.Add(m_nGraphicNo, "m_nGraphicNo");
  r.Add(m_nGraphicKind, "m_nGraphicKind");
  r.Add(m_nGraphicFrame, "m_nGraphicFrame");
  r.Add(m_bFront, "m_bFront");
  r.Add(m_bTransparent, "m_bTransparent");
  r.Add(m_nMarkDisplay, "m_nMarkDisplay");
  r.Add(m_nMarkNo, "m_nMarkNo");
  r.Add(m_nBlockType, "m_nBlockType");
  r.Add(m_nImmuneSide, "m_nImmuneSide");
  r.Add(m_nAction, "m_nAction");
  r.Add(m_nActionValue, "m_nActionValue");
  r.Add(m_nItemPalette, "m_nItemPalette");
  r.Add(m_nItemIndex, "m_nItemIndex");
  r.Add(m_bNoBlockSummon, "m_bNoBlockSummon");
  r.Add(m_strName, "m_strName");
}

void cEdBlock::Read(record::cByteReader& in) {
  ReadFields(in);
  ReadPosition(in);
  ReadInheritAndConditions(in);
  UpgradeShotGraphic(in.Version());
  // This comes last, so a stream carrying more or fewer flags still leaves exactly kGroupCount of
  // them.
  FitInheritFlags(kGroupCount);
}

void cEdBlock::Write(record::cByteWriter& out) const {
  WriteFields(out);
  WritePosition(out);
  WriteInheritAndConditions(out);
}

record::cDumpNode cEdBlock::Dump() const { return DumpCommon(); }

bool cEdBlock::ApplyInheritance(const cEntryList<cEdBlock>* common, const cEntryList<cEdBlock>* stage) {
  const cEdBlock* parent = FindParent(common, stage);
  if (!parent) return false;
  // The mask is this entry's own flag vector, so the child decides which groups come from the
  // parent.
  TakeGroups(*parent, m_bbInherit);
  return true;
}

void cEdBlock::TakeGroups(const cEdBlock& from, const cInheritFlags& mask) {
  if (&from == this) return;
  CopyGroups(from, mask, Index().m_fields, Index().m_texts);
  auto take = [&mask](std::size_t group) { return group < mask.size() && mask[group] != 0; };
  // The condition list is not a registered field, so CopyGroups skips it and group 1's list is
  // copied here. take returns false for a group past the mask's end.
  if (take(1)) m_listConditions = from.m_listConditions;
}

void cEdBlock::Normalise(const cEntryContext& context) {
  NormaliseSource(context.m_palettes, kKind);
  // With graphic number 0, the block type and the no-summon flag are both forced to 0.
  if (m_nGraphicNo == 0) {
    m_nBlockType = 0;
    m_bNoBlockSummon = 0;
  }
}

void cEdBlock::ValidateItemRef(const flow::cPaletteSizes& sizes) {
  // Only common and stage palette references are checked. Any other value is left untouched.
  if (m_nItemPalette != kPaletteCommon && m_nItemPalette != kPaletteStage) return;
  const int size = PaletteListSize(sizes, kKindItem, m_nItemPalette);
  // For example, a stage palette with 4 items turns index 4 or -1 into palette 0 and index 0.
  if (m_nItemIndex < 0 || m_nItemIndex >= size) {
    m_nItemPalette = 0;
    m_nItemIndex = 0;
  }
}

}  // namespace mn::model
