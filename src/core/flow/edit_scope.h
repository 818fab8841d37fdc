#pragma once
// Who owns the conditions and commands being edited, and what that changes in their
// editors: subject 0 reads "主人公" only in a block's or an item's own lists, the
// distance condition belongs to characters, an entry of the common palette cannot
// refer to a stage palette, and "アイテムの取得" warns only inside a flow.
namespace mn::flow {

struct cEditScope {
  bool m_bSubjectIsHero = false;        // subject 0 reads "主人公" (else "自分")
  bool m_bDistanceOffered = true;       // the chooser offers "距離条件"
  bool m_bRefuseDistancePaste = false;  // a paste holding a distance condition is refused
  bool m_bCommonPaletteOnly = false;    // palette selectors offer "コモンパレット" only
  bool m_bInFlow = true;                // commands belong to a flow, not an item's effects
};

// The flows of a character entry (common palette or not).
cEditScope CharaFlowScope(bool commonPalette);
// The appearance conditions of an entry of kind 0 (block), 1 (character) or 2 (item).
cEditScope AppearanceScope(int entryKind, bool commonPalette);
// An item entry's effect commands.
cEditScope ItemEffectScope(bool commonPalette);
// The flows an item's "フローの変更" hands over: they run on a character, so subject 0
// is "自分", but the item palette is the one being edited.
cEditScope HandedFlowScope(const cEditScope& item);

}  // namespace mn::flow
