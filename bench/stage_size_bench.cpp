// The stage settings' size change on the 512 x 512 benchmark stage: the time of
// growing it to 1024 x 512 (the copy runs on the resizer's worker, as in the editor),
// the memory held afterwards next to what the resized stage itself holds (no copies
// are kept besides the undo history, which the change empties), and the time of what
// closing the settings does (validation and the undo history set up again).
#include <benchmark/benchmark.h>

#include "big_stage.h"
#include "stage/stage_context.h"
#include "stage/stage_resize.h"

namespace {
using namespace mn;
using bench::AllocatedMB;
using bench::BigStage;

constexpr double kPlenty = 1e15;

void BM_GrowTo1024x512(benchmark::State& state) {
  double ratio = 0, ownMB = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const double base = AllocatedMB();
    auto s = std::make_unique<stage::cStage>(BigStage());
    s->m_nUndoLevels = 0;
    stage::cUndoHistory history([] { return kPlenty; });
    state.ResumeTiming();
    const stage::cSizeChangeResult result = stage::ChangeStageSize(*s, history, 1024, 512, 0, 0);
    state.PauseTiming();
    if (result.m_eResult != stage::eSizeChange::Resized) state.SkipWithError("not resized");
    const double after = AllocatedMB();
    s.reset();
    ownMB = after - AllocatedMB();
    ratio = ownMB > 0 ? (after - base) / ownMB : 0;
    state.ResumeTiming();
  }
  state.counters["stage_MB"] = ownMB;
  state.counters["held_per_stage"] = ratio;
}
BENCHMARK(BM_GrowTo1024x512)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CloseSettingsAfterTheChange(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    stage::cStage s = BigStage();
    s.m_nUndoLevels = 3;
    stage::cUndoHistory history([] { return kPlenty; });
    stage::ChangeStageSize(s, history, 1024, 512, 0, 0);
    state.ResumeTiming();
    benchmark::DoNotOptimize(stage::FinishStageSettings(s, history, stage::cStageContext{}));
  }
}
BENCHMARK(BM_CloseSettingsAfterTheChange)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
