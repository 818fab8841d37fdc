// Committing an edit of a common palette character that 10,000 placed characters of the
// 512 x 512 benchmark stage inherit from: the entry is stored, the objects that inherit
// it take their values again, and every other cell keeps its object and its chunk.
#include <benchmark/benchmark.h>

#include <memory>

#include "big_stage.h"
#include "model/database/game_database.h"
#include "model/options/project_option.h"
#include "model/palette/palette.h"
#include "stage/entry_commit.h"
#include "stage/stage_document.h"

namespace {

using namespace mn;

constexpr int kInheriting = 10000;

// Arg 0: the inheriting cells share one object (painted with one brush); arg 1: every
// cell holds its own (as a stage file reads them).
void BM_CommitCommonEntry(benchmark::State& state) {
  stage::cStage s = bench::BigStage();
  model::cCommonPalette common;
  model::cProjectOption options;
  model::cGameDatabase database;
  common.EnsureTwoEntries(options);
  common.m_listCharas[1].m_nGraphicNo = 1;
  model::cEdChara placed = common.m_listCharas[1];
  placed.m_nInheritPalette = model::kPaletteCommon;
  placed.m_nInheritData = 1;
  placed.m_bbInherit[23] = 1;  // the HP
  const auto shared = std::make_shared<const model::cEdChara>(placed);
  int count = 0;
  for (int index = 0; index < s.m_layerCharas.CellCount() && count < kInheriting; index += 7, ++count) {
    if (state.range(0) == 0) s.m_layerCharas.Set(index, shared);
    else s.m_layerCharas.SetCopy(index, placed);
  }
  const stage::cStageRecords records{s, common, options, database};
  stage::cStageDocument doc;
  // An undo step holds the layers as they were, as after any edit of the stage.
  const stage::cStageLayer<model::cEdChara> held = s.m_layerCharas;
  int hp = 11;
  for (auto _ : state) {
    model::cEdChara edited = common.m_listCharas[1];
    edited.m_nHP = ++hp;
    benchmark::DoNotOptimize(stage::CommitPaletteEntry(records, doc, model::kPaletteCommon, 1, std::move(edited)));
  }
  state.counters["inheriting"] = count;
  state.counters["own_chunk_MB"] = static_cast<double>(s.m_layerCharas.OwnChunkBytes()) / (1 << 20);
  benchmark::DoNotOptimize(held.CellCount());
}
BENCHMARK(BM_CommitCommonEntry)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
