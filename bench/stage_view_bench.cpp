// The cost of one repaint of the stage view: a 1280 x 960 view (40 x 30 cells and the
// partial row and column) of a stage whose every cell holds a block, a character and
// an item, cut from 8-bit sheets of the editor images' sizes, the sprite sheets masked
// as the editor loads them. The tool frame is the pen's, or a rectangle being dragged
// over the whole view with its brush preview.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/project.h"
#include "bench_sheet.h"
#include "stage/region.h"
#include "stage/stage_view.h"

namespace {
using namespace mn;
using bench::MakeSheet;

constexpr int kViewWidth = 1280;
constexpr int kViewHeight = 960;

struct cViewScene {
  std::unique_ptr<media::cEditorImages> m_images = std::make_unique<media::cEditorImages>();
  record::cCheckedVector<model::cAnimeSet> m_animeSets;
  record::cCheckedVector<model::cCharaExcBmp> m_excTable;
  std::vector<media::cExcBitmapPair> m_excBitmaps;
  stage::cStage m_stage;
  stage::cBrush m_brush;
  media::cSurface m_view;

  cViewScene() {
    auto& s = m_images->m_aSurfaces;
    MakeSheet(s[media::kImageBlock], 256, 480, false);
    for (int i = 0; i < 16; ++i) MakeSheet(s[static_cast<std::size_t>(media::kImageCharaFirst + i)], 1280, 480, true);
    MakeSheet(s[media::kImageItem], 256, 480, true);
    MakeSheet(s[media::kImageItemMini], 128, 240, true);
    MakeSheet(s[media::kImageMark], 256, 480, true);
    m_animeSets.resize(1);
    m_stage.SetSize(64, 48, 0, 0);
    for (int y = 0; y < m_stage.m_nHeight; ++y)
      for (int x = 0; x < m_stage.m_nWidth; ++x) {
        const int index = m_stage.CellIndex(x, y);
        model::cEdBlock block;
        block.m_nGraphicNo = static_cast<std::int16_t>(1 + (x + y) % 100);
        m_stage.m_layerBlocks.SetCopy(index, block);
        model::cEdChara chara;
        chara.m_nGraphicKind = model::kGraphicChara;
        chara.m_nGraphicNo = static_cast<std::int16_t>(1 + (x * 7 + y) % 110);
        chara.m_bFacingRight = static_cast<std::int8_t>(x % 2);
        m_stage.m_layerCharas.SetCopy(index, chara);
        model::cEdItem item;
        item.m_nGraphicKind = model::kGraphicItem;
        item.m_nGraphicNo = static_cast<std::int16_t>(1 + (x + 3 * y) % 50);
        m_stage.m_layerItems.SetCopy(index, item);
      }
    stage::CopyRegionToBrush(m_stage, stage::cRegion{0, 0, 2, 2}, m_brush, {stage::kPaletteTypeBlock, true});
    m_view.CreateSurface(kViewWidth, kViewHeight, 32, false);
  }
  stage::cGraphicSources Sources() const { return {m_images.get(), &m_animeSets, &m_excTable, &m_excBitmaps}; }
};

void ComposeView(benchmark::State& state, bool rectanglePreview) {
  cViewScene scene;
  const stage::cGraphicSources sources = scene.Sources();
  stage::cViewToolState tool;
  tool.m_pBrush = &scene.m_brush;
  tool.m_edit = {stage::kPaletteTypeBlock, true};
  tool.m_nMouseX = 40, tool.m_nMouseY = 30;
  if (rectanglePreview) {
    tool.m_nTool = stage::kToolRectangle;
    tool.m_bDragging = true;
  }
  for (auto _ : state) {
    stage::DrawStageView(scene.m_view, &scene.m_stage, 0, 0, sources, &tool);
    benchmark::DoNotOptimize(scene.m_view.ImageBytes().data());
  }
}

void BM_StageViewFull(benchmark::State& state) { ComposeView(state, false); }
BENCHMARK(BM_StageViewFull)->Unit(benchmark::kMillisecond);

void BM_StageViewRectanglePreview(benchmark::State& state) { ComposeView(state, true); }
BENCHMARK(BM_StageViewRectanglePreview)->Unit(benchmark::kMillisecond);

}  // namespace
