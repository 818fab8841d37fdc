#pragma once
// Short builders for the tables of field descriptors (command and condition editors).
#include "flow/field_desc.h"

namespace mn::flow::fields {

using K = eFieldKind;
using T = eDatabaseTable;

inline const char* const kFormParamKeys[] = {"m_anFormParam[0]", "m_anFormParam[1]", "m_anFormParam[2]"};
inline const char* const kMoveParamKeys[] = {"m_anMoveParam[0]", "m_anMoveParam[1]", "m_anMoveParam[2]"};
inline const char* const kParamKeys[] = {"P0", "P1", "P2",  "P3",  "P4",  "P5",  "P6",  "P7",  "P8",
                                  "P9", "P10", "P11", "P12", "P13", "P14", "P15", "P16", "P17"};

inline cFieldDesc Make(const char* record, const char* key, const char* label, K kind, int min, int max) {
  cFieldDesc d;
  d.m_szRecord = record;
  d.m_szKey = key;
  d.m_szLabel = label;
  d.m_eKind = kind;
  d.m_nMin = min;
  d.m_nMax = max;
  return d;
}
// A member of the command (or of the edited condition) itself.
inline cFieldDesc Cmd(const char* key, const char* label, K kind, int min = 0, int max = 1) {
  return Make(nullptr, key, label, kind, min, max);
}
inline cFieldDesc Mv(const char* key, const char* label, K kind, int min = 0, int max = 1) {
  return Make(kMoveRecord, key, label, kind, min, max);
}
inline cFieldDesc Sh(const char* key, const char* label, K kind, int min = 0, int max = 1) {
  return Make(kShotRecord, key, label, kind, min, max);
}
inline cFieldDesc Pm(int n, const char* label, K kind, int min = 0, int max = 1) {
  return Make(nullptr, kParamKeys[n], label, kind, min, max);
}
inline cFieldDesc Rec(const char* key, const char* label, K kind, int min = 0, int max = 1) {
  return Make(nullptr, key, label, kind, min, max);
}
inline cFieldDesc Opt(cFieldDesc d, cOptionTable options) {
  d.m_eKind = K::Options;
  d.m_options = options;
  d.m_nMin = 0;
  d.m_nMax = static_cast<std::int32_t>(options.size()) - 1;
  return d;
}
inline cFieldDesc When(cFieldDesc d, const char* controller, std::uint32_t mask) {
  (d.m_enable.m_szController ? d.m_enable2 : d.m_enable) = {controller, mask};
  return d;
}
inline cFieldDesc Row(cFieldDesc d, T table, const char* zeroLabel) {
  d.m_eKind = K::DatabaseRow;
  d.m_eTable = table;
  d.m_szZeroLabel = zeroLabel;
  return d;
}
inline cFieldDesc Scoped(cFieldDesc d, const char* scopeKey, int index = 0) {
  d.m_szScopeKey = scopeKey;
  d.m_nIndex = index;
  return d;
}
// A palette-entry selector of entry kind (0 blocks, 1 characters, 2 items) whose palette
// is the control scopeKey's value minus commonValue (0 common, 1 stage, else none).
inline cFieldDesc Entries(cFieldDesc d, const char* scopeKey, int kind, int commonValue) {
  d.m_eKind = K::PaletteEntry;
  d.m_szScopeKey = scopeKey;
  d.m_nIndex = kind;
  d.m_nMin = commonValue;
  return d;
}
inline cFieldDesc ShowOnly(cFieldDesc d) {
  d.m_bShowOnly = true;
  return d;
}
inline cFieldDesc CharaVarsWhen(cFieldDesc d, const char* kindKey, int kindValue, const char* rowKey) {
  d.m_szCharaVarKindKey = kindKey;
  d.m_nCharaVarKindValue = kindValue;
  d.m_szCharaVarRowKey = rowKey;
  return d;
}
inline cFieldDesc Special(cFieldDesc d, eSpecialRule rule) {
  d.m_nSpecial = static_cast<std::int8_t>(rule);
  return d;
}

// Layout: a titled frame around the controls that follow, a new column, a line of text,
// a control placed beside the one before it, a label whose text the rules compose.
inline cFieldDesc Group(const char* title) {
  cFieldDesc d;
  d.m_eKind = K::Group;
  d.m_szLabel = title;
  return d;
}
inline cFieldDesc Column() {
  cFieldDesc d;
  d.m_eKind = K::Column;
  return d;
}
inline cFieldDesc Note(const char* text) {
  cFieldDesc d;
  d.m_eKind = K::Label;
  d.m_szLabel = text;
  return d;
}
inline cFieldDesc KeyedLabel(const char* key) {
  cFieldDesc d = Note("");
  d.m_szKey = key;
  return d;
}
inline cFieldDesc Beside(cFieldDesc d) {
  d.m_bInline = true;
  return d;
}

// The controls most commands share.
inline cFieldDesc Time() { return Cmd("m_nTime", "実行時間(1/10s)", K::Number, 1, 9999); }
inline cFieldDesc TimeClone() { return Cmd("m_nTimeClone", "＋分身値×", K::Number, -500, 500); }
inline cFieldDesc Parallel() { return Cmd("m_bParallel", "並列実行", K::Check); }
inline cFieldDesc AnimeRow() { return Row(Cmd("m_nAnime", "アニメ", K::Number), T::Anime, "なし"); }
inline cFieldDesc SoundRow() { return Row(Cmd("m_nSound", "効果音", K::Number), T::Sound, "なし"); }
inline cFieldDesc Mute() { return Cmd("m_bMuteOffscreen", "使用者が画面外なら再生しない", K::Check); }

}  // namespace mn::flow::fields
