/*
 * Looks up an entry's inheritance parent in the common and stage lists that cEntryParents holds.
 * It dispatches on the runtime kind to the matching entry type, so that lookups and
 * ApplyInheritance run on typed lists.
 */
#include "model/entries/entry_parents.h"

namespace mn::model {
namespace {

// Calls f with the entry's own type.
template <class F>
decltype(auto) WithKind(int kind, F&& f) {
  // Only the pointer's static type matters: the null pointer lets each lambda deduce E. Any kind
  // other than character or item is handled as a block.
  if (kind == kKindChara) return f(static_cast<cEdChara*>(nullptr));
  if (kind == kKindItem) return f(static_cast<cEdItem*>(nullptr));
  return f(static_cast<cEdBlock*>(nullptr));
}

}  // namespace

template <class E>
const cEntryList<E>* cEntryParents::List(int palette) const {
  const bool common = palette == kPaletteCommon;
  if (!common && palette != kPaletteStage) return nullptr;
  if constexpr (E::kKind == kKindBlock) return common ? m_pCommonBlocks : m_pStageBlocks;
  else if constexpr (E::kKind == kKindChara) return common ? m_pCommonCharas : m_pStageCharas;
  else return common ? m_pCommonItems : m_pStageItems;
}

const cEntryBase* cEntryParents::ParentOf(int kind, const cEntryBase& entry) const {
  // Index 0 and below mean no parent.
  if (entry.m_nInheritData <= 0) return nullptr;
  return WithKind(kind, [&]<class E>(E*) -> const cEntryBase* {
    const cEntryList<E>* list = List<E>(entry.m_nInheritPalette);
    if (!list || entry.m_nInheritData >= list->Count()) return nullptr;
    return &(*list)[static_cast<std::size_t>(entry.m_nInheritData)];
  });
}

bool cEntryParents::Apply(int kind, cEntryBase& entry) const {
  return WithKind(kind, [&]<class E>(E*) {
    return static_cast<E&>(entry).ApplyInheritance(List<E>(kPaletteCommon), List<E>(kPaletteStage));
  });
}

}  // namespace mn::model
