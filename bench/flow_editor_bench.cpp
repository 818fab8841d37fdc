// Opening the flow editors as a user does, on Qt's offscreen platform: every
// command type's editor (shown, then closed), and the flow editor on a
// character with 100 flows of 50 commands each.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>
#include <cstdlib>

#include "app/project.h"
#include "flow/command_catalogue.h"
#include "flow/command_dialog.h"
#include "flow/command_types.h"
#include "flow/flow_edit_context.h"
#include "flow/flow_editor_page.h"
#include "model/variables/var_name.h"

namespace {

using namespace mn;

// One project is shared by every benchmark. It is built on the first call, which comes after main
// has made the QApplication.
app::cProject& Project() {
  static app::cProject project;
  return project;
}

// Closes the modal dialog as soon as it has shown.
void CloseWhenShown() {
  // The zero-delay timer only fires once the modal dialog's own event loop runs, so it must be
  // armed before the blocking call. It then rejects whichever dialog is active and modal.
  QTimer::singleShot(0, [] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
  });
}

void BM_OpenCommandEditor(benchmark::State& state) {
  const int type = static_cast<int>(state.range(0));
  // The context is built once, outside the timed loop, so each iteration times only the dialog.
  editor::cFlowEditContext context(Project(), flow::CharaFlowScope(false));
  for (auto _ : state) {
    flow::cFlowCommand command = flow::NewCommand(flow::kFlowSet, type);
    CloseWhenShown();
    benchmark::DoNotOptimize(editor::EditCommand(nullptr, context, command));
  }
  // The label names the command type, so that each of DenseRange's runs can be told apart.
  state.SetLabel(flow::CommandName(flow::kFlowSet, type));
}
// One benchmark per command type, from 1 to kFlowCommandCount inclusive.
BENCHMARK(BM_OpenCommandEditor)->DenseRange(1, flow::kFlowCommandCount)->Unit(benchmark::kMillisecond);

// Each flow gets one status condition and commands cycling over every type; the arguments {100,
// 50} give 5000 commands in all.
flow::cFlowList LongFlows(int flows, int commands) {
  flow::cFlowList list(static_cast<std::size_t>(flows));
  for (flow::cFlow& flow : list) {
    flow.m_listConditions.push_back(flow::cCondition::New(flow::kCondStatus));
    for (int i = 0; i < commands; ++i)
      flow.m_listCommands.push_back(flow::NewCommand(flow::kFlowSet, 1 + i % flow::kFlowCommandCount));
  }
  return list;
}

void BM_OpenFlowEditor(benchmark::State& state) {
  const flow::cFlowList flows = LongFlows(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  editor::cFlowEditContext context(Project(), flow::CharaFlowScope(false));
  for (auto _ : state) {
    // The dialog is handed a non-const list, so each opening gets a fresh copy of the same 100 x
    // 50 flows. The copy is made inside the timed loop.
    flow::cFlowList owner = flows;
    CloseWhenShown();
    benchmark::DoNotOptimize(editor::EditFlowsDialog(nullptr, context, owner, -1));
  }
}
BENCHMARK(BM_OpenFlowEditor)->Args({100, 50})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  // The resize to 256 entries is done before any benchmark opens an editor.
  model::GValInfo().resize(256);
  ::benchmark::Initialize(&argc, argv);
  ::benchmark::RunSpecifiedBenchmarks();
  ::benchmark::Shutdown();
  return 0;
}
