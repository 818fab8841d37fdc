// A 512 x 512 stage with every block cell filled, one cell in twenty a character with
// two flows of five commands and one in twenty an item, all from a palette of a few
// hundred entries: saving (next to writing the same number of ready bytes), reading
// (next to reading the raw bytes of the same file), the interface thread's part of a
// save, the file size and the resident memory of the loaded stage.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "record/atomic_file.h"
#include "record/record_file.h"
#include "stage/stage_file.h"
#include "big_stage.h"

namespace {
using namespace mn;
using bench::AllocatedMB;
using bench::BigStage;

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

// The benchmark's stage file lives in a folder of its own that goes when the program
// ends, so a run leaves nothing behind.
struct cBenchFolder {
  std::filesystem::path m_path;
  cBenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "stage_bench.XXXXXX").string();
    if (mkdtemp(pattern.data())) m_path = pattern;
  }
  ~cBenchFolder() {
    std::error_code ignored;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
  }
};
const std::string& BenchFile() {
  static const cBenchFolder folder;
  static const std::string file = (folder.m_path / "stage_bench.stg4_513").string();
  return file;
}

void WriteBenchFile() {
  std::ofstream(BenchFile(), std::ios::binary).write(StageBytes().data(), static_cast<std::streamsize>(StageBytes().size()));
}

long ResidentBytes() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * sysconf(_SC_PAGESIZE);
}

// The whole save of the prepared stage: bytes built, written, synced and renamed, as
// the editor's saver writes it (WriteStageFile, here with a native path).
void BM_WriteStage(benchmark::State& state) {
  stage::cStage s = BigStage();
  s.PrepareForSave(Context());
  for (auto _ : state) {
    std::string error;
    if (!record::WriteRecordFile(s, BenchFile(), &error)) state.SkipWithError(error.c_str());
  }
  state.counters["file_MB"] = static_cast<double>(StageBytes().size()) / (1 << 20);
}
BENCHMARK(BM_WriteStage)->Unit(benchmark::kMillisecond);

// The same number of ready bytes written, synced and renamed: what the disk costs.
void BM_WriteRawBytes(benchmark::State& state) {
  const std::string& bytes = StageBytes();
  for (auto _ : state) {
    std::string error;
    if (!record::WriteFileAtomic(BenchFile(), bytes, error)) state.SkipWithError(error.c_str());
  }
}
BENCHMARK(BM_WriteRawBytes)->Unit(benchmark::kMillisecond);

// What a save does on the interface thread before the saver takes over: the stage
// validated and its placed entries given their inherited values, then copied.
void BM_PrepareStage(benchmark::State& state) {
  const stage::cStage edited = BigStage();
  const stage::cStageContext context = Context();
  for (auto _ : state) {
    stage::cStage s = edited;
    s.PrepareForSave(context);
    stage::cStage copy = s;
    benchmark::DoNotOptimize(&copy);
  }
}
BENCHMARK(BM_PrepareStage)->Unit(benchmark::kMillisecond);

void BM_ReadRawBytes(benchmark::State& state) {
  WriteBenchFile();
  for (auto _ : state) {
    record::cOpenedFile file;
    if (!record::OpenNativeForRead(BenchFile(), file, nullptr)) state.SkipWithError("open failed");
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
      if (!record::OpenNativeForRead(BenchFile(), file, &error) || !stage::ReadStageBytes(*s, file, context, &error))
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
  file.m_strName = BenchFile();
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

// The stage's bytes built whole in memory, as the tool's convert builds them (a save
// streams them to the disk instead).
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
