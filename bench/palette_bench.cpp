// Palette costs that grow with a project: reading and writing a full palette of
// characters with flows, and refreshing placed objects from their parents (run for
// every placed object when a stage is saved).
#include <benchmark/benchmark.h>

#include "flow/command_catalogue.h"
#include "flow/command_types.h"
#include "model/palette/palette_inheritance.h"
#include "record/byte_reader.h"
#include "record/byte_writer.h"
#include "record/version.h"

namespace {

using namespace mn;

model::cEdChara CharaWithFlows() {
  model::cEdChara chara;
  chara.m_nGraphicNo = 1;
  for (int f = 0; f < 4; ++f) {
    flow::cFlow flow;
    flow.m_listCommands.push_back(flow::NewCommand(flow::kFlowSet, flow::kCmdLine));
    flow.m_listCommands.push_back(flow::NewCommand(flow::kFlowSet, flow::kCmdJump));
    chara.m_listFlows.push_back(flow);
  }
  return chara;
}

model::cCommonPalette FullPalette() {
  model::cCommonPalette palette;
  palette.m_listCharas.resize(1000, CharaWithFlows());
  palette.m_listBlocks.resize(1000);
  palette.m_listItems.resize(1000);
  return palette;
}

void BM_WritePalette(benchmark::State& state) {
  const model::cCommonPalette palette = FullPalette();
  for (auto _ : state) {
    record::cByteWriter out;
    palette.Write(out);
    benchmark::DoNotOptimize(out.Size());
  }
}
BENCHMARK(BM_WritePalette)->Unit(benchmark::kMillisecond);

void BM_ReadPalette(benchmark::State& state) {
  record::cByteWriter out;
  FullPalette().Write(out);
  const std::string bytes = out.TakeBytes();
  for (auto _ : state) {
    record::cByteReader in(bytes, "bench", record::g_nCurrentVersion);
    model::cCommonPalette palette;
    palette.Read(in);
    benchmark::DoNotOptimize(palette.m_listCharas.size());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ReadPalette)->Unit(benchmark::kMillisecond);

// One placed character taking every group (flows included) from a common entry.
void BM_ApplyInheritance(benchmark::State& state) {
  const model::cCommonPalette palette = FullPalette();
  model::cEdChara placed;
  placed.m_nGraphicNo = 1;
  placed.m_nInheritPalette = model::kPaletteCommon;
  placed.m_nInheritData = 7;
  std::fill(placed.m_bbInherit.begin(), placed.m_bbInherit.end(), std::int8_t{1});
  for (auto _ : state) {
    placed.ApplyInheritance(&palette.m_listCharas, nullptr);
    benchmark::DoNotOptimize(placed.m_nHP);
  }
}
BENCHMARK(BM_ApplyInheritance);

}  // namespace
