/*
 * A brush holds one grid of shared, immutable entries for each entry kind (block, character, item)
 * and its size in cells. Pick turns a palette entry into a one-cell brush after giving it the
 * project's default inheritance for placing from that palette; RefreshInheritance later reapplies
 * inheritance from the current common and stage palettes to every cell. The three Pick
 * instantiations at the end cover the only entry types this file builds.
 */
#include "stage/brush.h"

#include <algorithm>
#include <unordered_map>

#include "model/palette/palette_inheritance.h"

namespace mn::stage {

// Each kind starts with one empty (null) cell.
cBrush::cBrush() : m_blocks(1), m_charas(1), m_items(1) {}

void cBrush::SetSize(int width, int height) {
  // Sizes below one are raised to one: SetSize(0, 3) gives a 1 by 3 brush.
  m_nWidth = std::max(1, width);
  m_nHeight = std::max(1, height);
}

template <class E>
void cBrush::Pick(const E& entry, int palette, int index, const model::cProjectOption& options,
                  const model::cCommonPalette& common, const model::cStagePalette& stage) {
  // A pick from the stage palette uses the stage placing situation; any other palette value uses
  // the common one.
  const int situation = palette == model::kPaletteStage ? model::kSituationStagePlace : model::kSituationCommonPlace;
  E placed = entry;
  // The copy, not the palette entry, receives the default palette and inheritance for this
  // situation and kind.
  model::SetInheritance(placed, options.DefPalette(situation, E::kKind), index, options.DefInherit(situation, E::kKind),
                        common, &stage);
  SetSize(1, 1);
  // An empty entry is stored as a null cell, the same as an unfilled one.
  Of<E>().assign(1, placed.IsEmpty() ? nullptr : std::make_shared<const E>(std::move(placed)));
}

namespace {

template <class E>
bool RefreshCells(cBrush::Cells<E>& cells, const model::cCommonPalette& common, const model::cStagePalette& stage) {
  bool changed = false;
  // Old object -> (old, new): the old objects are held until the end so that no address
  // is reused meanwhile.
  std::unordered_map<const E*, std::pair<std::shared_ptr<const E>, std::shared_ptr<const E>>> done;
  for (std::shared_ptr<const E>& cell : cells) {
    if (!cell) continue;
    // Cells that shared one object are refreshed once and keep sharing the result: a hundred cells
    // holding the same entry make one copy.
    const auto found = done.find(cell.get());
    if (found != done.end()) {
      cell = found->second.second;
      continue;
    }
    std::shared_ptr<const E> refreshed = cell;
    E copy = *cell;
    // The cell is replaced only when inheritance reports a change and the copy really differs;
    // otherwise it keeps its old object.
    if (copy.ApplyInheritance(&common.List<E>(), &stage.List<E>()) && !(copy == *cell)) {
      refreshed = copy.IsEmpty() ? nullptr : std::make_shared<const E>(std::move(copy));
      changed = true;
    }
    done.emplace(cell.get(), std::make_pair(cell, refreshed));
    cell = std::move(refreshed);
  }
  return changed;
}

}  // namespace

bool cBrush::RefreshInheritance(const model::cCommonPalette& common, const model::cStagePalette& stage) {
  // Each kind is refreshed into its own variable so that a change in blocks does not skip
  // characters and items, as a short-circuited || would.
  const bool blocks = RefreshCells(m_blocks, common, stage);
  const bool charas = RefreshCells(m_charas, common, stage);
  const bool items = RefreshCells(m_items, common, stage);
  return blocks || charas || items;
}

// The template is defined in this file, so the entry types other files use are instantiated here.
template void cBrush::Pick(const model::cEdBlock&, int, int, const model::cProjectOption&,
                           const model::cCommonPalette&, const model::cStagePalette&);
template void cBrush::Pick(const model::cEdChara&, int, int, const model::cProjectOption&,
                           const model::cCommonPalette&, const model::cStagePalette&);
template void cBrush::Pick(const model::cEdItem&, int, int, const model::cProjectOption&,
                           const model::cCommonPalette&, const model::cStagePalette&);

}  // namespace mn::stage
