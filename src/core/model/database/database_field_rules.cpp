/*
 * Adds the database window's rules on top of the generic field rules. State narrows the ranges,
 * labels and enabled flags of the animation sample fields and of the effect type and parameter
 * fields. Changed resets an effect to its new type's defaults or makes the name follow the file
 * name. Both start from the base rules' result, only adjust it, and stop there for a field without
 * a key. Effects are told apart by dynamic type: screen effects use one type table and character
 * effects another.
 */
#include "model/database/database_field_rules.h"

#include <string_view>

#include "model/database/database_forms.h"
#include "model/database/path_rules.h"
#include "model/entries/entry_base.h"

namespace mn::model {
namespace {

using record::cFieldState;
using record::cFormValues;
using K = record::eFieldKind;

// The first path of the form: the one a following name takes its file name from.
const cFieldDesc* FirstPath(const cFormValues& values) {
  for (const cFieldDesc& field : values.Fields())
    if (field.m_eKind == K::Path) return &field;
  return nullptr;
}

std::span<const cEffectTypeDesc> TypesOf(const cTypedEffect& effect) {
  return dynamic_cast<const cScrEffect*>(&effect) ? ScrEffectTypes() : CharaEffectTypes();
}

// "m_anParam[i]" gives i, anything else -1.
int ParamIndex(std::string_view key) {
  constexpr std::string_view kPrefix = "m_anParam[";
  // Only one digit fits: "m_anParam[3]" gives 3, while "m_anParam[12]" fails the length check. A
  // non-digit character falls outside the range and gives -1.
  if (key.size() != kPrefix.size() + 2 || key.substr(0, kPrefix.size()) != kPrefix || key.back() != ']') return -1;
  const int i = key[kPrefix.size()] - '0';
  return i >= 0 && i < kEffectParamCount ? i : -1;
}

void EffectState(const cTypedEffect& effect, std::string_view key, cFieldState& state) {
  if (key == "m_nType") {
    // Type 0 is the reserved row's "none" and never offered.
    state.m_options.clear();
    // Option k is then type k, which is why the range runs from 1 to the number of options.
    for (const cEffectTypeDesc& type : TypesOf(effect).subspan(1)) state.m_options.emplace_back(type.m_szName);
    state.m_nMin = 1;
    state.m_nMax = static_cast<std::int64_t>(state.m_options.size());
    return;
  }
  const int i = ParamIndex(key);
  if (i < 0) return;
  const cEffectParamDesc& param = TypeDescOf(effect).m_aParams[static_cast<std::size_t>(i)];
  state.m_strLabel = param.m_szLabel;
  state.m_nMin = param.m_nMin;
  state.m_nMax = param.m_nMax;
  // A parameter the type does not use is disabled, but a field the base rules disabled is never
  // enabled here.
  state.m_bEnabled = state.m_bEnabled && param.Used();
}

}  // namespace

bool FollowFileName(std::int32_t sameAsFileName, const std::string& path, std::string& name) {
  if (sameAsFileName == 0) return false;
  std::string followed = name;
  // The name is left untouched when none can be derived or it would not change, and false tells
  // the caller that nothing changed.
  if (!NameFromFileName(path, followed) || followed == name) return false;
  name = std::move(followed);
  return true;
}

const cEffectTypeDesc& TypeDescOf(const cTypedEffect& effect) {
  return dynamic_cast<const cScrEffect*>(&effect) ? ScrEffectType(effect.m_nType) : CharaEffectType(effect.m_nType);
}

bool ShowsColourSwatch(const cTypedEffect& effect) {
  return dynamic_cast<const cCharaEffect*>(&effect) && effect.m_nType == kCharaEffectColour;
}

cFieldState cDatabaseFieldRules::State(const cFieldDesc& field, const cFormValues& values) const {
  cFieldState state = iFieldRules::State(field, values);
  if (!field.m_szKey) return state;
  const std::string_view key = field.m_szKey;
  if (key == "m_nSampleNo" || key == "m_nSampleStart") {
    // A form without a sample kind is treated as character graphics.
    const cSampleRange range =
        SampleRange(static_cast<int>(values.Value("m_nSampleKind", kGraphicChara)), m_db.m_listCharaExcBmp.Count());
    const bool number = key == "m_nSampleNo";
    state.m_nMin = number ? range.m_nNoMin : range.m_nStartMin;
    state.m_nMax = number ? range.m_nNoMax : range.m_nStartMax;
    state.m_bEnabled = state.m_bEnabled && (number ? range.m_bNoEnabled : range.m_bStartEnabled);
    if (number) state.m_bSideButton = range.m_bListButton;
  } else if (const auto* effect = dynamic_cast<const cTypedEffect*>(&values.Record())) {
    EffectState(*effect, key, state);
  }
  return state;
}

bool cDatabaseFieldRules::Changed(const cFieldDesc& field, std::int64_t previous, const cFormValues& values) const {
  bool changed = iFieldRules::Changed(field, previous, values);
  if (!field.m_szKey) return changed;
  const std::string_view key = field.m_szKey;
  if (auto* effect = dynamic_cast<cTypedEffect*>(&values.Record()); effect && key == "m_nType") {
    // Only a real change of type brings the new type's defaults; the stored values stay
    // when the same type is chosen again.
    const int now = effect->m_nType;
    const bool reset = dynamic_cast<cScrEffect*>(effect)
                           ? ChangeScrEffectType(static_cast<cScrEffect&>(*effect), now, static_cast<int>(previous))
                           : ChangeCharaEffectType(static_cast<cCharaEffect&>(*effect), now, static_cast<int>(previous));
    // A change of effect type returns here and never reaches the file-name rule.
    return changed || reset;
  }
  const cFieldDesc* path = FirstPath(values);
  // Only the flag and the first path field make the name follow the file name.
  if (!path || (key != "m_bSameAsFileName" && key != path->m_szKey)) return changed;
  const record::cFieldRef name = values.Ref("m_strName");
  const record::cFieldRef file = values.Ref(path->m_szKey);
  if (!name.IsText() || !file.IsText()) return changed;
  // FollowFileName comes first in the || so that it still runs when the base rules have already
  // reported a change.
  return FollowFileName(static_cast<std::int32_t>(values.Value("m_bSameAsFileName", 0)), *file.m_pText,
                        *name.m_pText) ||
         changed;
}

}  // namespace mn::model
