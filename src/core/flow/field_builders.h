#pragma once
// Short builders for the tables of field descriptors (command and condition editors).
#include "flow/field_desc.h"

namespace mn::flow::fields {

using S = eFieldSource;
using K = eFieldKind;
using T = eDatabaseTable;

inline const char* const kParamKeys[] = {"P0", "P1", "P2",  "P3",  "P4",  "P5",  "P6",  "P7",  "P8",
                                  "P9", "P10", "P11", "P12", "P13", "P14", "P15", "P16", "P17"};

inline cFieldDesc Make(S source, const char* key, int param, const char* label, K kind, int min, int max) {
  cFieldDesc d{source, key, param, label, kind};
  d.m_nMin = min;
  d.m_nMax = max;
  return d;
}
inline cFieldDesc Cmd(const char* key, const char* label, K kind, int min = 0, int max = 1) {
  return Make(S::Command, key, 0, label, kind, min, max);
}
inline cFieldDesc Mv(const char* key, const char* label, K kind, int min = 0, int max = 1) {
  return Make(S::Move, key, 0, label, kind, min, max);
}
inline cFieldDesc Sh(const char* key, const char* label, K kind, int min = 0, int max = 1) {
  return Make(S::Shot, key, 0, label, kind, min, max);
}
inline cFieldDesc Pm(int n, const char* label, K kind, int min = 0, int max = 1) {
  return Make(S::Param, kParamKeys[n], n, label, kind, min, max);
}
inline cFieldDesc Rec(const char* key, const char* label, K kind, int min = 0, int max = 1) {
  return Make(S::Record, key, 0, label, kind, min, max);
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
  d.m_eSpecial = rule;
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
