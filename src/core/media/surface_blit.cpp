// Copies between surfaces. A transparent copy is two raster operations: the destination
// is ANDed with the source's mask (white where the picture is see-through, black where
// it is opaque) and then ORed with the picture, whose see-through pixels are black.
#include <algorithm>
#include <bit>
#include <cstring>

#include "media/surface.h"

namespace mn::media {
namespace {

// One pixel of source (image or mask bytes) in the format of destination.
void Convert(const cSurface& dest, const cSurface& source, const std::uint8_t* src,
             std::uint8_t out[4]) {
  if (dest.Bits() == 8) {
    if (source.Bits() == 8) {
      out[0] = *src;
    } else {
      out[0] = static_cast<std::uint8_t>(NearestIndex(dest.Table(), Rgb(src[2], src[1], src[0])));
    }
    return;
  }
  if (source.Bits() == 8) {
    const cPaletteEntry& e = source.Table()[*src];
    out[0] = e.m_nBlue;
    out[1] = e.m_nGreen;
    out[2] = e.m_nRed;
  } else {
    out[0] = src[0];
    out[1] = src[1];
    out[2] = src[2];
  }
  out[3] = 0;
}

// The views' common case: one row of an 8-bit sheet copied unscaled onto a 24 or 32 bit
// surface, its colours taken straight from the sheet's table (stored blue, green, red).
template <bool Masked>
void CopyIndexedRow(std::uint8_t* d, int bpp, const std::uint8_t* image, const std::uint8_t* mask,
                    const cPaletteTable& table, int count) {
  if (bpp == 4) {
    // Whole pixels at a time; the fourth byte of the destination is kept.
    static_assert(sizeof(cPaletteEntry) == 4 && std::endian::native == std::endian::little);
    const auto entry = [&table](std::uint8_t index) {
      std::uint32_t value;
      std::memcpy(&value, &table[index], 4);
      return value;
    };
    for (int i = 0; i < count; ++i, d += 4) {
      std::uint32_t pixel;
      std::memcpy(&pixel, d, 4);
      const std::uint32_t colour = entry(image[i]) & 0x00FFFFFFu;
      if constexpr (Masked) pixel = (pixel & (entry(mask[i]) | 0xFF000000u)) | colour;
      else pixel = (pixel & 0xFF000000u) | colour;
      std::memcpy(d, &pixel, 4);
    }
    return;
  }
  for (int i = 0; i < count; ++i, d += bpp) {
    const cPaletteEntry& p = table[image[i]];
    if constexpr (Masked) {
      const cPaletteEntry& m = table[mask[i]];
      d[0] = static_cast<std::uint8_t>((d[0] & m.m_nBlue) | p.m_nBlue);
      d[1] = static_cast<std::uint8_t>((d[1] & m.m_nGreen) | p.m_nGreen);
      d[2] = static_cast<std::uint8_t>((d[2] & m.m_nRed) | p.m_nRed);
    } else {
      d[0] = p.m_nBlue;
      d[1] = p.m_nGreen;
      d[2] = p.m_nRed;
    }
  }
}

}  // namespace

void cSurface::BlitTransparent(int x, int y, int w, int h, const cSurface& source, int sx,
                               int sy, bool opaque) {
  StretchTransparent(x, y, w, h, source, sx, sy, w, h, opaque);
}

void cSurface::StretchTransparent(int dx, int dy, int dw, int dh, const cSurface& source,
                                  int sx, int sy, int sw, int sh, bool opaque) {
  if (Empty() || source.Empty() || dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  const bool masked = source.HasMask() && !opaque;
  const int bpp = BytesPerPixel();
  const int channels = m_nBits == 8 ? 1 : 3;
  const int x0 = std::max(0, -dx), x1 = std::min(dw, m_nWidth - dx);
  const int y0 = std::max(0, -dy), y1 = std::min(dh, m_nHeight - dy);
  if (source.Bits() == 8 && m_nBits != 8 && sw == dw) {
    // Columns whose source lies beyond the sheet are left alone, as below.
    const int first = std::max(x0, -sx), last = std::min(x1, source.Width() - sx);
    if (first >= last) return;
    for (int j = y0; j < y1; ++j) {
      const int srcY = sy + (sh == dh ? j : static_cast<int>(std::int64_t{j} * sh / dh));
      if (srcY < 0 || srcY >= source.Height()) continue;
      std::uint8_t* d = Pixel(dx + first, dy + j);
      const std::uint8_t* image = source.Pixel(sx + first, srcY);
      if (masked) CopyIndexedRow<true>(d, bpp, image, source.MaskPixel(sx + first, srcY), source.Table(), last - first);
      else CopyIndexedRow<false>(d, bpp, image, nullptr, source.Table(), last - first);
    }
    return;
  }
  if (source.Bits() != 8 && m_nBits != 8 && sw == dw && sh == dh) {
    // True colour to true colour, unscaled (backgrounds, pictures): straight copies of
    // the three channels, without a conversion per pixel.
    const int first = std::max(x0, -sx), last = std::min(x1, source.Width() - sx);
    if (first >= last) return;
    const int sourceBpp = source.BytesPerPixel();
    for (int j = y0; j < y1; ++j) {
      const int srcY = sy + j;
      if (srcY < 0 || srcY >= source.Height()) continue;
      std::uint8_t* d = Pixel(dx + first, dy + j);
      const std::uint8_t* image = source.Pixel(sx + first, srcY);
      if (masked) {
        const std::uint8_t* mask = source.MaskPixel(sx + first, srcY);
        for (int i = first; i < last; ++i, d += bpp, image += sourceBpp, mask += sourceBpp)
          for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>((d[c] & mask[c]) | image[c]);
      } else {
        for (int i = first; i < last; ++i, d += bpp, image += sourceBpp)
          for (int c = 0; c < 3; ++c) d[c] = image[c];
      }
    }
    return;
  }
  // An 8-bit source is converted through one table instead of pixel by pixel.
  std::uint8_t table[256][4];
  const bool indexed = source.Bits() == 8;
  if (indexed)
    for (std::size_t i = 0; i < 256; ++i) {
      const cPaletteEntry& e = source.Table()[i];
      table[i][0] = m_nBits == 8 ? static_cast<std::uint8_t>(i) : e.m_nBlue;
      table[i][1] = e.m_nGreen;
      table[i][2] = e.m_nRed;
      table[i][3] = 0;
    }
  for (int j = y0; j < y1; ++j) {
    // Nearest neighbour: destination row j samples source row sy + j * sh / dh.
    const int srcY = sy + static_cast<int>(std::int64_t{j} * sh / dh);
    if (srcY < 0 || srcY >= source.Height()) continue;
    std::uint8_t* d = Pixel(dx + x0, dy + j);
    for (int i = x0; i < x1; ++i, d += bpp) {
      const int srcX = sx + static_cast<int>(std::int64_t{i} * sw / dw);
      if (srcX < 0 || srcX >= source.Width()) continue;
      std::uint8_t converted[4];
      std::uint8_t convertedMask[4];
      const std::uint8_t* image = converted;
      const std::uint8_t* mask = convertedMask;
      if (indexed) {
        image = table[*source.Pixel(srcX, srcY)];
        if (masked) mask = table[*source.MaskPixel(srcX, srcY)];
      } else {
        Convert(*this, source, source.Pixel(srcX, srcY), converted);
        if (masked) Convert(*this, source, source.MaskPixel(srcX, srcY), convertedMask);
      }
      if (masked) {
        for (int c = 0; c < channels; ++c) d[c] = static_cast<std::uint8_t>((d[c] & mask[c]) | image[c]);
      } else {
        for (int c = 0; c < channels; ++c) d[c] = image[c];
      }
    }
  }
}

}  // namespace mn::media
