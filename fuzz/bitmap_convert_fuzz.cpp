// The bitmap conversion on any bytes: whatever it accepts it writes as an 8-bit BMP of
// the same size that the reader takes back, with every pixel a usable colour number or
// one of the fixed mappings.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "media/bitmap_convert.h"
#include "media/bmp_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mn::media;
  cConvertPalettes palettes;
  for (int i = 0; i < 256; ++i) {
    palettes.m_aConversion[static_cast<std::size_t>(i)] = EntryOf(Rgb(i, (i * 7) & 0xFF, 255 - i));
    palettes.m_aEditor[static_cast<std::size_t>(i)] = EntryOf(Rgb(i / 2, i, i));
  }
  cConvertSettings settings;
  settings.m_nUseTransparent = 1;
  settings.m_nTransparent = 5;
  settings.m_nReplaceLine = 1;
  settings.m_nLineSource = 9;
  settings.m_nLineOutput = 12;
  const std::string_view in(reinterpret_cast<const char*>(data), size);
  std::string out;
  std::string reason;
  if (ConvertBitmapBytes(in, settings, palettes, out, reason) != eConvert::kOk) return 0;
  cBmpLayout before;
  cBmpLayout after;
  if (ReadBmpLayout(in, before) != eBmpFault::kNone || ReadBmpLayout(out, after) != eBmpFault::kNone) std::abort();
  if (after.m_nWidth != before.m_nWidth || after.m_nHeight != before.m_nHeight || after.m_nBits != 8 ||
      out.size() != after.m_nPixelsAt + after.m_nRowBytes * static_cast<std::size_t>(after.m_nHeight))
    std::abort();
  cBmpImage image;
  if (DecodeBmp(out, image) != eBmpRead::kOk) std::abort();
  for (std::uint8_t v : image.m_abPixels)
    if (v != 0 && v != 12 && (v < 16 || v > 207)) std::abort();
  return 0;
}
