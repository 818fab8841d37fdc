#include "stage/entry_inheritors.h"

#include <memory>
#include <vector>

#include "stage/stamping.h"

namespace mn::stage {
namespace {

bool Names(const model::cEntryBase& entry, int palette, int index) {
  return !entry.IsEmpty() && entry.m_nInheritPalette == palette && entry.m_nInheritData == index;
}

// Which stage palette entries name entry index of palette: for a common entry those
// that name it, for a stage entry the entry itself (placed objects name it directly).
template <class E>
std::vector<bool> StageEntriesNaming(const cStage& stage, int palette, int index) {
  const model::cEntryList<E>& list = stage.m_palette.List<E>();
  std::vector<bool> naming(list.size(), false);
  if (palette == model::kPaletteStage) {
    if (index >= 0 && static_cast<std::size_t>(index) < naming.size()) naming[static_cast<std::size_t>(index)] = true;
    return naming;
  }
  for (std::size_t i = 1; i < list.size(); ++i) naming[i] = Names(list[i], palette, index);
  return naming;
}

// Whether a placed object takes its values from the edited entry, directly or through
// one of the stage entries that do.
template <class E>
bool Follows(const E& placed, int palette, int index, const std::vector<bool>& stageNaming) {
  if (Names(placed, palette, index)) return true;
  if (placed.IsEmpty() || placed.m_nInheritPalette != model::kPaletteStage || placed.m_nInheritData < 0) return false;
  const auto at = static_cast<std::size_t>(placed.m_nInheritData);
  return at < stageNaming.size() && stageNaming[at];
}

}  // namespace

template <class E>
cInheritors CountInheritors(const cStage& stage, int palette, int index) {
  std::vector<bool> naming = StageEntriesNaming<E>(stage, palette, index);
  cInheritors count;
  if (palette == model::kPaletteCommon) {
    const model::cEntryList<E>& list = stage.m_palette.List<E>();
    for (std::size_t i = 1; i < list.size(); ++i) {
      // A stage entry that takes nothing passes nothing on.
      naming[i] = naming[i] && list[i].AnyInherited();
      if (naming[i]) ++count.m_nStageEntries;
    }
  }
  LayerOf<E>(stage).ForEach([&](int, const E& placed) {
    if (placed.AnyInherited() && Follows(placed, palette, index, naming)) ++count.m_nPlaced;
  });
  return count;
}

template <class E>
void RefreshInheritors(cStage& stage, const model::cCommonPalette& common, int palette, int index) {
  const std::vector<bool> naming = StageEntriesNaming<E>(stage, palette, index);
  model::cEntryList<E>& list = stage.m_palette.List<E>();
  const model::cEntryList<E>* commonList = &common.List<E>();
  if (palette == model::kPaletteCommon)
    for (std::size_t i = 1; i < list.size(); ++i)
      if (naming[i]) list[i].ApplyInheritance(commonList, &list);
  // The parents were normalised when they were committed, so what a placed object
  // takes from them needs no repair.
  LayerOf<E>(stage).ReplaceEach([&](const std::shared_ptr<const E>& shared) {
    if (!shared->AnyInherited() || !Follows(*shared, palette, index, naming)) return shared;
    auto copy = std::make_shared<E>(*shared);
    copy->ApplyInheritance(commonList, &list);
    return *copy == *shared ? shared : std::shared_ptr<const E>(std::move(copy));
  });
}

#define MN_INHERITORS(E)                                                  \
  template cInheritors CountInheritors<E>(const cStage&, int, int);       \
  template void RefreshInheritors<E>(cStage&, const model::cCommonPalette&, int, int);
MN_INHERITORS(model::cEdBlock)
MN_INHERITORS(model::cEdChara)
MN_INHERITORS(model::cEdItem)
#undef MN_INHERITORS

}  // namespace mn::stage
