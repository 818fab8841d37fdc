#include "flow/flow_field_rules.h"

#include <algorithm>
#include <cstring>

#include "flow/command_catalogue.h"
#include "flow/command_editing.h"
#include "flow/command_tables.h"
#include "flow/command_types.h"
#include "flow/condition_tables.h"
#include "flow/flow_command.h"
#include "flow/selector_texts.h"

namespace mn::flow {
namespace {

using record::cFieldState;
using record::cFormValues;

const cFieldDesc* FieldWithKey(const cFormValues& values, const char* key) {
  if (!key) return nullptr;
  for (const cFieldDesc& field : values.Fields())
    if (field.m_szKey && std::strcmp(field.m_szKey, key) == 0) return &field;
  return nullptr;
}

template <class Row>
const Row* RowAt(std::span<const Row> table, std::int64_t row) {
  return row >= 0 && static_cast<std::size_t>(row) < table.size() ? &table[static_cast<std::size_t>(row)] : nullptr;
}

void Range(cFieldState& state, const cValueRange& range) {
  state.m_nMin = range.m_nMin;
  state.m_nMax = range.m_nMax;
  state.m_bEnabled = state.m_bEnabled && range.m_bEnabled;
}

void ParamState(std::span<const cFormationDesc> table, cValueRange (*range)(int, int), const cFieldDesc& field,
                const cFormValues& values, cFieldState& state) {
  const std::int64_t row = values.Value(field.m_szScopeKey, -1);
  const cFormationDesc* desc = RowAt(table, row);
  const int i = field.m_nIndex;
  if (!desc || i < 0 || i > 2) {
    state.m_bEnabled = false;
    return;
  }
  state.m_strLabel = desc->m_aParams[i].m_szLabel;
  Range(state, range(static_cast<int>(row), i));
}

}  // namespace

int cFlowFieldRules::VariableScope(const cFieldDesc& field, const cFormValues& values) {
  if (field.m_szCharaVarKindKey && values.Value(field.m_szCharaVarKindKey, -1) == field.m_nCharaVarKindValue &&
      values.Value(field.m_szCharaVarRowKey, -1) == 0)
    return 2;
  return field.m_szScopeKey ? static_cast<int>(values.Value(field.m_szScopeKey, 0)) : field.m_nIndex;
}

cFieldState cFlowFieldRules::State(const cFieldDesc& field, const cFormValues& values) const {
  cFieldState state = iFieldRules::State(field, values);
  using K = eFieldKind;
  switch (field.m_eKind) {
    case K::DatabaseRow:
      state.m_options = DatabaseRowTexts(m_names, field.m_eTable, field.m_szZeroLabel);
      state.m_nMin = 0;
      break;
    case K::PaletteEntry: {
      const std::int64_t palette = values.Value(field.m_szScopeKey, -1) - field.m_nMin;
      state.m_options = PaletteEntryTexts(m_names, field.m_nIndex, static_cast<int>(palette));
      state.m_nMin = 1;
      state.m_bEnabled = state.m_bEnabled && !state.m_options.empty();
      break;
    }
    case K::Variable:
      state.m_nVarScope = VariableScope(field, values);
      state.m_options = VariableTexts(m_names, state.m_nVarScope);
      state.m_nMin = 1;
      break;
    case K::FormationParam:
      ParamState(kFormations, FormationParamRange, field, values, state);
      break;
    case K::MoveTypeParam:
      ParamState(kMoveTypes, MoveTypeParamRange, field, values, state);
      break;
    case K::StatusRow:
      for (const cStatusDesc& row : StatusTable(static_cast<int>(values.Value(field.m_szScopeKey, 0))))
        state.m_options.push_back(row.m_szText);
      state.m_nMin = 0;
      break;
    case K::SettingRow:
      for (const cSettingDesc& row : SettingTable(static_cast<int>(values.Value(field.m_szScopeKey, 0))))
        state.m_options.push_back(row.m_szName);
      state.m_nMin = 0;
      break;
    case K::SettingValue: {
      // The row comes from the setting-row control, the subject from that control's scope.
      const cFieldDesc* rowField = FieldWithKey(values, field.m_szScopeKey);
      const int subject = rowField ? static_cast<int>(values.Value(rowField->m_szScopeKey, 0)) : 0;
      const cSettingDesc* row = RowAt(SettingTable(subject), values.Value(field.m_szScopeKey, -1));
      if (row) {
        state.m_options.assign(row->m_options.begin(), row->m_options.end());
        state.m_nMin = row->m_nLowest;
      }
      state.m_bEnabled = state.m_bEnabled && row != nullptr;
      break;
    }
    case K::Graphic:
      Range(state, GraphicNumberRange(static_cast<int>(values.Value(field.m_szScopeKey, 0)), m_nCharaExcBmpRows));
      break;
    default:
      break;
  }
  const auto special = static_cast<eSpecialRule>(field.m_nSpecial);
  // A number scoped by another starts at that one's value (an upper bound of a range).
  if (field.m_eKind == K::Number && field.m_szScopeKey && special == eSpecialRule::None)
    state.m_nMin = std::max<std::int64_t>(state.m_nMin, values.Value(field.m_szScopeKey, state.m_nMin));
  if (special == eSpecialRule::GraphicOffset)
    Range(state, GraphicOffsetRange(static_cast<int>(values.Value(field.m_szScopeKey, 0))));
  else if (special != eSpecialRule::None)
    if (const auto* command = dynamic_cast<const cFlowCommand*>(&values.Record()))
      state.m_bEnabled = state.m_bEnabled && EnabledBySpecial(special, *command);
  return state;
}

bool cFlowFieldRules::Changed(const cFieldDesc& field, std::int64_t previous, const cFormValues& values) const {
  bool changed = false;
  const std::int64_t now = values.Value(field.m_szKey, previous);
  auto* command = dynamic_cast<cFlowCommand*>(&values.Record());
  if (now != previous && command && command->m_pShot && field.m_szRecord &&
      std::strcmp(field.m_szRecord, kShotRecord) == 0) {
    // A new formation or move type starts from its parameters' defaults.
    if (std::strcmp(field.m_szKey, "m_nFormation") == 0) {
      ChangeFormation(*command->m_pShot, static_cast<int>(now));
      changed = true;
    } else if (std::strcmp(field.m_szKey, "m_nShotKind") == 0 && command->FlowType() != kCmdSword) {
      ChangeMoveType(*command->m_pShot, static_cast<int>(now));
      changed = true;
    }
  }
  return iFieldRules::Changed(field, previous, values) || changed;
}

}  // namespace mn::flow
