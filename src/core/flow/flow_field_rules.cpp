/*
 * Form rules for the flow, condition and command editors. State takes the base rules' state for a
 * control and adjusts its label, options, range and enabled flag from the field descriptor, other
 * values on the form and the name tables in m_names. Changed applies the side effects of an edit
 * (formation or move-type defaults, sword time), runs the base rules, and then re-clamps every row
 * selector against its freshly computed State. Because State reads other controls by key, one edit
 * can shift several controls.
 */
#include "flow/flow_field_rules.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "flow/command_catalogue.h"
#include "flow/command_editing.h"
#include "flow/command_tables.h"
#include "flow/command_types.h"
#include "flow/condition_tables.h"
#include "flow/flow.h"
#include "flow/flow_command.h"
#include "flow/flow_tables.h"
#include "flow/editor_texts.h"
#include "flow/selector_texts.h"

namespace mn::flow {
namespace {

using record::cFieldState;
using record::cFormValues;

// Linear search by key; a null key or no match gives nullptr.
const cFieldDesc* FieldWithKey(const cFormValues& values, const char* key) {
  if (!key) return nullptr;
  for (const cFieldDesc& field : values.Fields())
    if (field.m_szKey && std::strcmp(field.m_szKey, key) == 0) return &field;
  return nullptr;
}

// A negative or past-the-end row gives nullptr, so callers can pass -1 as the default for a
// missing value.
template <class Row>
const Row* RowAt(std::span<const Row> table, std::int64_t row) {
  return row >= 0 && static_cast<std::size_t>(row) < table.size() ? &table[static_cast<std::size_t>(row)] : nullptr;
}

// Copies the bounds, but can only disable a control, never enable it again.
void Range(cFieldState& state, const cValueRange& range) {
  state.m_nMin = range.m_nMin;
  state.m_nMax = range.m_nMax;
  state.m_bEnabled = state.m_bEnabled && range.m_bEnabled;
}

// The row comes from the scope control, and only indices 0..2 are valid; a bad row or index
// disables the control. Otherwise the label comes from the row's descriptor and the range from the
// callback given the row and index.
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

// The selectors whose tables depend on other values; Changed re-clamps exactly these.
bool IsRowSelector(eFieldKind kind) {
  return kind == eFieldKind::StatusRow || kind == eFieldKind::SettingRow || kind == eFieldKind::SettingValue ||
         kind == eFieldKind::Variable;
}

// The text of a keyed label, or nullptr for a label of fixed text.
const char* KeyedLabelText(const cFieldDesc& field, const cFormValues& values, std::string& buffer) {
  // The ratio line formats the movement's distance-to-speed ratio, showing 0.0 when the record is
  // not a command or has no movement. The returned pointer lives in buffer, so it stays valid only
  // as long as buffer does.
  if (!field.m_szKey) return nullptr;
  if (std::strcmp(field.m_szKey, kRatioLineKey) == 0) {
    const auto* command = dynamic_cast<const cFlowCommand*>(&values.Record());
    const double ratio = command && command->m_pMove ? command->m_pMove->DistanceSpeedRatio() : 0.0;
    char text[128];
    std::snprintf(text, sizeof text, kRatioLineFormat, ratio);
    buffer = text;
    return buffer.c_str();
  }
  // The trigger note follows the flow's trigger, or 0 when the record is not a flow.
  if (std::strcmp(field.m_szKey, kTriggerNoteKey) == 0) {
    const auto* flow = dynamic_cast<const cFlow*>(&values.Record());
    return TriggerNote(flow ? flow->m_nTrigger : 0);
  }
  return nullptr;
}

}  // namespace

// Scope 2 is chosen when the kind control equals the descriptor's value and the row control is 0;
// otherwise the scope control's value (default 0) or the fixed index applies.
int cFlowFieldRules::VariableScope(const cFieldDesc& field, const cFormValues& values) {
  if (field.m_szCharaVarKindKey && values.Value(field.m_szCharaVarKindKey, -1) == field.m_nCharaVarKindValue &&
      values.Value(field.m_szCharaVarRowKey, -1) == 0)
    return 2;
  return field.m_szScopeKey ? static_cast<int>(values.Value(field.m_szScopeKey, 0)) : field.m_nIndex;
}

cFieldState cFlowFieldRules::State(const cFieldDesc& field, const cFormValues& values) const {
  cFieldState state = iFieldRules::State(field, values);
  using K = eFieldKind;
  // Read-only mode disables the control but still computes its labels and options.
  if (m_bReadOnly) state.m_bEnabled = false;
  switch (field.m_eKind) {
    case K::Label: {
      std::string buffer;
      if (const char* text = KeyedLabelText(field, values, buffer)) state.m_strLabel = text;
      break;
    }
    // Dropping the last option also lowers the maximum; e.g. two options from minimum 0 become
    // one, with maximum 0.
    case K::Options:
      if (field.m_options.data() == kSubjectsChara.data() && m_names.m_bSubjectIsHero && !state.m_options.empty())
        state.m_options[0] = kSubjectsHero[0];
      // An entry of the common palette cannot name a stage palette entry.
      if (m_bCommonPaletteOnly && (field.m_options.data() == kSummonPalettes.data() ||
                                   field.m_options.data() == kItemPalettes.data())) {
        state.m_options.pop_back();
        state.m_nMax = state.m_nMin + static_cast<std::int64_t>(state.m_options.size()) - 1;
      }
      break;
    // Minimum 0 makes row 0 (shown with the zero label) selectable.
    case K::DatabaseRow:
      state.m_options = DatabaseRowTexts(m_names, field.m_eTable, field.m_szZeroLabel);
      state.m_nMin = 0;
      break;
    // The palette index is the scope value minus the descriptor's minimum. Entries start at 1, and
    // an empty entry list disables the control.
    case K::PaletteEntry: {
      const std::int64_t palette = values.Value(field.m_szScopeKey, -1) - field.m_nMin;
      state.m_options = PaletteEntryTexts(m_names, field.m_nIndex, static_cast<int>(palette));
      state.m_nMin = 1;
      state.m_bEnabled = state.m_bEnabled && !state.m_options.empty();
      break;
    }
    // Variables run from 1 to the option count.
    case K::Variable:
      state.m_nVarScope = VariableScope(field, values);
      state.m_options = VariableTexts(m_names, state.m_nVarScope);
      state.m_nMin = 1;
      state.m_nMax = static_cast<std::int64_t>(state.m_options.size());
      break;
    case K::FormationParam:
      ParamState(kFormations, FormationParamRange, field, values, state);
      break;
    case K::MoveTypeParam:
      ParamState(kMoveTypes, MoveTypeParamRange, field, values, state);
      break;
    // Rows run from 0 to count-1; an empty table gives a maximum of -1, and Changed skips such a
    // selector.
    case K::StatusRow:
      for (const cStatusDesc& row : StatusTable(static_cast<int>(values.Value(field.m_szScopeKey, 0))))
        state.m_options.push_back(row.m_szText);
      state.m_nMin = 0;
      state.m_nMax = static_cast<std::int64_t>(state.m_options.size()) - 1;
      break;
    // Option k stands for row first+k; e.g. with a descriptor minimum of 1 and five rows, options
    // show rows 1..4 and the range is 1..4. Subject 2 always starts at row 0.
    case K::SettingRow: {
      // Character rows start at the descriptor's first row (conditions leave out "消滅").
      const int subject = static_cast<int>(values.Value(field.m_szScopeKey, 0));
      const auto table = SettingTable(subject);
      const std::size_t first =
          subject == 2 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(std::max(field.m_nMin, 0)), table.size());
      for (std::size_t row = first; row < table.size(); ++row) state.m_options.push_back(table[row].m_szName);
      state.m_nMin = static_cast<std::int64_t>(first);
      state.m_nMax = static_cast<std::int64_t>(table.size()) - 1;
      break;
    }
    // Two lookups: this control's scope key names the setting-row control, and that control's own
    // scope key gives the subject. The values run from the row's lowest value over its option
    // count, and an unknown row disables the control.
    case K::SettingValue: {
      // The row comes from the setting-row control, the subject from that control's scope.
      const cFieldDesc* rowField = FieldWithKey(values, field.m_szScopeKey);
      const int subject = rowField ? static_cast<int>(values.Value(rowField->m_szScopeKey, 0)) : 0;
      const cSettingDesc* row = RowAt(SettingTable(subject), values.Value(field.m_szScopeKey, -1));
      if (row) {
        state.m_options.assign(row->m_options.begin(), row->m_options.end());
        state.m_nMin = row->m_nLowest;
        state.m_nMax = row->m_nLowest + static_cast<std::int64_t>(row->m_options.size()) - 1;
      }
      state.m_bEnabled = state.m_bEnabled && row != nullptr;
      break;
    }
    // The kind comes from the scope control or the fixed index. The range also depends on
    // m_nCharaExcBmpRows, and the side button is shown only for kinds with a list.
    case K::Graphic: {
      const int kind = field.m_szScopeKey ? static_cast<int>(values.Value(field.m_szScopeKey, 0)) : field.m_nIndex;
      Range(state, GraphicNumberRange(kind, m_nCharaExcBmpRows));
      state.m_bSideButton = GraphicHasList(kind);
      break;
    }
    default:
      break;
  }
  const auto special = static_cast<eSpecialRule>(field.m_nSpecial);
  // A number scoped by another starts at that one's value (an upper bound of a range).
  if (field.m_eKind == K::Number && field.m_szScopeKey && special == eSpecialRule::None)
    state.m_nMin = std::max<std::int64_t>(state.m_nMin, values.Value(field.m_szScopeKey, state.m_nMin));
  if (special == eSpecialRule::GraphicOffset) {
    Range(state, GraphicOffsetRange(static_cast<int>(values.Value(field.m_szScopeKey, 0))));
  } else if (special == eSpecialRule::StatusOperand) {
    // A status on the left narrows the operand to that row's range.
    if (values.Value("P0", 1) == 0)
      Range(state, StatusOperandRange(static_cast<int>(values.Value("P3", 0)), static_cast<int>(values.Value("P4", 0))));
  } else if (special != eSpecialRule::None)
    if (const auto* command = dynamic_cast<const cFlowCommand*>(&values.Record()))
      state.m_bEnabled = state.m_bEnabled && EnabledBySpecial(special, *command);
  return state;
}

