// Building and binding forms: the character entry's whole table (the largest form) and
// the dialogs of the picture book, each opened and closed again, on Qt's offscreen
// platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "app/project.h"
#include "model/entries/ed_chara.h"
#include "model/entries/entry_field_rules.h"
#include "model/entries/entry_forms.h"
#include "stage/new_stage.h"
#include "stage/stage_options.h"
#include "ui/form_context.h"
#include "ui/form_dialog.h"

namespace {
using namespace mn;

struct cFormBench {
  app::cProject m_project;
  editor::cFormContext m_context{m_project};
};

cFormBench& Bench() {
  static cFormBench bench;
  return bench;
}

// Opens the dialog modeless (every control bound and shown) and closes it again.
void OpenAndClose(editor::cFormDialog& dialog, record::cFieldRecord& work) {
  dialog.Form().Bind(dialog, work);
  dialog.show();
  QApplication::processEvents();
  dialog.hide();
}

// Every page of the character's field tables, each built and bound as a form of its own.
void BM_BuildAndBindCharaPages(benchmark::State& state) {
  const model::cEntryFieldRules rules(model::kKindChara, model::eEntryRole::StagePalette, Bench().m_context.Names(), 2);
  for (auto _ : state) {
    model::cEdChara chara;
    for (const record::cFormPage& page : model::CharaPages()) {
      editor::cFormDialog dialog(nullptr, QString::fromUtf8(page.m_szTitle), page.m_fields, rules, &Bench().m_context);
      OpenAndClose(dialog, chara);
    }
  }
}
BENCHMARK(BM_BuildAndBindCharaPages)->Unit(benchmark::kMillisecond);

void BM_OpenStageOptions(benchmark::State& state) {
  for (auto _ : state) {
    stage::cStageOptions options;
    editor::cFormDialog dialog(nullptr, QStringLiteral("ステージオプション"), stage::StageOptionsForm());
    OpenAndClose(dialog, options);
  }
}
BENCHMARK(BM_OpenStageOptions)->Unit(benchmark::kMillisecond);

void BM_OpenNewStageForm(benchmark::State& state) {
  for (auto _ : state) {
    stage::cNewStageChoices choices;
    editor::cFormDialog dialog(nullptr, QStringLiteral("ステージの新規作成"), stage::NewStageForm());
    OpenAndClose(dialog, choices);
  }
}
BENCHMARK(BM_OpenNewStageForm)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
