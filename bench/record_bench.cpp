// Reading and writing a table file of 999 records of 60 int32 members and 4 texts,
// next to a plain memcpy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>

#include "record/record_file.h"

namespace {
using namespace mn::record;

// A record of 60 int32 members and 4 texts; every instance holds the same values, so each row of a
// table is alike.
class cWideRecord : public cFieldRecord {
 public:
  std::int32_t m_anValues[60] = {};
  std::string m_astrTexts[4];
  cWideRecord() {
    // Values run 0, 7, 14 … 413.
    for (int i = 0; i < 60; ++i) m_anValues[i] = i * 7;
    m_astrTexts[0] = "block entry name";
    m_astrTexts[1] = "bmp\\Character1.bmp";
    m_astrTexts[2] = "";
    m_astrTexts[3] = "a longer description text of a table row";
  }
  // Registers the 60 numbers first, then the 4 texts, in array order; the int argument is not
  // used.
  void RegisterFields(int, cFieldRegistrar& r) override {
    for (auto& value : m_anValues) r.Add(value, "value");
    for (auto& text : m_astrTexts) r.Add(text, "text");
  }
};

// 999 default-built records, each filled by the constructor.
std::vector<cWideRecord> Table() { return std::vector<cWideRecord>(999); }

std::string TableBytes() {
  std::string bytes;
  TableFileBytes(Table(), bytes, nullptr);
  return bytes;
}

// Only the byte building is timed; the size of the last output scales the bytes-per-second figure.
void BM_WriteTable(benchmark::State& state) {
  const auto table = Table();
  std::size_t size = 0;
  for (auto _ : state) {
    std::string bytes;
    TableFileBytes(table, bytes, nullptr);
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}
BENCHMARK(BM_WriteTable);

void BM_ReadTable(benchmark::State& state) {
  cOpenedFile file;
  file.m_strName = "bench";
  // Built once before the loop, so each iteration parses the same bytes from memory without
  // touching the disk.
  file.m_bytes = TableBytes();
  file.m_nVersion = g_nCurrentVersion;
  for (auto _ : state) {
    std::vector<cWideRecord> table;
    if (!ReadTableBytes(table, file, nullptr)) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(table.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.m_bytes.size()));
}
BENCHMARK(BM_ReadTable);

void BM_MemcpySameBytes(benchmark::State& state) {
  const std::string bytes = TableBytes();
  // Allocated up front so the loop times only the copy, not the allocation.
  std::string copy(bytes.size(), '\0');
  for (auto _ : state) {
    std::memcpy(copy.data(), bytes.data(), bytes.size());
    benchmark::DoNotOptimize(copy.data());
    // Makes the copied bytes count as observed, so the copy is not dropped.
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_MemcpySameBytes);

}  // namespace
