/*
 * Drives a form as a user would, mirrors each change into an expected record through the same
 * field rules, and checks after every change that each bound control is usable exactly when the
 * rules enable it. The constructor gathers the keys of fields that other fields depend on and
 * clamps the expected integers into their starting ranges. Run() checks once, then sets each
 * usable controller to the value that enables the most fields, then sets every other usable field
 * to a far value, and returns the count of changes. Controllers go first so that the fields they
 * switch on are reachable in the second pass.
 */
#include "editor/flow/mirrored_edit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "editor/flow/flow_test_support.h"
#include "record/field_ref.h"
#include "text/cp932.h"

namespace mn::editor::test {
namespace {

using record::cFieldDesc;
using K = record::eFieldKind;

// Kinds shown as a combo box, whose value is min plus the option's position, as SetByUser sets
// them.
bool IsSelector(K kind) {
  return kind == K::Options || kind == K::DatabaseRow || kind == K::PaletteEntry || kind == K::Variable ||
         kind == K::StatusRow || kind == K::SettingRow || kind == K::SettingValue;
}

// Kinds edited as an integer, which the constructor clamps into their control's range.
bool IsNumberEdit(K kind) {
  return kind == K::Number || kind == K::Graphic || kind == K::FormationParam || kind == K::MoveTypeParam;
}

// Tests bit v of a 32-bit mask; values below 0 or above 31 never match. Example: mask 0b1010 holds
// 1 and 3 but not 2.
bool MaskHas(std::uint32_t mask, std::int64_t v) { return v >= 0 && v < 32 && (mask & (1u << v)) != 0; }

// The Text sample holds a line break, so the CR LF conversion in Others is exercised.
const char* TextFor(K kind) {
  if (kind == K::Code) return "hp = hp + 1";
  if (kind == K::Text) return "こんにちは\n#C1_3z.";
  return "テスト";
}

}  // namespace

cMirroredEdit::cMirroredEdit(cFieldForm& form, record::cFieldRecord& expected, const record::iFieldRules& rules)
    : m_form(form), m_expected(expected), m_rules(rules) {
  // Any field named as the controller of an enable rule, a scope or a character variable counts as
  // a controller, whatever its own kind.
  for (const cFieldDesc& f : form.Fields()) {
    for (const char* key : {f.m_enable.m_szController, f.m_enable2.m_szController, f.m_szScopeKey,
                            f.m_szCharaVarKindKey, f.m_szCharaVarRowKey})
      if (key) m_controllers.insert(key);
  }
  for (const record::cForceRule& force : rules.Forces()) m_controllers.insert(force.m_szController);
  // A number is held as the form shows it from the start: within its control's range.
  const record::cFormValues values = Expected();
  for (const cFieldDesc& f : form.Fields()) {
    if (!f.Binds() || !IsNumberEdit(f.m_eKind)) continue;
    const record::cFieldRef ref = record::FindField(m_expected, f);
    const record::cFieldState state = m_rules.State(f, values);
    // Only integer numbers with a non-empty range are clamped; a double, or a range with min above
    // max, is left as stored.
    if (ref.IsNumber() && !ref.m_bDouble && state.m_nMin <= state.m_nMax)
      ref.SetInt(std::clamp(ref.Int(), state.m_nMin, state.m_nMax));
  }
}

int cMirroredEdit::Run() {
  CheckUsable();
  Controllers();
  Others();
  return m_nChanges;
}

void cMirroredEdit::CheckUsable() {
  const record::cFormValues values = Expected();
  for (std::size_t i = 0; i < m_form.Fields().size(); ++i) {
    const cFieldDesc& f = m_form.Fields()[i];
    if (!f.Binds()) continue;
    // The rules judge from the expected values, so the form and the mirror must agree on every
    // bound field.
    const bool ruled = m_rules.State(f, values).m_bEnabled;
    EXPECT_EQ(UserCanEdit(m_form, static_cast<int>(i)), ruled) << f.m_szKey;
  }
}

// The value that enables the most controls that are disabled now (or applies a
// force rule); a controller of ranges and labels only goes to its last value.
std::int64_t cMirroredEdit::BestValue(int index) const {
  const cFieldDesc& field = m_form.Fields()[static_cast<std::size_t>(index)];
  const record::cFieldState state = m_form.State(index);
  const std::int64_t now = m_form.Ref(index).Int();
  std::int64_t best = now;
  int bestScore = 0;
  // At most 32 candidates from the minimum, since MaskHas can only match 0 to 31.
  for (std::int64_t v = state.m_nMin; v <= std::min(state.m_nMax, state.m_nMin + 31); ++v) {
    int score = 0;
    // A rule scores when this field controls it and v would enable a field that the current value
    // leaves off. Example: now 0 and mask 0b100 give v = 2 one point.
    for (const cFieldDesc& f : m_form.Fields())
      for (const record::cEnableRule& rule : {f.m_enable, f.m_enable2})
        if (rule.m_szController && std::strcmp(rule.m_szController, field.m_szKey) == 0 && MaskHas(rule.m_nMask, v) &&
            !MaskHas(rule.m_nMask, now))
          ++score;
    for (const record::cForceRule& force : m_rules.Forces())
      if (std::strcmp(force.m_szController, field.m_szKey) == 0 && MaskHas(force.m_nMask, v)) ++score;
    // Only a strictly higher score replaces best, so ties go to the lowest value.
    if (score > bestScore) best = v, bestScore = score;
  }
  // With nothing to enable, a check box keeps its value, so Set makes no change; any other
  // controller goes to its maximum.
  if (bestScore == 0 && field.m_eKind != K::Check) best = state.m_nMax;
  return best;
}

void cMirroredEdit::Set(int index, std::int64_t value) {
  const cFieldDesc& field = m_form.Fields()[static_cast<std::size_t>(index)];
  SCOPED_TRACE(field.m_szKey);
  const record::cFieldRef ref = record::FindField(m_expected, field);
  ASSERT_TRUE(ref.IsNumber());
  const std::int64_t previous = ref.Int();
  // An unchanged value is no change: it is not counted and the rules are not told.
  if (value == previous) return;
  SetByUser(m_form, index, value);
  ref.SetInt(value);
  m_rules.Changed(field, previous, Expected());
  // A range that narrowed takes the numbers into it, as the form does after a
  // change.
  const record::cFormValues values = Expected();
  // Clamping every bound field mirrors the form narrowing its numbers after a change.
  for (const cFieldDesc& f : m_form.Fields())
    if (f.Binds()) record::ClampToState(f, m_rules.State(f, values), record::FindField(m_expected, f));
  ++m_nChanges;
  // Checked after each change, so a mismatch is traced to the field that caused it.
  CheckUsable();
}

void cMirroredEdit::Controllers() {
  for (std::size_t i = 0; i < m_form.Fields().size(); ++i) {
    const cFieldDesc& f = m_form.Fields()[i];
    const int index = static_cast<int>(i);
    if (!f.Binds() || !m_controllers.count(f.m_szKey) || !UserCanEdit(m_form, index)) continue;
    // A selector without options has no position to choose.
    if (IsSelector(f.m_eKind) && m_form.State(index).m_options.empty()) continue;
    Set(index, BestValue(index));
  }
}

void cMirroredEdit::Others() {
  for (std::size_t i = 0; i < m_form.Fields().size(); ++i) {
    const cFieldDesc& f = m_form.Fields()[i];
    const int index = static_cast<int>(i);
    // Controllers were set in the first pass and are skipped here, as are fields the rules left
    // disabled.
    if (!f.Binds() || m_controllers.count(f.m_szKey) || !UserCanEdit(m_form, index)) continue;
    const record::cFieldState state = m_form.State(index);
    const record::cFieldRef ref = record::FindField(m_expected, f);
    if (ref.IsText()) {
      TypeText(m_form, index, TextFor(f.m_eKind));
      // Records keep their line breaks as CR LF.
      std::string stored = TextFor(f.m_eKind);
      // Only the first newline gets a CR, which is enough for the single break in the samples; the
      // result is stored as CP932.
      if (const auto at = stored.find('\n'); at != std::string::npos) stored.insert(at, "\r");
      *ref.m_pText = text::Cp932(stored);
      ++m_nChanges;
    } else if (f.m_eKind == K::Decimal) {
      TypeText(m_form, index, "2.5");
      ref.SetReal(2.5);
      ++m_nChanges;
    } else if (f.m_eKind == K::Check) {
      Set(index, ref.Int() ? 0 : 1);
    } else if (IsSelector(f.m_eKind)) {
      // A selector takes its last option: min plus the option count minus one.
      if (!state.m_options.empty()) Set(index, state.m_nMin + static_cast<std::int64_t>(state.m_options.size()) - 1);
    } else {
      Set(index, state.m_nMax);
    }
  }
}

}  // namespace mn::editor::test
