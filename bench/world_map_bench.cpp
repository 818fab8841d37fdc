// The world map editor's costs: one repaint of a 1280 x 960 view (41 x 31 cells) of a
// 200 x 150 map with 500 events, cut from 8-bit sheets masked as the editor loads them
// and with the background picture on; one sample of a chip stroke with a 5 x 5 brush
// followed by the repaint and the screen copy; and one undo snapshot of that map.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_sheet.h"
#include "media/editor_images.h"
#include "worldmap/world_map_session.h"
#include "worldmap/world_map_view.h"

namespace {
using namespace mn;
using bench::MakeSheet;

constexpr int kViewWidth = 1280;
constexpr int kViewHeight = 960;
constexpr int kEvents = 500;

double Plenty() { return 1e12; }

struct cWorldScene {
  std::unique_ptr<media::cEditorImages> m_images = std::make_unique<media::cEditorImages>();
  worldmap::cWorldMap m_map;
  media::cSurface m_view;

  cWorldScene() {
    auto& s = m_images->m_aSurfaces;
    MakeSheet(s[media::kImageWorldBack], 1280, 960, false);
    MakeSheet(s[media::kImageWorldChip], 160, 320, true);
    MakeSheet(s[media::kImageWorldEvent], 64, 320, true);
    m_map.m_nUseBackImage = 1;
    m_map.SetSize(200, 150);
    for (int y = 0; y < m_map.m_nHeight; ++y)
      for (int x = 0; x < m_map.m_nWidth; ++x) m_map.SetCell(x, y, (x * 7 + y) % 10);
    for (int i = 0; i < kEvents; ++i) {
      worldmap::cWorldEvent event;
      event.m_aPages.At(0).m_nGraphic = i % 10;
      event.m_aPages.At(0).m_nWorldNumber = i % 3 == 0 ? 0 : 1 + i % 999;
      event.m_aPages.push_back(event.m_aPages.At(0));
      // Spread over the whole map, about a fifth of them in the view.
      m_map.PlaceEvent(event, (i * 37) % 200, (i * 11) % 150);
    }
    m_view.CreateSurface(kViewWidth, kViewHeight, 32, false);
  }
};

void BM_WorldMapView(benchmark::State& state) {
  cWorldScene scene;
  const worldmap::cWorldPictures pictures = worldmap::WorldPicturesOf(*scene.m_images);
  const worldmap::cCellRect cursor{10, 10, 5, 5};
  for (auto _ : state) {
    auto texts = worldmap::DrawWorldMapView(scene.m_view, scene.m_map, 0, 0, pictures, &cursor);
    benchmark::DoNotOptimize(texts.data());
    benchmark::DoNotOptimize(scene.m_view.ImageBytes().data());
  }
  state.counters["events"] = static_cast<double>(scene.m_map.m_aEvents.size());
}
BENCHMARK(BM_WorldMapView)->Unit(benchmark::kMillisecond);

// A press of a stroke (its undo snapshot, the 5 x 5 paint), the repaint and the copy
// for the screen, at a cell that moves so that every sample changes cells.
void BM_WorldMapChipStroke(benchmark::State& state) {
  cWorldScene scene;
  worldmap::cWorldMapSession session(scene.m_map, Plenty);
  session.PickChip(3);
  session.SetCursor(10, 10);
  session.RightPress();
  session.SetCursor(14, 14);
  session.RightRelease();  // a 5 x 5 brush
  const worldmap::cWorldPictures pictures = worldmap::WorldPicturesOf(*scene.m_images);
  int step = 0;
  for (auto _ : state) {
    session.SetCursor(step % 35, (step / 35) % 25);
    session.LeftSample(step % 20 == 0);
    const worldmap::cCellRect cursor = session.CursorFrame();
    auto texts = worldmap::DrawWorldMapView(scene.m_view, scene.m_map, 0, 0, pictures, &cursor);
    auto screen = media::ExportRgb32(scene.m_view);
    benchmark::DoNotOptimize(texts.data());
    benchmark::DoNotOptimize(screen.data());
    ++step;
  }
}
BENCHMARK(BM_WorldMapChipStroke)->Unit(benchmark::kMillisecond);

void BM_WorldMapUndoSnapshot(benchmark::State& state) {
  cWorldScene scene;
  worldmap::cWorldMapUndo undo(Plenty);
  int chip = 0;
  for (auto _ : state) {
    // Each snapshot follows a change, so no cells are shared with the one before.
    scene.m_map.SetCell(chip % 200, 0, chip % 10);
    undo.Push(scene.m_map);
    ++chip;
  }
  state.counters["cells"] = static_cast<double>(scene.m_map.m_anCells.size());
}
BENCHMARK(BM_WorldMapUndoSnapshot)->Unit(benchmark::kMicrosecond);

// The same with the machine's free memory read for every snapshot, as the editor does.
void BM_WorldMapUndoSnapshotWithMemoryCheck(benchmark::State& state) {
  cWorldScene scene;
  worldmap::cWorldMapUndo undo;
  int chip = 0;
  for (auto _ : state) {
    scene.m_map.SetCell(chip % 200, 0, chip % 10);
    undo.Push(scene.m_map);
    ++chip;
  }
}
BENCHMARK(BM_WorldMapUndoSnapshotWithMemoryCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
