// The one-line texts of the flow editors' lists: a command list is rebuilt
// after every edit, so rebuilding 5000 command lines (a long flow list's worth)
// must stay fast.
#include <benchmark/benchmark.h>

#include <string>

#include "flow/command_catalogue.h"
#include "flow/command_types.h"
#include "flow/condition.h"
#include "flow/list_text.h"

namespace {

using namespace mn;

// Returns count names made of stem and an index; stem "row" with count 100 gives "row0" to
// "row99".
std::vector<std::string> Names(const char* stem, int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back(stem + std::to_string(i));
  return names;
}

// Fills every name table a command or condition line may look up, so that lines showing names have
// a name to format. The two variable tables get 256 entries and each other table gets 100.
flow::cListTextContext SampleNames() {
  flow::cListTextContext names;
  names.m_commonVarNames = Names("common", 256);
  names.m_stageVarNames = Names("stage", 256);
  for (auto* table : {&names.m_animeSetNames, &names.m_animeNames, &names.m_swordTypeNames, &names.m_effectNames,
                      &names.m_charaEffectNames, &names.m_scrEffectNames, &names.m_pictureNames, &names.m_soundNames,
                      &names.m_bgmNames, &names.m_commonBlockNames, &names.m_stageBlockNames, &names.m_commonCharaNames,
                      &names.m_stageCharaNames, &names.m_commonItemNames, &names.m_stageItemNames})
    *table = Names("row", 100);
  // Frame-time tables: 100 entries of 20 frames, each frame valued 3. The two effect tables hold a
  // time of 30 for each of 100 entries, for lines that read them.
  names.m_animeFrameTimes.assign(100, std::vector<std::int32_t>(20, 3));
  names.m_effectFrameTimes.assign(100, std::vector<std::int32_t>(20, 3));
  names.m_charaEffectTimes.assign(100, 30);
  names.m_scrEffectTimes.assign(100, 30);
  return names;
}

// Every flow command type in turn, as a long flow list holds them.
std::vector<flow::cFlowCommand> MixedCommands(int count) {
  std::vector<flow::cFlowCommand> commands;
  // Type numbers cycle from 1 to kFlowCommandCount: i = 0 gives type 1, and i = kFlowCommandCount
  // gives type 1 again. With 5000 commands, every type appears about equally often.
  for (int i = 0; i < count; ++i) commands.push_back(flow::NewCommand(flow::kFlowSet, 1 + i % flow::kFlowCommandCount));
  return commands;
}

void BM_CommandLines(benchmark::State& state) {
  const flow::cListTextContext names = SampleNames();
  const std::vector<flow::cFlowCommand> commands = MixedCommands(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::size_t bytes = 0;
    // The line lengths are summed and the total is passed to DoNotOptimize, so the formatting
    // cannot be dropped as unused.
    for (const flow::cFlowCommand& command : commands) bytes += flow::CommandLine(command, names).size();
    benchmark::DoNotOptimize(bytes);
  }
  // Items are lines, so the rate is command lines formatted per second.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CommandLines)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_ConditionLines(benchmark::State& state) {
  const flow::cListTextContext names = SampleNames();
  std::vector<flow::cCondition> conditions;
  // Condition types cycle from 1 to 7; i = 7 gives type 1 again.
  for (int i = 0; i < state.range(0); ++i) conditions.push_back(flow::cCondition::New(1 + i % 7));
  for (auto _ : state) {
    std::size_t bytes = 0;
    for (const flow::cCondition& condition : conditions) bytes += flow::ConditionLine(condition, names).size();
    benchmark::DoNotOptimize(bytes);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ConditionLines)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
