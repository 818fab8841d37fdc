#pragma once
// The brush: width x height cells and one vector of entries per kind, indexed
// column + row x width. The entries are shared immutable objects, as in the layers, so
// a brush stamped a thousand times puts one object into a thousand cells. A null entry
// is the empty entry and erases when stamped. Region copy resizes only the vectors it
// fills, so a vector may be shorter than width x height: its missing cells stamp
// nothing.
#include <memory>
#include <vector>

#include "model/entries/ed_block.h"
#include "model/entries/ed_chara.h"
#include "model/entries/ed_item.h"
#include "model/options/project_option.h"
#include "model/palette/palette.h"

namespace mn::stage {

class cBrush {
 public:
  template <class E>
  using Cells = std::vector<std::shared_ptr<const E>>;

  // A 1 x 1 brush with nothing in it.
  cBrush();

  int Width() const { return m_nWidth; }
  int Height() const { return m_nHeight; }
  // Sets the size only; the vectors are left as they are.
  void SetSize(int width, int height);

  template <class E>
  Cells<E>& Of();
  template <class E>
  const Cells<E>& Of() const {
    return const_cast<cBrush*>(this)->Of<E>();
  }
  // The entry of brush cell (column, row) of E's kind; null when empty or when the
  // vector does not reach that cell.
  template <class E>
  const std::shared_ptr<const E>* Cell(int column, int row) const {
    const auto& cells = Of<E>();
    const int index = column + row * m_nWidth;
    if (column < 0 || row < 0 || index >= static_cast<int>(cells.size())) return nullptr;
    return &cells[static_cast<std::size_t>(index)];
  }

  // Picking entry `index` of a palette (kPaletteCommon or kPaletteStage): a 1 x 1
  // brush holding a copy of the entry that names it as its parent with the project's
  // placing defaults ("コモン→配置" / "ステージ→配置") and takes the inherited values.
  // The vectors of the other kinds are kept.
  template <class E>
  void Pick(const E& entry, int palette, int index, const model::cProjectOption& options,
            const model::cCommonPalette& common, const model::cStagePalette& stage);

  // Every entry of the brush takes its inherited groups again from the palettes as they
  // are now, so that a parent edited after the pick is what the next stamp places.
  // Entries shared by several cells stay shared. True when an entry changed.
  bool RefreshInheritance(const model::cCommonPalette& common, const model::cStagePalette& stage);

 private:
  int m_nWidth = 1;
  int m_nHeight = 1;
  Cells<model::cEdBlock> m_blocks;
  Cells<model::cEdChara> m_charas;
  Cells<model::cEdItem> m_items;
};

template <class E>
cBrush::Cells<E>& cBrush::Of() {
  if constexpr (E::kKind == model::kKindBlock) return m_blocks;
  else if constexpr (E::kKind == model::kKindChara) return m_charas;
  else return m_items;
}

}  // namespace mn::stage
