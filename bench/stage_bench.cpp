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
#include <optional>
#include <unistd.h>

#include "base/disk_space.h"
#include "record/atomic_file.h"
#include "record/record_file.h"
#include "stage/stage_file.h"
#include "stage/stage_save.h"
#include "big_stage.h"

namespace {
using namespace mn;
using bench::AllocatedMB;
using bench::BigStage;
using bench::BigStageContext;

const std::string& StageBytes() {
  static const std::string bytes = [] {
    std::string out;
    stage::StageFileBytes(BigStage(), BigStageContext(), out, nullptr);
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
  stage::cStageContext context = BigStageContext();
  s.PrepareForSave(context);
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

// The editor's save over the stage's existing file, as its saver runs it: the work copy
// linked to the file, the new file streamed, synced and renamed over it, the work copy
// removed. room_MB is the most free space the save took from the disk, read before
// each block: the new file's size, since the linked work copy needs none.
void BM_SaveOverTheFile(benchmark::State& state) {
  stage::cStage s = BigStage();
  s.PrepareForSave(BigStageContext());
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::path(BenchFile()).parent_path());
  std::filesystem::create_directories("data/stg4");
  stage::cStageSaveJob job;
  job.m_strPath = ".\\data\\stg4\\bench.stg4_513";
  std::string error;
  if (!stage::WriteStageFile(s, job.m_strPath, &error)) state.SkipWithError(error.c_str());
  auto available = [](const std::filesystem::path& path) -> std::optional<std::uintmax_t> {
    std::error_code ec;
    const std::filesystem::space_info space = std::filesystem::space(path.empty() ? "." : path, ec);
    if (ec) return std::nullopt;
    return space.available;
  };
  std::uintmax_t least = 0;
  std::uintmax_t before = 0;
  base::SetDiskProbe([&least, &available](const std::filesystem::path& path) {
    const std::optional<std::uintmax_t> free = available(path);
    if (free) least = std::min(least, *free);
    return free;
  });
  double room = 0;
  for (auto _ : state) {
    state.PauseTiming();
    before = available(".").value_or(0);
    least = before;
    state.ResumeTiming();
    const stage::cCommandResult result = stage::WriteStageSave(s, job);
    if (!result.m_bOk) state.SkipWithError(result.m_messages.empty() ? "" : result.m_messages[0].m_strText.c_str());
    room = std::max(room, static_cast<double>(before - least) / (1 << 20));
  }
  base::SetDiskProbe({});
  std::filesystem::remove_all("data");
  std::filesystem::current_path(previous);
  state.counters["room_MB"] = room;
}
BENCHMARK(BM_SaveOverTheFile)->Unit(benchmark::kMillisecond);

// What a save does on the interface thread before the saver takes over: the stage
// validated and its placed entries given their inherited values, then copied.
void BM_PrepareStage(benchmark::State& state) {
  const stage::cStage edited = BigStage();
  const stage::cStageContext context = BigStageContext();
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
  const stage::cStageContext context = BigStageContext();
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
  const stage::cStageContext context = BigStageContext();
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
  s.PrepareForSave(BigStageContext());
  for (auto _ : state) {
    std::string bytes;
    record::RecordFileBytes(s, bytes, nullptr);
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_SerialiseStage)->Unit(benchmark::kMillisecond);

}  // namespace
