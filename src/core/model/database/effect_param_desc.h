#pragma once
// What the five parameters of each character-effect and screen-effect type mean: label,
// range and default, with the type's name and its speed note. A descriptor with an
// empty label is a parameter the type does not use (its control is disabled).
#include <array>
#include <cstdint>
#include <span>

#include "model/database/effect.h"

namespace mn::model {

struct cEffectParamDesc {
  const char* m_szLabel;  // UTF-8; empty: unused
  std::int16_t m_nMin;
  std::int16_t m_nMax;
  std::int16_t m_nDefault;
  bool Used() const { return m_szLabel[0] != '\0'; }
};

struct cEffectTypeDesc {
  const char* m_szName;  // UTF-8; empty for type 0
  const char* m_szNote;  // two lines, with and without Direct3D
  std::array<cEffectParamDesc, kEffectParamCount> m_aParams;
};

inline constexpr int kCharaEffectTypeCount = 17;  // 0 (none) and 1..16
inline constexpr int kScrEffectTypeCount = 14;    // 0 (none) and 1..13

std::span<const cEffectTypeDesc> CharaEffectTypes();
std::span<const cEffectTypeDesc> ScrEffectTypes();

// The descriptor of a type; a type outside the table gives the empty type 0, so a
// damaged file never indexes past the table.
const cEffectTypeDesc& CharaEffectType(int type);
const cEffectTypeDesc& ScrEffectType(int type);

// The editor's type change: the record takes newType; when it differs from the type
// the record was shown with, the five parameters become the new type's defaults.
// Returns true when the parameters were reset.
bool ChangeCharaEffectType(cCharaEffect& effect, int newType, int shownType);
bool ChangeScrEffectType(cScrEffect& effect, int newType, int shownType);

// The colour swatch beside the fourth parameter belongs to this character-effect type.
inline constexpr int kCharaEffectColour = 13;

}  // namespace mn::model
