// The entry editor's costs a user feels: opening "キャラデータ" on a character with 100
// flows, and one click of a "継承→" box (the rules run, inheritance is applied again,
// every page shows the entry again and the page is redrawn). Qt runs offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QTimer>

#include "app/project.h"
#include "entries/entry_editor.h"
#include "flow/command_catalogue.h"
#include "flow/command_types.h"
#include "ui/property_sheet.h"

namespace {

using namespace mn;

// The project in memory: the factory tables' defaults, a common character with 100
// flows of ten commands, and a stage character that names it.
app::cProject& Project() {
  static app::cProject project = [] {
    app::cProject p;
    p.m_commonPalette.EnsureTwoEntries(p.m_options);
    p.m_stage.SetSize(20, 15, 0, 0);
    model::cEdChara& chara = p.m_commonPalette.m_listCharas[1];
    chara.m_nGraphicNo = 1;
    for (int f = 0; f < 100; ++f) {
      flow::cFlow flow;
      for (int c = 0; c < 10; ++c) flow.m_listCommands.push_back(flow::NewCommand(flow::kFlowSet, 1 + (f + c) % 20));
      chara.m_listFlows.push_back(flow);
    }
    p.m_stage.m_palette.m_listCharas.resize(2);
    model::cEdChara& child = p.m_stage.m_palette.m_listCharas[1];
    child.m_nGraphicNo = 1;
    child.m_nInheritPalette = model::kPaletteCommon;
    child.m_nInheritData = 1;
    return p;
  }();
  return project;
}

std::unique_ptr<editor::cEntryEditor> Editor(model::eEntryRole role) {
  editor::cEntrySubject subject;
  subject.m_eRole = role;
  subject.m_nKind = model::kKindChara;
  subject.m_nIndex = 1;
  return editor::MakeEntryEditor(nullptr, Project(), subject);
}

void BM_OpenCharaEditor(benchmark::State& state) {
  for (auto _ : state) {
    auto editor = Editor(model::eEntryRole::CommonPalette);
    QTimer::singleShot(0, [&editor] { editor->Sheet().Sheet().reject(); });
    editor->Run();
  }
}
BENCHMARK(BM_OpenCharaEditor)->Unit(benchmark::kMillisecond);

void BM_ClickInheritBox(benchmark::State& state) {
  auto editor = Editor(model::eEntryRole::StagePalette);
  QTimer::singleShot(0, [&] {
    editor::cFieldForm* form = editor->FormWith("m_bbInherit[23]");
    auto* box = qobject_cast<QCheckBox*>(form->Widgets(form->IndexOf("m_bbInherit[23]")).m_pMain);
    editor->Sheet().Sheet().SetCurSel(2);
    for (auto _ : state) {
      box->click();
      editor->Sheet().Sheet().repaint();
    }
    editor->Sheet().Sheet().reject();
  });
  editor->Run();
}
BENCHMARK(BM_ClickInheritBox)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
