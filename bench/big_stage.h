#pragma once
// The benchmarks' 512 x 512 stage: every block cell filled, one cell in twenty a
// character with two flows of five commands and one in twenty an item, all shared from
// a palette of a few hundred entries. Tests build smaller stages of the same shape.
#include <malloc.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "flow/command_catalogue.h"
#include "flow/command_types.h"
#include "stage/stage.h"

namespace mn::bench {

inline constexpr int kSide = 512;

inline stage::cStage BigStage(int side = kSide) {
  stage::cStage s;
  s.SetSize(side, side, 0, 0);
  std::mt19937 random(7);
  std::vector<std::shared_ptr<const model::cEdBlock>> blocks;
  std::vector<std::shared_ptr<const model::cEdChara>> charas;
  std::vector<std::shared_ptr<const model::cEdItem>> items;
  for (int i = 0; i < 200; ++i) {
    model::cEdBlock block;
    block.m_nGraphicNo = static_cast<std::int16_t>(1 + i % 119);
    block.m_nGraphicFrame = static_cast<std::int16_t>(i / 119);
    block.m_strName = "block " + std::to_string(i);
    blocks.push_back(std::make_shared<const model::cEdBlock>(block));
  }
  for (int i = 0; i < 60; ++i) {
    model::cEdChara chara;
    chara.m_nGraphicNo = static_cast<std::int16_t>(1 + i);
    chara.m_strName = "enemy " + std::to_string(i);
    for (int f = 0; f < 2; ++f) {
      flow::cFlow flow;
      flow.m_nTrigger = static_cast<std::int8_t>(f);
      for (int c = 0; c < 5; ++c) flow.m_listCommands.push_back(flow::NewCommand(flow::kFlowSet, 1 + (i + c) % 20));
      chara.m_listFlows.push_back(flow);
    }
    charas.push_back(std::make_shared<const model::cEdChara>(chara));
  }
  for (int i = 0; i < 60; ++i) {
    model::cEdItem item;
    item.m_nGraphicNo = static_cast<std::int16_t>(1 + i);
    item.m_strName = "item " + std::to_string(i);
    items.push_back(std::make_shared<const model::cEdItem>(item));
  }
  for (int index = 0; index < s.m_layerBlocks.CellCount(); ++index) {
    s.m_layerBlocks.Set(index, blocks[random() % blocks.size()]);
    if (random() % 20 == 0) s.m_layerCharas.Set(index, charas[random() % charas.size()]);
    if (random() % 20 == 0) s.m_layerItems.Set(index, items[random() % items.size()]);
  }
  return s;
}

// Bytes the allocator hands out (resident once touched): what the objects made between
// two readings hold, whatever the allocator keeps from earlier runs.
inline double AllocatedMB() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1 << 20);
}

}  // namespace mn::bench
