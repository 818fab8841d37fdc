// Converting a 1024 x 1024 8-bit picture with the bitmap conversion tool's function:
// one nearest-colour table of 256 entries per file, then one look-up per pixel.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "media/bitmap_convert.h"
#include "media/bmp_writer.h"

namespace {

void ConvertMegapixelBitmap(benchmark::State& state) {
  using namespace mn::media;
  cPaletteTable source{};
  cConvertPalettes palettes;
  for (int i = 0; i < 256; ++i) {
    source[static_cast<std::size_t>(i)] = EntryOf(Rgb(i, 255 - i, (i * 3) & 0xFF));
    palettes.m_aConversion[static_cast<std::size_t>(i)] = EntryOf(Rgb((i * 5) & 0xFF, i, 128));
    palettes.m_aEditor[static_cast<std::size_t>(i)] = EntryOf(Rgb(i, i, i));
  }
  // One byte per pixel, 1024 rows of 1024, encoded once as a BMP so that every iteration converts
  // the same file bytes, header reading included.
  std::vector<std::uint8_t> pixels(1024 * 1024);
  // Each row's pattern is shifted by one index, so all 256 palette entries occur; pixel 1025 (row
  // 1, column 1) gets (31775 + 1) & 0xFF = 32.
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>((i * 31 + i / 1024) & 0xFF);
  const std::string file = EncodeBmp8(1024, 1024, pixels, source);
  cConvertSettings settings;
  settings.m_nReplaceLine = 1;
  for (auto _ : state) {
    std::string out;
    std::string reason;
    // A refusal stops the run with an error instead of timing a conversion that produced nothing.
    if (ConvertBitmapBytes(file, settings, palettes, out, reason) != eConvert::kOk) state.SkipWithError("refused");
    benchmark::DoNotOptimize(out.data());
  }
  // One item per pixel, so the reported rate is pixels converted per second.
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 1024 * 1024);
}
BENCHMARK(ConvertMegapixelBitmap)->Unit(benchmark::kMillisecond);

}  // namespace
