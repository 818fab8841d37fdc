// The cost of composing a stage view: a 640 x 480 view filled with transparent 32 x 32
// copies from an 8-bit sprite sheet (blocks, characters and items of 20 x 15 cells).
#include <benchmark/benchmark.h>

#include "media/surface.h"

namespace {

mn::media::cSurface Sheet() {
  mn::media::cSurface sheet;
  sheet.CreateSurface(640, 480, 8, true);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      const bool see = (x + y) % 5 == 0;
      *sheet.Pixel(x, y) = see ? 0 : static_cast<std::uint8_t>(16 + (x * 7 + y) % 192);
      *sheet.MaskPixel(x, y) = see ? 255 : 0;
    }
  return sheet;
}

void ComposeView(benchmark::State& state) {
  const int bits = static_cast<int>(state.range(0));
  const mn::media::cSurface sheet = Sheet();
  mn::media::cSurface view;
  view.CreateSurface(640, 480, bits, false);
  for (auto _ : state) {
    view.FillColour(mn::media::kBlack);
    for (int layer = 0; layer < 3; ++layer)
      for (int row = 0; row < 15; ++row)
        for (int column = 0; column < 20; ++column)
          view.BlitTransparent(32 * column, 32 * row, 32, 32, sheet, 32 * ((column + layer) % 20), 32 * row);
    view.DrawGrid(0, 0, 640, 480, 32, 32, mn::media::kWhite);
    benchmark::DoNotOptimize(view.ImageBytes().data());
  }
  state.SetItemsProcessed(state.iterations() * 900);
}
BENCHMARK(ComposeView)->Arg(8)->Arg(24)->Arg(32)->Unit(benchmark::kMillisecond);

}  // namespace

