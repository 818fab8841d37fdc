/*
 * Implements the entry editors' rules between controls. Each FieldEnabled first asks CommonRule,
 * which settles inherited groups, the parent index, the mark number and the graphic cell for all
 * three kinds, and then applies its own kind's rules. The kind-number functions cast a cEntryBase
 * to the type the kind names. The Change functions set a chosen member and adjust the members that
 * depend on it, with IndexForPalette keeping an index valid for the new palette.
 */
#include "model/entries/entry_rules.h"

#include "model/entries/entry_forms.h"

namespace mn::model {
namespace {

const int kPlacedChoices[] = {kPaletteNone, kPaletteCommon, kPaletteStage};
const int kStageChoices[] = {kPaletteNone, kPaletteCommon};
// Roles other than placed and stage palette, such as common palette entries and defaults, offer
// only no parent.
const int kNoChoice[] = {kPaletteNone};

bool IsAny(std::string_view member, std::initializer_list<std::string_view> names) {
  for (std::string_view name : names)
    if (member == name) return true;
  return false;
}

// Rules every kind shares; sets decided when one of them applies.
bool CommonRule(const cEntryBase& entry, std::span<const cGroupMember> groups, std::string_view member,
                bool chara, int charaExcBmpRows, bool& enabled) {
  // A member of an inherited group is disabled before any other rule; the comma expression stores
  // enabled and returns true to tell the caller the rule decided.
  if (entry.Inherits(GroupOf(groups, member))) return enabled = false, true;
  if (member == "m_nInheritData") return enabled = entry.m_nInheritPalette != kPaletteNone, true;
  if (member == "m_nMarkNo") return enabled = entry.m_nMarkDisplay != 0, true;
  if (member == "m_nGraphicFrame")
    return enabled = GraphicRange(entry.m_nGraphicKind, chara, charaExcBmpRows).m_bCellEditable, true;
  return false;
}

// The entry index a palette selector keeps when its palette becomes palette.
std::int16_t IndexForPalette(int palette, int index, int listSize) {
  // With no palette the index is 0; with listSize 5, index 3 stays, while index 7 or 0 becomes 1;
  // with listSize 1 (only entry 0) the result is 0.
  if (palette == kPaletteNone) return 0;
  if (index >= 1 && index < listSize) return static_cast<std::int16_t>(index);
  return static_cast<std::int16_t>(listSize > 1 ? 1 : 0);
}

}  // namespace

std::span<const int> InheritPaletteChoices(eEntryRole role) {
  switch (role) {
    case eEntryRole::Placed: return kPlacedChoices;
    case eEntryRole::StagePalette: return kStageChoices;
    default: return kNoChoice;
  }
}

bool FieldEnabled(const cEdBlock& block, std::string_view member, eEntryRole, int charaExcBmpRows) {
  bool enabled = true;
  if (CommonRule(block, cEdBlock::Groups(), member, false, charaExcBmpRows, enabled)) return enabled;
  int min = 0, max = 0, value = 0;
  // Enabled exactly when the action has a value X; the range itself is not used here.
  if (member == "m_nActionValue") return BlockActionRange(block.m_nAction, min, max, value);
  if (member == "m_nItemIndex") return block.m_nItemPalette != kPaletteNone;
  return true;
}

bool FieldEnabled(const cEdChara& chara, std::string_view member, eEntryRole role, int charaExcBmpRows) {
  bool enabled = true;
  if (CommonRule(chara, cEdChara::Groups(), member, true, charaExcBmpRows, enabled)) return enabled;
  if (member == "m_nControl") return role != eEntryRole::Placed && role != eEntryRole::Default;
  if (member == "m_nPlayerNo") return false;  // one player: the control stays hidden
  // The code treats m_nControl equal to 1 as its computer case, and the rules below switch on it.
  // The group members also need an action area other than 3, the area for which ChangeActionArea
  // clears the group flag.
  const bool computer = chara.m_nControl == 1;
  if (IsAny(member, {"m_listConditions", "m_nJudgeType", "m_bLatch", "m_nClones", "m_bActsAsBlock",
                     "m_nActionArea", "m_nActionJudge", "m_nScore", "m_bCarryItems"}))
    return computer;
  if (member == "m_bHasGroup") return computer && chara.m_nActionArea != 3;
  if (member == "m_nGroupNo") return computer && chara.m_nActionArea != 3 && chara.m_bHasGroup != 0;
  if (member == "m_nSightShape") return !computer;
  if (member == "m_nSightRange") return !computer && chara.m_nSightShape != 0;
  return true;
}

bool FieldEnabled(const cEdItem& item, std::string_view member, eEntryRole, int charaExcBmpRows) {
  bool enabled = true;
  if (CommonRule(item, cEdItem::Groups(), member, false, charaExcBmpRows, enabled)) return enabled;
  return true;
}

void ChangeBlockAction(cEdBlock& block, int action) {
  // Reselecting the same action keeps the stored value X instead of resetting it to the default.
  if (block.m_nAction == action) return;
  block.m_nAction = static_cast<std::int8_t>(action);
  int min = 0, max = 0, value = 0;
  BlockActionRange(action, min, max, value);
  block.m_nActionValue = value;
}

void ChangeActionArea(cEdChara& chara, int area) {
  chara.m_nActionArea = static_cast<std::int8_t>(area);
  if (area == 3) chara.m_bHasGroup = 0;
}

void ChangeInheritPalette(cEntryBase& entry, int palette, int listSize) {
  entry.m_nInheritPalette = static_cast<std::int8_t>(palette);
  // The index is recomputed for the new palette before the flags are cleared, so choosing no
  // palette leaves index 0 and no inherited group.
  entry.m_nInheritData = IndexForPalette(palette, entry.m_nInheritData, listSize);
  if (palette == kPaletteNone) entry.ClearInheritFlags();
}

void ChangeItemPalette(cEdBlock& block, int palette, int listSize) {
  block.m_nItemPalette = static_cast<std::int8_t>(palette);
  block.m_nItemIndex = IndexForPalette(palette, block.m_nItemIndex, listSize);
}

bool EntryFieldEnabled(int kind, const cEntryBase& entry, std::string_view member, eEntryRole role,
                       int charaExcBmpRows) {
  if (kind == kKindChara) return FieldEnabled(static_cast<const cEdChara&>(entry), member, role, charaExcBmpRows);
  if (kind == kKindItem) return FieldEnabled(static_cast<const cEdItem&>(entry), member, role, charaExcBmpRows);
  return FieldEnabled(static_cast<const cEdBlock&>(entry), member, role, charaExcBmpRows);
}

bool InheritFlagEnabled(int kind, const cEntryBase& entry, int group, eEntryRole role) {
  if (entry.m_nInheritPalette == kPaletteNone) return false;
  // Common palette and default entries never get an editable box, and a placed character's control
  // group stays fixed.
  if (role != eEntryRole::Placed && role != eEntryRole::StagePalette) return false;
  return !(kind == kKindChara && group == kCharaControlGroup && role == eEntryRole::Placed);
}

std::span<const cGroupMember> EntryGroups(int kind) {
  return kind == kKindChara ? cEdChara::Groups() : kind == kKindItem ? cEdItem::Groups() : cEdBlock::Groups();
}

bool RestoreOwnGroup(int kind, cEntryBase& entry, const cEntryBase& own, int group) {
  // Fails when own inherited the group itself or when group lies outside the entry's flag vector.
  // The one-hot mask makes TakeGroups copy only that group's members from own.
  if (own.Inherits(group) || group < 0 || static_cast<std::size_t>(group) >= entry.m_bbInherit.size()) return false;
  cInheritFlags mask(entry.m_bbInherit.size(), std::int8_t{0});
  mask[static_cast<std::size_t>(group)] = 1;
  if (kind == kKindChara) static_cast<cEdChara&>(entry).TakeGroups(static_cast<const cEdChara&>(own), mask);
  else if (kind == kKindItem) static_cast<cEdItem&>(entry).TakeGroups(static_cast<const cEdItem&>(own), mask);
  else static_cast<cEdBlock&>(entry).TakeGroups(static_cast<const cEdBlock&>(own), mask);
  return true;
}

int StepEntryIndex(int index, int delta, int size) {
  const int count = size - 1;
  if (count < 1) return index;
  // Indices cycle over 1..count, and the added count and second % keep a negative remainder in
  // range. With size 5, index 4 and delta +1 give 1, while index 1 and delta -1 give 4; a size of
  // 1 or less returns index unchanged.
  return ((index - 1 + delta) % count + count) % count + 1;
}

}  // namespace mn::model
