/*
 * Implements the base form rules. cFormValues turns a control key into a record member: it finds
 * the first descriptor that binds that key, preferring the asked sub-record, and resolves it with
 * FindField. iFieldRules::State builds a control's range, label and options from its descriptor,
 * and enables it by its masks and the lock force rules. Changed writes the force values into their
 * targets once the user changes a controller. Forces is empty in the base, so the shared
 * PlainRules instance only ever applies masks.
 */
#include "record/field_rules.h"

#include <algorithm>
#include <cstring>

#include "record/field_record.h"

namespace mn::record {
namespace {

// Null on either side never matches, not even two nulls, so descriptors without a key (layout
// rows) are never found by key.
bool SameKey(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

// Null and "" both mean the record itself and match each other; a named sub-record matches only
// the same text.
bool SameRecord(const char* a, const char* b) {
  const bool noA = !a || !*a;
  const bool noB = !b || !*b;
  return noA || noB ? noA == noB : std::strcmp(a, b) == 0;
}

// A rule without a controller always holds. The controller is read in the field's own sub-record
// first. A missing controller gives -1 and fails. Example: value 3 with bit 3 set in the mask
// holds; value 40 fails, since only 0..31 can have a bit.
bool RuleHolds(const cEnableRule& rule, const cFieldDesc& field, const cFormValues& values) {
  if (!rule.m_szController) return true;
  const std::int64_t v = values.Value(rule.m_szController, -1, field.m_szRecord);
  return v >= 0 && v < 32 && (rule.m_nMask & Bit(static_cast<int>(v))) != 0;
}

// Unlike RuleHolds, no sub-record is passed, so the first control with that key anywhere decides.
bool ForceApplies(const cForceRule& force, const cFormValues& values) {
  const std::int64_t v = values.Value(force.m_szController, -1);
  return v >= 0 && v < 32 && (force.m_nMask & Bit(static_cast<int>(v))) != 0;
}

}  // namespace

// Two passes: within the asked sub-record first, then any control with the key.
cFieldRef cFormValues::Ref(const char* key, const char* subRecord) const {
  if (subRecord && *subRecord)
    for (const cFieldDesc& field : m_fields)
      if (field.Binds() && SameKey(field.m_szKey, key) && SameRecord(field.m_szRecord, subRecord))
        return FindField(*m_pRecord, field);
  for (const cFieldDesc& field : m_fields)
    if (field.Binds() && SameKey(field.m_szKey, key)) return FindField(*m_pRecord, field);
  return {};
}

// A text member also gives fallback.
std::int64_t cFormValues::Value(const char* key, std::int64_t fallback, const char* subRecord) const {
  const cFieldRef ref = Ref(key, subRecord);
  return ref.IsNumber() ? ref.Int() : fallback;
}

void DescriptorRange(const cFieldDesc& field, cFieldState& state) {
  state.m_nMin = field.m_nMin;
  state.m_nMax = field.m_nMax;
  state.m_dMin = field.m_dMin;
  state.m_dMax = field.m_dMax;
  if (field.m_eKind == eFieldKind::Check) state.m_nMin = 0, state.m_nMax = 1;
  // With a value table the range spans its lowest and highest value; otherwise the first option is
  // m_nMin, e.g. m_nMin 1 with 3 options gives 1..3. With neither, the descriptor's range stays.
  if (field.m_eKind == eFieldKind::Options) {
    state.m_options.assign(field.m_options.begin(), field.m_options.end());
    if (!field.m_values.empty()) {
      const auto [low, high] = std::minmax_element(field.m_values.begin(), field.m_values.end());
      state.m_nMin = *low;
      state.m_nMax = *high;
    } else if (!field.m_options.empty()) {
      state.m_nMax = state.m_nMin + static_cast<std::int64_t>(field.m_options.size()) - 1;
    }
  }
}

bool iFieldRules::MasksHold(const cFieldDesc& field, const cFormValues& values) {
  return RuleHolds(field.m_enable, field, values) && RuleHolds(field.m_enable2, field, values);
}

// Only lock rules that name this field as target and whose controller value is in their mask
// count.
bool iFieldRules::Locked(const cFieldDesc& field, const cFormValues& values) const {
  for (const cForceRule& force : Forces())
    if (force.m_bLock && SameKey(force.m_szTarget, field.m_szKey) && ForceApplies(force, values)) return true;
  return false;
}

cFieldState iFieldRules::State(const cFieldDesc& field, const cFormValues& values) const {
  cFieldState state;
  state.m_strLabel = field.m_szLabel ? field.m_szLabel : "";
  DescriptorRange(field, state);
  state.m_bEnabled = !field.m_bShowOnly && MasksHold(field, values) && !Locked(field, values);
  return state;
}

// The base ignores previous. A target is written only when it differs, so true means a real
// change; text targets are skipped.
bool iFieldRules::Changed(const cFieldDesc& field, std::int64_t, const cFormValues& values) const {
  bool changed = false;
  for (const cForceRule& force : Forces()) {
    if (!SameKey(force.m_szController, field.m_szKey) || !ForceApplies(force, values)) continue;
    const cFieldRef target = values.Ref(force.m_szTarget);
    if (target.IsNumber() && target.Int() != force.m_nValue) {
      target.SetInt(force.m_nValue);
      changed = true;
    }
  }
  return changed;
}

// Doubles and inverted ranges are left alone. Example: range 0..10 with value 15 stores 10 and
// returns true.
bool ClampToState(const cFieldDesc& field, const cFieldState& state, const cFieldRef& ref) {
  using K = eFieldKind;
  const bool number = field.m_eKind == K::Number || field.m_eKind == K::Graphic || field.m_eKind == K::Slider ||
                      field.m_eKind == K::FormationParam || field.m_eKind == K::MoveTypeParam;
  if (!number || !state.m_bEnabled || !ref.IsNumber() || ref.m_bDouble || state.m_nMin > state.m_nMax) return false;
  const std::int64_t value = ref.Int();
  const std::int64_t clamped = value < state.m_nMin ? state.m_nMin : value > state.m_nMax ? state.m_nMax : value;
  if (clamped == value) return false;
  ref.SetInt(clamped);
  return true;
}

// Built once on first call and shared.
const iFieldRules& PlainRules() {
  static const iFieldRules rules;
  return rules;
}

}  // namespace mn::record
