#include "stage/brush.h"

#include <algorithm>

#include "model/palette/palette_inheritance.h"

namespace mn::stage {

cBrush::cBrush() : m_blocks(1), m_charas(1), m_items(1) {}

void cBrush::SetSize(int width, int height) {
  m_nWidth = std::max(1, width);
  m_nHeight = std::max(1, height);
}

template <class E>
void cBrush::Pick(const E& entry, int palette, int index, const model::cProjectOption& options,
                  const model::cCommonPalette& common, const model::cStagePalette& stage) {
  const int situation = palette == model::kPaletteStage ? model::kSituationStagePlace : model::kSituationCommonPlace;
  E placed = entry;
  model::SetInheritance(placed, options.DefPalette(situation, E::kKind), index, options.DefInherit(situation, E::kKind),
                        common, &stage);
  SetSize(1, 1);
  Of<E>().assign(1, placed.IsEmpty() ? nullptr : std::make_shared<const E>(std::move(placed)));
}

template void cBrush::Pick(const model::cEdBlock&, int, int, const model::cProjectOption&,
                           const model::cCommonPalette&, const model::cStagePalette&);
template void cBrush::Pick(const model::cEdChara&, int, int, const model::cProjectOption&,
                           const model::cCommonPalette&, const model::cStagePalette&);
template void cBrush::Pick(const model::cEdItem&, int, int, const model::cProjectOption&,
                           const model::cCommonPalette&, const model::cStagePalette&);

}  // namespace mn::stage
