// The player's frame on the benchmarks' 512 x 512 stage: one fixed step of the play
// (the hero running and jumping through a cleared band over a floor, meeting blocks,
// items and the camera) and the composition of the 640 x 480 game screen from sheets
// of the editor images' sizes. Processor time per frame; the budget is 4 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "big_stage.h"
#include "media/editor_images.h"
#include "play/stage_play.h"

namespace {
using namespace mn;

struct cPlayScene {
  std::unique_ptr<media::cEditorImages> m_images = std::make_unique<media::cEditorImages>();
  record::cCheckedVector<model::cAnimeSet> m_animeSets;
  record::cCheckedVector<model::cCharaExcBmp> m_excTable;
  std::vector<media::cExcBitmapPair> m_excBitmaps;
  stage::cStage m_stage = bench::BigStage();

  cPlayScene() {
    auto& s = m_images->m_aSurfaces;
    s[media::kImageBlock].CreateSurface(256, 480, 8, false);
    for (int i = 0; i < 16; ++i) s[static_cast<std::size_t>(media::kImageCharaFirst + i)].CreateSurface(1280, 480, 8, true);
    s[media::kImageItem].CreateSurface(256, 480, 8, true);
    m_animeSets.resize(1);
    // A band of eight rows the hero runs through, over the filled stage below.
    for (int y = 200; y < 208; ++y)
      for (int x = 0; x < m_stage.m_nWidth; ++x) m_stage.m_layerBlocks.Set(m_stage.CellIndex(x, y), nullptr);
    model::cEdChara hero;
    hero.m_nGraphicNo = 1;
    hero.m_nControl = 0;
    m_stage.m_layerCharas.SetCopy(m_stage.CellIndex(10, 206), hero);
  }
  stage::cGraphicSources Sources() const { return {m_images.get(), &m_animeSets, &m_excTable, &m_excBitmaps}; }
};

void PlayFrame(benchmark::State& state) {
  cPlayScene scene;
  play::cStagePlay play;
  if (!play.Begin(scene.m_stage)) {
    state.SkipWithError("no hero");
    return;
  }
  const stage::cGraphicSources sources = scene.Sources();
  media::cSurface view;
  view.CreateSurface(play::kScreenWidth, play::kScreenHeight, 32, false);
  play::cPlayInput input;
  input.Set(play::kKeyRight, true);
  long long frame = 0;
  for (auto _ : state) {
    // Jump every second; the run turns at the stage's walls.
    input.Set(play::kKeyJump, frame % 60 < 20);
    if (play.HeroX() <= 0 || play.HeroX() >= (scene.m_stage.m_nWidth - 2) * 32) {
      const bool right = input.Held(play::kKeyRight);
      input.Set(play::kKeyRight, !right);
      input.Set(play::kKeyLeft, right);
    }
    play.Step(input);
    play.Draw(view, sources);
    benchmark::DoNotOptimize(view.Pixel(0, 0));
    ++frame;
  }
}
BENCHMARK(PlayFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
