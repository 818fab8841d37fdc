// Test play on the sample project: from F5 (a changed stage, so the save is included)
// to the first frame the game program shows, by the program's own report, and the
// editor's processor time while the play runs. The game program is the sample
// project's Game.exe, headless here (no display), playing two seconds.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <nlohmann/json.hpp>

#include "app/editor_app.h"
#include "stage/test_play_commands.h"
#include "support/factory_project.h"
#include "support/test_folder.h"

namespace {
using namespace mn;

// Answers every yes/no question with yes and drops every error, so the editor's start never waits
// on a dialog.
class cQuietUi : public app::cStartupUi {
 public:
  bool AskYesNo(const std::string&, const std::string&) override { return true; }
  void ShowError(const std::string&) override {}
};

// User plus system processor time of this process, the seconds and microseconds summed apart and
// then joined: 1 s and 500000 us of user time with 0 s and 250000 us of system time give 1.75.
double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Wall-clock milliseconds since the epoch, so the press can be subtracted from the first-frame
// time the game program writes into its report.
long long EpochMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void BM_F5ToFirstFrame(benchmark::State& state) {
  test::cTestFolder folder;
  if (!test::MakeFactoryProject(true, ".\\data\\stg4\\Stage1.stg4_513")) {
    state.SkipWithError("no sample project");
    return;
  }
  // Set before the editor starts; the report file named here is the one read back after each play.
  qputenv("MILNESTA_PLAY_SECONDS", "2");
  qputenv("MILNESTA_PLAY_REPORT", "report.json");
  cQuietUi ui;
  editor::cEditorApp editorApp;
  if (!editorApp.Initialize(ui)) {
    state.SkipWithError("the editor did not start");
    return;
  }
  editor::cTestPlayCommands& play = *editorApp.StageWindow()->TestPlay();
  double editorSeconds = 0;
  for (auto _ : state) {
    editorApp.Project().m_document.MarkStageModified();
    const long long pressed = EpochMs();
    if (play.StartTestPlay(false) != app::eTestPlayStart::Started) {
      state.SkipWithError("the play did not start");
      break;
    }
    const double before = ProcessorSeconds();
    // Runs until the play ends or 20 seconds pass, so the processor time measured covers the
    // editor's whole event handling during the play.
    QEventLoop loop;
    QObject::connect(&play, &editor::cTestPlayCommands::Ended, &loop, &QEventLoop::quit);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    editorSeconds += ProcessorSeconds() - before;
    // With no callback and exceptions off, bad or empty text gives a discarded value, which the
    // is_object check turns into a skip.
    const auto report = nlohmann::json::parse(test::ReadFile("report.json"), nullptr, false);
    if (!report.is_object() || !report.contains("first_frame_epoch_ms")) {
      state.SkipWithError("no report");
      break;
    }
    // Manual time in seconds: a first frame at 1234 ms after the press gives 1.234.
    state.SetIterationTime(static_cast<double>(report["first_frame_epoch_ms"].get<long long>() - pressed) / 1000.0);
  }
  // An average per play; the max with 1 keeps the division defined when no iteration counted.
  state.counters["editor_cpu_ms_per_play"] =
      benchmark::Counter(editorSeconds * 1000.0 / static_cast<double>(std::max<benchmark::IterationCount>(
                                                   state.iterations(), 1)));
  editorApp.Shutdown();
}
BENCHMARK(BM_F5ToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  // Set before QApplication is built, so the editor's windows need no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
