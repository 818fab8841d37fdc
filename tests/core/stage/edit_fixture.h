#pragma once
// Small entries and brushes for the stage editing tests: entries told apart by their
// graphic number.
#include <memory>
#include <string>

#include "stage/brush.h"
#include "stage/stage.h"

namespace mn::stage::test {

inline std::shared_ptr<const model::cEdBlock> Block(int graphic) {
  model::cEdBlock block;
  block.m_nGraphicNo = static_cast<std::int16_t>(graphic);
  return std::make_shared<const model::cEdBlock>(block);
}
inline std::shared_ptr<const model::cEdChara> Chara(int graphic, int control = 1) {
  model::cEdChara chara;
  chara.m_nGraphicNo = static_cast<std::int16_t>(graphic);
  chara.m_nControl = static_cast<std::int8_t>(control);
  return std::make_shared<const model::cEdChara>(chara);
}
inline std::shared_ptr<const model::cEdItem> Item(int graphic) {
  model::cEdItem item;
  item.m_nGraphicNo = static_cast<std::int16_t>(graphic);
  return std::make_shared<const model::cEdItem>(item);
}

// A width x height brush whose block at (c, r) has graphic base + c + r * width
// (0: the empty entry for base 0 at cell 0).
inline cBrush BlockBrush(int width, int height, int base = 1) {
  cBrush brush;
  brush.SetSize(width, height);
  auto& cells = brush.Of<model::cEdBlock>();
  cells.clear();
  for (int i = 0; i < width * height; ++i) cells.push_back(base + i == 0 ? nullptr : Block(base + i));
  return brush;
}

inline int BlockAt(const cStage& stage, int x, int y) { return stage.Block(stage.CellIndex(x, y)).m_nGraphicNo; }
inline int CharaAt(const cStage& stage, int x, int y) { return stage.Chara(stage.CellIndex(x, y)).m_nGraphicNo; }
inline int ItemAt(const cStage& stage, int x, int y) { return stage.Item(stage.CellIndex(x, y)).m_nGraphicNo; }

// The block layer as text, one line per row, '.' for empty and the graphic number's
// last digit otherwise.
inline std::string BlockRows(const cStage& stage) {
  std::string text;
  for (int y = 0; y < stage.m_nHeight; ++y) {
    for (int x = 0; x < stage.m_nWidth; ++x) {
      const int g = BlockAt(stage, x, y);
      text += g == 0 ? '.' : static_cast<char>('0' + g % 10);
    }
    text += '\n';
  }
  return text;
}

}  // namespace mn::stage::test