// Reports whether anything changed: a side effect here, the base rules or a re-clamped selector.
bool cFlowFieldRules::Changed(const cFieldDesc& field, std::int64_t previous, const cFormValues& values) const {
  bool changed = false;
  const std::int64_t now = values.Value(field.m_szKey, previous);
  auto* command = dynamic_cast<cFlowCommand*>(&values.Record());
  // For a shot-record field: a new formation resets the formation parameters. m_nShotKind is a
  // move type except in sword commands, where it is the sword type and is handled below.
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
  // The sword time follows the new sword type from m_names' table, computed the same way as
  // Validate computes it.
  if (now != previous && command && command->FlowType() == kCmdSword && command->m_pShot &&
      std::strcmp(field.m_szKey, "m_nShotKind") == 0) {
    command->m_nTime = SwordTime(m_names.m_swordPositionTimes, static_cast<int>(now));
    changed = true;
  }
  // The base rules are called to the left of ||, so they always run, whatever the steps above
  // returned.
  changed = iFieldRules::Changed(field, previous, values) || changed;
  // A new subject, row or scope can leave a selector that follows it with a value its
  // new table lacks; it moves to the nearest row the table has. In table order, so a
  // row moved first brings its options along.
  for (const cFieldDesc& other : values.Fields()) {
    if (!IsRowSelector(other.m_eKind)) continue;
    const cFieldState state = State(other, values);
    const record::cFieldRef ref = values.Ref(other.m_szKey);
    // Selectors with no options, or whose value is not a number, are left as they are.
    if (state.m_options.empty() || !ref.IsNumber()) continue;
    const std::int64_t value = ref.Int();
    // E.g. a value of 7 in a range of 0..4 is set to 4 and marks the form changed.
    const std::int64_t clamped = std::clamp(value, state.m_nMin, state.m_nMax);
    if (clamped == value) continue;
    ref.SetInt(clamped);
    changed = true;
  }
  return changed;
}

}  // namespace mn::flow
