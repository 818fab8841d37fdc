/*
 * Adjusts the entry editors' controls on top of the flow rules. State narrows each control's
 * range, options and enabled state from the bound entry's current values. Changed applies the side
 * effects of a changed value to other members, then always re-applies the parent's values to the
 * inherited groups through m_parents. Hint builds the line beside a group's inheritance box from
 * the parent entry, reading it through a second cFormValues over the same field list. ValueText
 * renders a value as its control would, using State for the option list.
 */
#include "model/entries/entry_field_rules.h"

#include <algorithm>
#include <string_view>

#include "model/entries/entry_forms.h"
#include "text/cp932.h"

namespace mn::model {
namespace {

// The number of records in a list member of the entry ("m_listFlows" ...), or -1.
int ListCount(int kind, const cEntryBase& entry, std::string_view member) {
  // The conditions list exists on every entry. The flows and commands are looked up only when kind
  // names the type that has them, because the static_casts rely on kind matching the entry. Any
  // other member gives -1, which Hint skips.
  if (member == "m_listConditions") return entry.m_listConditions.Count();
  if (member == "m_listFlows" && kind == kKindChara) return static_cast<const cEdChara&>(entry).m_listFlows.Count();
  if (member == "m_listCommands" && kind == kKindItem) return static_cast<const cEdItem&>(entry).m_listCommands.Count();
  return -1;
}

}  // namespace

record::cFieldState cEntryFieldRules::State(const cFieldDesc& field, const record::cFormValues& values) const {
  // The flow rules' state comes first; the entry rules below only narrow it, because enabled is
  // always combined with &&.
  record::cFieldState state = cFlowFieldRules::State(field, values);
  // Keyless controls (groups, notes, columns) keep the flow state unchanged.
  if (!field.m_szKey) return state;
  const auto& entry = static_cast<const cEntryBase&>(values.Record());
  // An inheritance box needs no range, so it returns once its enabled state is settled.
  if (const int group = InheritFlagGroup(field.m_szKey); group >= 0) {
    state.m_bEnabled = state.m_bEnabled && InheritFlagEnabled(m_nKind, entry, group, m_eRole);
    return state;
  }
  const std::string_view key = field.m_szKey;
  state.m_bEnabled = state.m_bEnabled && EntryFieldEnabled(m_nKind, entry, key, m_eRole, m_nCharaExcBmpRows);
  // The limits follow the entry's current graphic kind. For example, a character with kGraphicExc
  // and 10 bitmap rows gets numbers 1..9 and cells -239..239.
  const cGraphicRange graphic = GraphicRange(entry.m_nGraphicKind, m_nKind == kKindChara, m_nCharaExcBmpRows);
  if (key == "m_nGraphicNo") {
    state.m_nMin = graphic.m_nNoMin;
    state.m_nMax = graphic.m_nNoMax;
    state.m_bSideButton = graphic.m_bListButton;
  } else if (key == "m_nMarkNo") {
    // The mark number ignores the graphic kind: it is always 0..kMaxGraphicNo with the list button
    // shown.
    state.m_nMin = 0;
    state.m_nMax = kMaxGraphicNo;
    state.m_bSideButton = true;
  } else if (key == "m_nGraphicFrame") {
    state.m_nMin = graphic.m_nCellMin;
    state.m_nMax = graphic.m_nCellMax;
  } else if (key == "m_nInheritPalette") {
    // Only the sources the role offers; they are always the first choices.
    state.m_options.resize(std::min(state.m_options.size(), InheritPaletteChoices(m_eRole).size()));
    // The maximum is recomputed to match the trimmed list. For example, minimum 0 with two offered
    // sources gives a maximum of 1.
    state.m_nMax = state.m_nMin + static_cast<std::int64_t>(state.m_options.size()) - 1;
  } else if (key == "m_nActionValue" && m_nKind == kKindBlock) {
    int min = 0, max = 0, defaultValue = 0;
    // For example, action 1 gives 1..20. An action without a value gives 0..0.
    BlockActionRange(static_cast<const cEdBlock&>(entry).m_nAction, min, max, defaultValue);
    state.m_nMin = min;
    state.m_nMax = max;
  }
  return state;
}

bool cEntryFieldRules::Changed(const cFieldDesc& field, std::int64_t previous, const record::cFormValues& values) const {
  bool changed = cFlowFieldRules::Changed(field, previous, values);
  if (!field.m_szKey) return changed;
  const std::string_view key = field.m_szKey;
  auto& entry = static_cast<cEntryBase&>(values.Record());
  // When the value equals previous, none of the rules below run, but Apply still runs.
  const int now = static_cast<int>(values.Value(field.m_szKey, previous));
  if (now != previous) {
    changed = true;
    if (const int group = InheritFlagGroup(field.m_szKey); group >= 0) {
      // Clearing a box restores the group from the values the editor opened with. Setting a box
      // needs nothing here, since Apply below copies the parent's values.
      if (now == 0 && m_pOwn) RestoreOwnGroup(m_nKind, entry, *m_pOwn, group);
    } else if (key == "m_nInheritPalette") {
      // The size of the newly chosen palette's list is passed along so the source index can be
      // checked against it.
      ChangeInheritPalette(entry, now, ListSize(m_nKind, now));
    } else if (key == "m_nItemPalette" && m_nKind == kKindBlock) {
      ChangeItemPalette(static_cast<cEdBlock&>(entry), now, ListSize(kKindItem, now));
    } else if (key == "m_nAction" && m_nKind == kKindBlock) {
      auto& block = static_cast<cEdBlock&>(entry);
      // ChangeBlockAction gets the entry with the old action still in place and the new one as its
      // argument.
      block.m_nAction = static_cast<std::int8_t>(previous);
      ChangeBlockAction(block, now);
    } else if (key == "m_nActionArea" && m_nKind == kKindChara) {
      ChangeActionArea(static_cast<cEdChara&>(entry), now);
    } else if (key == "m_nGraphicKind") {
      // A new kind brings its own limits: the number and the cell move into them.
      const cGraphicRange graphic = GraphicRange(now, m_nKind == kKindChara, m_nCharaExcBmpRows);
      // The upper bound max(min, max) keeps clamp's low bound at or below its high bound. With 0
      // or 1 bitmap rows the range would be 1..-1 or 1..0, so the number becomes 1.
      entry.m_nGraphicNo = static_cast<std::int16_t>(
          std::clamp<int>(entry.m_nGraphicNo, graphic.m_nNoMin, std::max(graphic.m_nNoMin, graphic.m_nNoMax)));
      // For example, a character switching to kGraphicBlock gets the cell range 0..0, so its cell
      // becomes 0.
      entry.m_nGraphicFrame =
          static_cast<std::int16_t>(std::clamp<int>(entry.m_nGraphicFrame, graphic.m_nCellMin, graphic.m_nCellMax));
    } else {
      changed = false;
    }
  }
  // Whatever changed, the inherited groups show the parent's values again (a rule
  // above may have touched one).
  return m_parents.Apply(m_nKind, entry) || changed;
}

int cEntryFieldRules::ListSize(int kind, int palette) const {
  const bool common = palette == kPaletteCommon;
  // Palettes other than 1 and 2 have no list. A kind other than character or item counts as a
  // block.
  if (!common && palette != kPaletteStage) return 0;
  const std::vector<std::string>& names = kind == kKindChara ? (common ? m_names.m_commonCharaNames : m_names.m_stageCharaNames)
                                          : kind == kKindItem ? (common ? m_names.m_commonItemNames : m_names.m_stageItemNames)
                                                              : (common ? m_names.m_commonBlockNames : m_names.m_stageBlockNames);
  return static_cast<int>(names.size());
}

cGroupHint cEntryFieldRules::Hint(int group, const record::cFormValues& values) const {
  const auto& entry = static_cast<const cEntryBase&>(values.Record());
  const cEntryBase* parent = m_parents.ParentOf(m_nKind, entry);
  // Without a parent the hint is empty (eSource::None).
  if (!parent) return {};
  if (entry.Inherits(group)) return {cGroupHint::eSource::Inherited, kHintInherited};
  // The parent is only read through these values.
  const record::cFormValues parentValues(values.Fields(), const_cast<cEntryBase&>(*parent));
  const std::span<const cGroupMember> groups = EntryGroups(m_nKind);
  std::string text;
  auto add = [&text](const std::string& piece) { text += (text.empty() ? "" : " / ") + piece; };
  // Each bound, keyed control of the group adds the parent's value as shown, in page order, joined
  // by " / ".
  for (const cFieldDesc& field : values.Fields())
    if (field.Binds() && field.m_szKey && GroupOf(groups, field.m_szKey) == group) add(ValueText(field, parentValues));
  // A list member of the group adds its record count. For example, a parent with 3 conditions adds
  // "3件", giving a line such as "親: ON / 3件".
  for (const cGroupMember& member : groups)
    if (member.m_nGroup == group)
      if (const int count = ListCount(m_nKind, *parent, member.m_szMember); count >= 0)
        add(std::to_string(count) + "件");
  return {cGroupHint::eSource::Own, kHintParent + text};
}

std::string cEntryFieldRules::ValueText(const cFieldDesc& field, const record::cFormValues& values) const {
  const record::cFieldRef ref = values.Ref(field.m_szKey);
  // Text members are stored as CP932 and converted for display.
  if (ref.IsText()) return text::Cp932ToUtf8(*ref.m_pText);
  const std::int64_t value = ref.Int();
  using K = record::eFieldKind;
  if (field.m_eKind == K::Check) return value != 0 ? "ON" : "OFF";
  const record::cFieldState state = State(field, values);
  // Option labels start at the control's minimum. For example, m_nImmuneSide at -1 with minimum -1
  // is position 0, "なし". A value outside the options, or a control without options, shows as a
  // plain number.
  const std::int64_t position = value - state.m_nMin;
  if (!state.m_options.empty() && position >= 0 && position < static_cast<std::int64_t>(state.m_options.size()))
    return state.m_options[static_cast<std::size_t>(position)];
  return std::to_string(value);
}

}  // namespace mn::model
