// The stage editing operations on a 512 x 512 stage: a fill over the whole empty item
// layer, a 200-cell line and a full-layer clear. Each iteration starts from the same
// stage; only the timed operation is measured.
#include <benchmark/benchmark.h>

#include "stage/clears.h"
#include "stage/flood_fill.h"
#include "stage/line_tool.h"

namespace {
using namespace mn;

constexpr int kSide = 512;

stage::cStage EmptyStage() {
  stage::cStage s;
  s.SetSize(kSide, kSide, 0, 0);
  return s;
}

stage::cBrush ItemBrush() {
  stage::cBrush brush;
  model::cEdItem item;
  item.m_nGraphicNo = 5;
  item.m_strName = "coin";
  brush.Of<model::cEdItem>() = {std::make_shared<const model::cEdItem>(item)};
  return brush;
}

// Fills the empty item layer from its centre. The visits snake row by row, so the
// nesting limit ends the fill long before the 262144 cells are covered: the "cells"
// counter shows how many the rule fills.
void BM_FillWholeItemLayer(benchmark::State& state) {
  const stage::cBrush brush = ItemBrush();
  for (auto _ : state) {
    state.PauseTiming();
    stage::cStage s = EmptyStage();
    state.ResumeTiming();
    const stage::cFillResult result = stage::FloodFill(s, 256, 256, brush, stage::kPaletteTypeItem, nullptr);
    benchmark::DoNotOptimize(result);
    state.counters["cells"] = result.m_nFilled;
  }
}
BENCHMARK(BM_FillWholeItemLayer)->Unit(benchmark::kMillisecond);

void BM_Line200(benchmark::State& state) {
  stage::cStage s = EmptyStage();
  stage::cBrush brush = ItemBrush();
  for (auto _ : state) {
    const int touched = stage::DrawLine(s, 10, 10, 209, 90, brush, {stage::kPaletteTypeItem, false}, nullptr);
    benchmark::DoNotOptimize(touched);
  }
}
BENCHMARK(BM_Line200)->Unit(benchmark::kMicrosecond);

// Clears an item layer of which every cell is set.
void BM_ClearFullLayer(benchmark::State& state) {
  const stage::cBrush brush = ItemBrush();
  stage::cStage full = EmptyStage();
  for (int i = 0; i < full.m_layerItems.CellCount(); ++i) full.m_layerItems.Set(i, brush.Of<model::cEdItem>()[0]);
  for (auto _ : state) {
    state.PauseTiming();
    stage::cStage s = full;
    state.ResumeTiming();
    stage::ClearLayers(s, stage::kLayerItems, nullptr);
    benchmark::DoNotOptimize(s.m_layerItems);
  }
}
BENCHMARK(BM_ClearFullLayer)->Unit(benchmark::kMillisecond);

}  // namespace
