#pragma once
// The palette lists an edited entry may name as its parent: the common and the stage
// list of each kind. The entry editors look parents up here to take the inherited
// groups at once and to show the parent's values beside the groups an entry sets itself.
#include "model/entries/ed_block.h"
#include "model/entries/ed_chara.h"
#include "model/entries/ed_item.h"

namespace mn::model {

class cEntryParents {
 public:
  // No palettes: nothing has a parent.
  cEntryParents() = default;
  cEntryParents(const cEntryList<cEdBlock>& commonBlocks, const cEntryList<cEdChara>& commonCharas,
                const cEntryList<cEdItem>& commonItems, const cEntryList<cEdBlock>* stageBlocks,
                const cEntryList<cEdChara>* stageCharas, const cEntryList<cEdItem>* stageItems)
      : m_pCommonBlocks(&commonBlocks), m_pCommonCharas(&commonCharas), m_pCommonItems(&commonItems),
        m_pStageBlocks(stageBlocks), m_pStageCharas(stageCharas), m_pStageItems(stageItems) {}

  // The parent the entry of kind names, or null (no source, or an index beyond the list).
  const cEntryBase* ParentOf(int kind, const cEntryBase& entry) const;
  // The entry of kind takes its flagged groups from its parent (its ApplyInheritance);
  // false when it has none.
  bool Apply(int kind, cEntryBase& entry) const;

 private:
  template <class E>
  const cEntryList<E>* List(int palette) const;

  const cEntryList<cEdBlock>* m_pCommonBlocks = nullptr;
  const cEntryList<cEdChara>* m_pCommonCharas = nullptr;
  const cEntryList<cEdItem>* m_pCommonItems = nullptr;
  const cEntryList<cEdBlock>* m_pStageBlocks = nullptr;
  const cEntryList<cEdChara>* m_pStageCharas = nullptr;
  const cEntryList<cEdItem>* m_pStageItems = nullptr;
};

}  // namespace mn::model
