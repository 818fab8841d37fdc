// The reference index of a project of 20 stages of 512 x 512 cells (the benchmarks'
// big stage, each placed block naming an entry of its stage palette as its parent, as
// placing from a palette does): building the index from the files, indexing one such
// stage from memory (what an open stage with changes costs a question), and the
// questions: where a sound row is used, where one stage palette entry is used, what
// shrinking the animation table would cut, and the broken links.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "big_stage.h"
#include "model/palette/palette_files.h"
#include "model/palette/palette_inheritance.h"
#include "model/system/system_data.h"
#include "model/variables/var_name.h"
#include "refs/broken_links.h"
#include "refs/index_files.h"
#include "refs/project_refs.h"
#include "stage/stage_file.h"
#include "worldmap/world_map_file.h"

namespace {
using namespace mn;

constexpr int kStages = 20;
constexpr int kPaletteBlocks = 200;

std::string StageFile(int i) { return "data\\stg4\\Stage" + std::to_string(i + 1) + ".stg4_513"; }

// The big stage with a stage palette of its blocks, each placed block inheriting from
// its palette entry.
stage::cStage StageWithParents() {
  stage::cStage s = bench::BigStage();
  s.m_palette.m_listBlocks.resize(kPaletteBlocks + 1);
  for (int i = 1; i <= kPaletteBlocks; ++i) s.m_palette.m_listBlocks[static_cast<std::size_t>(i)].m_nGraphicNo = 1;
  s.m_layerBlocks.ReplaceEach([](const std::shared_ptr<const model::cEdBlock>& block) {
    auto placed = std::make_shared<model::cEdBlock>(*block);
    placed->m_nInheritPalette = model::kPaletteStage;
    placed->m_nInheritData = static_cast<std::int16_t>(block->m_nGraphicNo + 119 * block->m_nGraphicFrame);
    return std::shared_ptr<const model::cEdBlock>(std::move(placed));
  });
  return s;
}

// The project lives in a folder of its own, the current folder while the program runs,
// and goes when it ends.
struct cBenchProject {
  std::filesystem::path m_path;
  std::filesystem::path m_previous = std::filesystem::current_path();
  stage::cStage m_stage = StageWithParents();
  refs::cProjectIndex m_index;

  cBenchProject() {
    std::string pattern = (std::filesystem::temp_directory_path() / "refs_bench.XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    m_path = pattern;
    std::filesystem::current_path(m_path);
    for (const char* folder : {"data/database", "data/stg4"}) std::filesystem::create_directories(folder);
    model::cGameDatabase db;
    db.ForEachTable([](auto& table, const char*, int, bool) { table.resize(10); });
    model::cCommonPalette common;
    model::cProjectOption options;
    common.EnsureTwoEntries(options);
    const model::cEntryContext context = model::MakeEntryContext(db, common, nullptr);
    worldmap::cWorldMap map;
    map.SetDefaults();
    for (int i = 0; i < kStages; ++i) {
      worldmap::cWorldEvent event;
      event.m_nX = i % 20;
      event.m_nY = i / 20;
      event.m_aPages[0].m_strStageFile = ".\\" + StageFile(i);
      map.m_aEvents.push_back(event);
    }
    std::string error;
    if (!model::SaveGameDatabase(db, error) || !model::SaveCommonPalette(common, options, context, &error) ||
        !model::SaveSystemData(model::cSystemData(), error) || !model::SaveProjectOptions(options, context, error) ||
        !worldmap::SaveWorldMap(map, &error) || !model::SaveVarNames(model::DefaultVarNames(), error))
      std::abort();
    std::string bytes;
    if (!stage::StageFileBytes(m_stage, bench::BigStageContext(), bytes, &error)) std::abort();
    for (int i = 0; i < kStages; ++i) {
      std::ofstream out(m_path / "data" / "stg4" / ("Stage" + std::to_string(i + 1) + ".stg4_513"), std::ios::binary);
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<std::string> errors;
    m_index = refs::IndexProjectFiles(errors);
    if (!errors.empty() || m_index.StageCount() != kStages) std::abort();
  }
  ~cBenchProject() {
    std::error_code ignored;
    std::filesystem::current_path(m_previous, ignored);
    std::filesystem::remove_all(m_path, ignored);
  }
};

cBenchProject& Project() {
  static cBenchProject project;
  return project;
}

void BM_IndexProjectFiles(benchmark::State& state) {
  Project();
  std::size_t uses = 0;
  for (auto _ : state) {
    std::vector<std::string> errors;
    const refs::cProjectIndex index = refs::IndexProjectFiles(errors);
    uses = 0;
    for (const auto& part : index.Parts()) uses += part->UseCount();
  }
  state.counters["stages"] = kStages;
  state.counters["uses"] = static_cast<double>(uses);
}
BENCHMARK(BM_IndexProjectFiles)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_IndexOpenStage(benchmark::State& state) {
  const stage::cStage& s = Project().m_stage;
  for (auto _ : state) benchmark::DoNotOptimize(refs::IndexStage(s, StageFile(0)));
}
BENCHMARK(BM_IndexOpenStage)->Unit(benchmark::kMillisecond);

void Ask(benchmark::State& state, const refs::cQuery& query) {
  const refs::cProjectIndex& index = Project().m_index;
  std::size_t uses = 0;
  std::size_t files = 0;
  for (auto _ : state) {
    const refs::cUses found = index.Find(query);
    uses = found.Count();
    files = found.FileCount();
  }
  state.counters["uses"] = static_cast<double>(uses);
  state.counters["files"] = static_cast<double>(files);
}

void BM_WhereIsASoundUsed(benchmark::State& state) { Ask(state, refs::cQuery::Number(refs::kTargetSound, 1)); }
BENCHMARK(BM_WhereIsASoundUsed)->Unit(benchmark::kMillisecond);

void BM_WhereIsAStageEntryUsed(benchmark::State& state) {
  Ask(state, refs::cQuery::Number(refs::kTargetStageBlock, 5, StageFile(6)));
}
BENCHMARK(BM_WhereIsAStageEntryUsed)->Unit(benchmark::kMillisecond);

void BM_UsesAShrinkWouldCut(benchmark::State& state) { Ask(state, refs::cQuery::From(refs::kTargetAnime, 1)); }
BENCHMARK(BM_UsesAShrinkWouldCut)->Unit(benchmark::kMillisecond);

void BM_BrokenLinks(benchmark::State& state) {
  const refs::cProjectIndex& index = Project().m_index;
  std::size_t broken = 0;
  for (auto _ : state) broken = refs::FindBrokenLinks(index).size();
  state.counters["broken"] = static_cast<double>(broken);
}
BENCHMARK(BM_BrokenLinks)->Unit(benchmark::kMillisecond);

}  // namespace
