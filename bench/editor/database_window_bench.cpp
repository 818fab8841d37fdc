// The database window on the sample project grown to 999 entries in every table:
// opening it, switching pages, applying (the ten files written), and the processor time
// of the idle loop while the animation preview is in front, against a page without it.
// Runs the editor on Qt's offscreen platform in a temporary project folder.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cstdlib>

#include "app/editor_app.h"
#include "database/database_window.h"
#include "database/table_page.h"
#include "support/factory_project.h"
#include "support/test_folder.h"
#include "text/cp932.h"
#include "ui/property_sheet.h"

namespace {

using namespace mn;
using Clock = std::chrono::steady_clock;

editor::cEditorApp* g_pEditor = nullptr;

class cQuietUi : public app::cStartupUi {
 public:
  bool AskYesNo(const std::string&, const std::string&) override { return true; }
  void ShowError(const std::string&) override {}
};

// Every table grown to its most rows ("none" row included where the table has one).
void GrowTables(model::cGameDatabase& db) {
  db.ForEachTable([](auto& table, const char* file, int, bool reserved) {
    const std::size_t rows = (std::string(file) == "SwordType.dat" ? 99u : 999u) + (reserved ? 1u : 0u);
    const auto last = table.back();
    while (table.size() < rows) table.push_back(last);
    for (std::size_t i = 1; i < table.size(); ++i) table[i].m_strName = "row" + std::to_string(i);
  });
}

// Runs body inside the window's event loop (after it showed), then cancels it.
void WithOpenWindow(editor::cDatabaseWindow& window, const std::function<void()>& body) {
  QTimer::singleShot(0, &window.Sheet(), [&] {
    body();
    window.Sheet().reject();
  });
  window.Run();
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_OpenWindow(benchmark::State& state) {
  app::cProject& project = g_pEditor->Project();
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    editor::cDatabaseWindow window(g_pEditor->StageWindow(), project);
    Clock::duration open{};
    WithOpenWindow(window, [&] { open = Clock::now() - start; });
    state.SetIterationTime(Seconds(open));
  }
}
BENCHMARK(BM_OpenWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SwitchPage(benchmark::State& state) {
  editor::cDatabaseWindow window(g_pEditor->StageWindow(), g_pEditor->Project());
  WithOpenWindow(window, [&] {
    int page = 0;
    for (auto _ : state) {
      const Clock::time_point start = Clock::now();
      page = (page + 1) % window.PageCount();
      window.Sheet().SetCurSel(page);
      QApplication::processEvents();
      state.SetIterationTime(Seconds(Clock::now() - start));
    }
  });
}
BENCHMARK(BM_SwitchPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_ApplyTenFiles(benchmark::State& state) {
  editor::cDatabaseWindow window(g_pEditor->StageWindow(), g_pEditor->Project());
  WithOpenWindow(window, [&] {
    int round = 0;
    for (auto _ : state) {
      ++round;
      window.Work().ForEachTable([round](auto& table, const char*, int, bool) {
        table.back().m_strName = "apply" + std::to_string(round);
      });
      const Clock::time_point start = Clock::now();
      if (!window.Commit()) state.SkipWithError("the apply failed");
      state.SetIterationTime(Seconds(Clock::now() - start));
    }
  });
}
BENCHMARK(BM_ApplyTenFiles)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Processor time of the whole editor over 10 s with the window open on a page: 1 (the
// animation preview ticking 60 times a second) or 2 (nothing of the window animates).
void BM_IdleWithPage(benchmark::State& state) {
  const int pageIndex = static_cast<int>(state.range(0));
  editor::cDatabaseWindow window(g_pEditor->StageWindow(), g_pEditor->Project());
  WithOpenWindow(window, [&] {
    window.Sheet().SetCurSel(pageIndex);
    editor::cTablePage& page = window.Page(pageIndex);
    page.ListWidget()->setCurrentRow(0);
    for (auto _ : state) {
      const double cpu = CpuSeconds();
      const Clock::time_point start = Clock::now();
      QEventLoop loop;
      QTimer::singleShot(10000, &loop, &QEventLoop::quit);
      loop.exec();
      const double wall = Seconds(Clock::now() - start);
      state.counters["cpu_percent"] = 100.0 * (CpuSeconds() - cpu) / wall;
      state.counters["frames"] = static_cast<double>(g_pEditor->IdleLoop().FrameNumber());
      state.SetIterationTime(wall);
    }
  });
}
BENCHMARK(BM_IdleWithPage)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  application.setQuitOnLastWindowClosed(false);
  mn::test::cTestFolder folder;
  if (!mn::test::MakeFactoryProject(true)) return 1;
  editor::cEditorApp editor;
  cQuietUi ui;
  if (!editor.Initialize(ui)) return 1;
  GrowTables(editor.Project().m_database);
  g_pEditor = &editor;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  editor.Shutdown();
  return 0;
}
