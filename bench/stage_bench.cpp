// A 512 x 512 stage with every block cell filled, one cell in twenty a character with
// two flows of five commands and one in twenty an item, all from a palette of a few
// hundred entries: writing, reading (next to reading the raw bytes of the same file),
// the file size and the resident memory of the loaded stage.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <malloc.h>
#include <unistd.h>

#include "flow/command_catalogue.h"
#include "flow/command_types.h"
#include "record/atomic_file.h"
#include "record/record_file.h"
#include "stage/stage_file.h"

namespace {
using namespace mn;

constexpr int kSide = 512;

stage::cStage BigStage() {
  stage::cStage s;
  s.SetSize(kSide, kSide, 0, 0);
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

stage::cStageContext Context() {
  stage::cStageContext context;
  context.m_entries.m_database.m_nAnimeSets = 10;
  context.m_entries.m_database.m_nAnimes = 10;
  context.m_entries.m_database.m_nEffects = 10;
  context.m_entries.m_database.m_nCharaEffects = 10;
  context.m_entries.m_database.m_nScrEffects = 10;
  context.m_entries.m_database.m_nPictures = 10;
  context.m_entries.m_database.m_nSounds = 10;
  context.m_entries.m_database.m_nBgms = 10;
  context.m_entries.m_nCharaExcBmps = 10;
  return context;
}

const std::string& StageBytes() {
  static const std::string bytes = [] {
    std::string out;
    stage::StageFileBytes(BigStage(), Context(), out, nullptr);
    return out;
  }();
  return bytes;
}

const char* kFile = "stage_bench.stg4_513";

void WriteBenchFile() {
  std::ofstream(kFile, std::ios::binary).write(StageBytes().data(), static_cast<std::streamsize>(StageBytes().size()));
}

long ResidentBytes() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * sysconf(_SC_PAGESIZE);
}

// Bytes the allocator hands out (resident once touched): the loaded stage's own memory,
// whatever the allocator keeps from earlier runs.
double AllocatedMB() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1 << 20);
}

void BM_WriteStage(benchmark::State& state) {
  stage::cStage s = BigStage();
  stage::cStageContext context = Context();
  s.PrepareForSave(context);
  for (auto _ : state) {
    std::string bytes;
    record::RecordFileBytes(s, bytes, nullptr);
    std::string error;
    if (!record::WriteFileAtomic(kFile, bytes, error)) state.SkipWithError(error.c_str());
  }
  state.counters["file_MB"] = static_cast<double>(StageBytes().size()) / (1 << 20);
}
BENCHMARK(BM_WriteStage)->Unit(benchmark::kMillisecond);

void BM_ReadRawBytes(benchmark::State& state) {
  WriteBenchFile();
  for (auto _ : state) {
    record::cOpenedFile file;
    if (!record::OpenNativeForRead(kFile, file, nullptr)) state.SkipWithError("open failed");
    benchmark::DoNotOptimize(file.m_bytes.data());
  }
}
BENCHMARK(BM_ReadRawBytes)->Unit(benchmark::kMillisecond);

void BM_ReadStage(benchmark::State& state) {
  WriteBenchFile();
  const stage::cStageContext context = Context();
  double resident = 0;
  double allocated = 0;
  for (auto _ : state) {
    const long before = ResidentBytes();
    const double allocatedBefore = AllocatedMB();
    auto s = std::make_unique<stage::cStage>();
    std::string error;
    {
      record::cOpenedFile file;
      if (!record::OpenNativeForRead(kFile, file, &error) || !stage::ReadStageBytes(*s, file, context, &error))
        state.SkipWithError(error.c_str());
    }
    resident = static_cast<double>(ResidentBytes() - before) / (1 << 20);
    allocated = AllocatedMB() - allocatedBefore;
    benchmark::DoNotOptimize(s.get());
    state.PauseTiming();
    s.reset();
    state.ResumeTiming();
  }
  // Growth of the resident set over the load (0 when the allocator reuses pages it
  // kept) and the memory the loaded stage holds.
  state.counters["resident_growth_MB"] = resident;
  state.counters["stage_MB"] = allocated;
}
BENCHMARK(BM_ReadStage)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The stage read from bytes already in memory: the parse alone.
void BM_ParseStage(benchmark::State& state) {
  record::cOpenedFile file;
  file.m_strName = kFile;
  file.m_bytes = StageBytes();
  file.m_nVersion = record::g_nCurrentVersion;
  const stage::cStageContext context = Context();
  for (auto _ : state) {
    stage::cStage s;
    std::string error;
    if (!stage::ReadStageBytes(s, file, context, &error)) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(&s);
  }
}
BENCHMARK(BM_ParseStage)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The stage's bytes built in memory: the save without the disk.
void BM_SerialiseStage(benchmark::State& state) {
  stage::cStage s = BigStage();
  s.PrepareForSave(Context());
  for (auto _ : state) {
    std::string bytes;
    record::RecordFileBytes(s, bytes, nullptr);
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_SerialiseStage)->Unit(benchmark::kMillisecond);

}  // namespace
