// Opening "システムの設定" on Qt's offscreen platform: building the six pages, binding
// every control to the copy of the system data and showing the sheet, until its event
// loop runs (then it is cancelled); and the same for "プロジェクトオプション".
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "app/project.h"
#include "settings/project_option_sheet.h"
#include "settings/system_sheet.h"

namespace {
using namespace mn;

// Cancels the sheet as soon as its event loop runs: what comes before is the opening.
void OpenAndCancel(const std::function<void()>& open) {
  QTimer::singleShot(0, [] {
    if (QWidget* sheet = QApplication::activeModalWidget()) sheet->close();
  });
  open();
}

void BM_OpenSystemSettings(benchmark::State& state) {
  app::cProject project;
  project.m_system.ApplyDefaults();
  for (auto _ : state) OpenAndCancel([&] { editor::RunSystemSettings(nullptr, project); });
}
BENCHMARK(BM_OpenSystemSettings)->Unit(benchmark::kMillisecond);

void BM_OpenProjectOptions(benchmark::State& state) {
  app::cProject project;
  for (auto _ : state) OpenAndCancel([&] { editor::RunProjectOptions(nullptr, project); });
}
BENCHMARK(BM_OpenProjectOptions)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
