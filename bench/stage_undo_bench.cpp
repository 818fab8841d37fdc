// The undo history on the 512 x 512 benchmark stage with nine levels: the memory the
// history holds after nine single-cell pen strokes and after nine clears of a full
// layer, next to the memory of the block layer itself (its cells and placed entries),
// and the time of recording a step and of undoing one.
#include <benchmark/benchmark.h>

#include "big_stage.h"
#include "stage/undo_history.h"

namespace {
using namespace mn;
using bench::AllocatedMB;
using bench::BigStage;

constexpr double kPlenty = 1e15;

// The memory the stage's block layer holds: what clearing a copy of the stage frees.
double BlockLayerMB() {
  stage::cStage s = BigStage();
  const double before = AllocatedMB();
  s.m_layerBlocks.ClearAll();
  return before - AllocatedMB();
}

template <class Edit>
void HeldByHistory(benchmark::State& state, Edit edit) {
  double held = 0;
  for (auto _ : state) {
    state.PauseTiming();
    stage::cStage s = BigStage();
    s.m_nUndoLevels = 9;
    stage::cUndoHistory history([] { return kPlenty; });
    history.SetupUndoHistory(s);
    state.ResumeTiming();
    for (int step = 0; step < 9; ++step) edit(s, history, step);
    state.PauseTiming();
    // What emptying the history frees is what it held.
    const double before = AllocatedMB();
    history.Clear();
    held = before - AllocatedMB();
    state.ResumeTiming();
  }
  state.counters["held_MB"] = held;
  state.counters["block_layer_MB"] = BlockLayerMB();
}

void BM_UndoHeldAfterPenStrokes(benchmark::State& state) {
  HeldByHistory(state, [](stage::cStage& s, stage::cUndoHistory& history, int step) {
    history.RecordUndoStep(s, stage::kUndoAllLayers);
    model::cEdBlock block;
    block.m_nGraphicNo = static_cast<std::int16_t>(100 + step);
    s.m_layerBlocks.SetCopy(s.CellIndex(step * 37, step * 53), block);
  });
}
BENCHMARK(BM_UndoHeldAfterPenStrokes)->Unit(benchmark::kMillisecond)->Iterations(3);

// Nine clears of the block layer (argument 1) or of all three layers (7), each after
// its step: the first step holds the filled layers, the later ones the emptied layers.
void BM_UndoHeldAfterLayerClears(benchmark::State& state) {
  const int flags = static_cast<int>(state.range(0));
  HeldByHistory(state, [flags](stage::cStage& s, stage::cUndoHistory& history, int) {
    history.RecordUndoStep(s, flags);
    if (flags & stage::kUndoBlocks) s.m_layerBlocks.ClearAll();
    if (flags & stage::kUndoCharas) s.m_layerCharas.ClearAll();
    if (flags & stage::kUndoItems) s.m_layerItems.ClearAll();
  });
}
BENCHMARK(BM_UndoHeldAfterLayerClears)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond)->Iterations(3);

// A step of all three layers followed by a one-cell write, as a pen press does.
void BM_RecordUndoStep(benchmark::State& state) {
  stage::cStage s = BigStage();
  s.m_nUndoLevels = 9;
  stage::cUndoHistory history([] { return kPlenty; });
  history.SetupUndoHistory(s);
  model::cEdBlock block;
  int n = 0;
  for (auto _ : state) {
    history.RecordUndoStep(s, stage::kUndoAllLayers);
    block.m_nGraphicNo = static_cast<std::int16_t>(1 + n % 100);
    s.m_layerBlocks.SetCopy((n * 4099) % s.m_layerBlocks.CellCount(), block);
    ++n;
  }
}
BENCHMARK(BM_RecordUndoStep)->Unit(benchmark::kMicrosecond);

void BM_Undo(benchmark::State& state) {
  stage::cStage s = BigStage();
  s.m_nUndoLevels = 9;
  stage::cUndoHistory history([] { return kPlenty; });
  history.SetupUndoHistory(s);
  for (auto _ : state) {
    state.PauseTiming();
    history.RecordUndoStep(s, stage::kUndoAllLayers);
    s.m_layerBlocks.ClearAll();
    state.ResumeTiming();
    history.Undo(s);
  }
}
BENCHMARK(BM_Undo)->Unit(benchmark::kMicrosecond);

}  // namespace
