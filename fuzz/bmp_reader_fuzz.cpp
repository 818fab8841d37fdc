// The BMP reader on any bytes: whatever it accepts has pixel storage of exactly the
// size its header gives and reads back the same after writing.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "media/bmp_reader.h"
#include "media/bmp_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mn::media;
  cBmpImage image;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (DecodeBmp(bytes, image) != eBmpRead::kOk) return 0;
  const std::size_t expected = static_cast<std::size_t>(image.m_nWidth) *
                               static_cast<std::size_t>(image.m_nHeight) *
                               static_cast<std::size_t>(image.m_nBits / 8);
  if (image.m_abPixels.size() != expected) std::abort();
  const std::string written = image.m_nBits == 8
                                  ? EncodeBmp8(image.m_nWidth, image.m_nHeight, image.m_abPixels, image.m_aTable)
                                  : EncodeBmp24(image.m_nWidth, image.m_nHeight, image.m_abPixels);
  cBmpImage again;
  if (DecodeBmp(written, again) != eBmpRead::kOk || again.m_abPixels != image.m_abPixels ||
      again.m_nBits != image.m_nBits)
    std::abort();
  return 0;
}
