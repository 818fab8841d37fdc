#include "model/entries/entry_field_rules.h"

#include <algorithm>
#include <string_view>

#include "model/entries/entry_forms.h"

namespace mn::model {
namespace {

bool FieldEnabledFor(int kind, const record::cFieldRecord& entry, std::string_view key, eEntryRole role,
                     int charaExcBmpRows) {
  if (kind == kKindChara) return FieldEnabled(static_cast<const cEdChara&>(entry), key, role, charaExcBmpRows);
  if (kind == kKindItem) return FieldEnabled(static_cast<const cEdItem&>(entry), key, role, charaExcBmpRows);
  return FieldEnabled(static_cast<const cEdBlock&>(entry), key, role, charaExcBmpRows);
}

}  // namespace

record::cFieldState cEntryFieldRules::State(const cFieldDesc& field, const record::cFormValues& values) const {
  record::cFieldState state = cFlowFieldRules::State(field, values);
  if (!field.m_szKey) return state;
  const std::string_view key = field.m_szKey;
  state.m_bEnabled = state.m_bEnabled && FieldEnabledFor(m_nKind, values.Record(), key, m_eRole, m_nCharaExcBmpRows);
  const auto& entry = static_cast<const cEntryBase&>(values.Record());
  const cGraphicRange graphic = GraphicRange(entry.m_nGraphicKind, m_nKind == kKindChara, m_nCharaExcBmpRows);
  if (key == "m_nGraphicNo") {
    state.m_nMin = graphic.m_nNoMin;
    state.m_nMax = graphic.m_nNoMax;
    state.m_bSideButton = graphic.m_bListButton;
  } else if (key == "m_nGraphicFrame") {
    state.m_nMin = graphic.m_nCellMin;
    state.m_nMax = graphic.m_nCellMax;
  } else if (key == "m_nInheritPalette") {
    // Only the sources the role offers; they are always the first choices.
    state.m_options.resize(std::min(state.m_options.size(), InheritPaletteChoices(m_eRole).size()));
    state.m_nMax = state.m_nMin + static_cast<std::int64_t>(state.m_options.size()) - 1;
  } else if (key == "m_nActionValue" && m_nKind == kKindBlock) {
    int min = 0, max = 0, defaultValue = 0;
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
  const int now = static_cast<int>(values.Value(field.m_szKey, previous));
  if (now == previous) return changed;
  if (key == "m_nInheritPalette") {
    ChangeInheritPalette(entry, now);
    return true;
  }
  if (key == "m_nAction" && m_nKind == kKindBlock) {
    auto& block = static_cast<cEdBlock&>(entry);
    block.m_nAction = static_cast<std::int8_t>(previous);
    ChangeBlockAction(block, now);
    return true;
  }
  if (key == "m_nActionArea" && m_nKind == kKindChara) {
    ChangeActionArea(static_cast<cEdChara&>(entry), now);
    return true;
  }
  if (key == "m_nGraphicKind") {
    // A new kind brings its own limits: the number and the cell move into them.
    const cGraphicRange graphic = GraphicRange(now, m_nKind == kKindChara, m_nCharaExcBmpRows);
    entry.m_nGraphicNo = static_cast<std::int16_t>(
        std::clamp<int>(entry.m_nGraphicNo, graphic.m_nNoMin, std::max(graphic.m_nNoMin, graphic.m_nNoMax)));
    entry.m_nGraphicFrame =
        static_cast<std::int16_t>(std::clamp<int>(entry.m_nGraphicFrame, graphic.m_nCellMin, graphic.m_nCellMax));
    return true;
  }
  return changed;
}

}  // namespace mn::model
