/*
 * Builds the editor scope of each kind of edited list from cEditScope's member defaults,
 * overriding only what that list changes.
 */
#include "flow/edit_scope.h"

namespace mn::flow {

cEditScope CharaFlowScope(bool commonPalette) {
  cEditScope scope;
  scope.m_bCommonPaletteOnly = commonPalette;
  return scope;
}

cEditScope AppearanceScope(int entryKind, bool commonPalette) {
  cEditScope scope;
  // Any kind but 1 (character), unknown values included, reads subject 0 as the hero and neither
  // offers nor accepts a pasted distance condition.
  const bool chara = entryKind == 1;
  scope.m_bSubjectIsHero = !chara;
  scope.m_bDistanceOffered = chara;
  scope.m_bRefuseDistancePaste = !chara;
  scope.m_bCommonPaletteOnly = commonPalette;
  scope.m_bInFlow = false;
  return scope;
}

cEditScope ItemEffectScope(bool commonPalette) { return AppearanceScope(2, commonPalette); }

cEditScope HandedFlowScope(const cEditScope& item) {
  cEditScope scope;
  scope.m_bSubjectIsHero = false;
  scope.m_bDistanceOffered = false;
  scope.m_bRefuseDistancePaste = false;
  // Only the palette restriction is inherited from the item.
  scope.m_bCommonPaletteOnly = item.m_bCommonPaletteOnly;
  scope.m_bInFlow = true;
  return scope;
}

}  // namespace mn::flow
