// Loading pictures into surfaces: blank surfaces, 8- and 24-bit BMP files, the mirrored
// copies of sprite sheets and the masks of transparent pictures.
#include <algorithm>
#include <cstring>

#include "base/error_log.h"
#include "media/bmp_reader.h"
#include "media/editor_colours.h"
#include "media/surface.h"
#include "record/atomic_file.h"
#include "text/stored_path.h"

namespace mn::media {
namespace {

// Gives the message for every failure except an unsupported depth: a read error, corrupt data, or
// a surface that cannot be created.
std::string CannotRead(const std::string& path) {
  return base::Format("%s が読み込めません！", path.c_str());
}

}  // namespace

// The old picture is released before the first early return, so a failed load leaves the surface
// released.
bool cSurface::LoadSurface(const cSurfaceLoadSpec& spec, std::string& message) {
  ReleaseSurface();
  if (spec.m_strPath == kBlankSurfacePath) {
    if (!CreateSurface(spec.m_nBlankWidth, spec.m_nBlankHeight, spec.m_nBlankBits,
                       spec.m_bTransparent != 0)) {
      message = CannotRead(spec.m_strPath);
      return false;
    }
    return true;
  }
  std::string bytes;
  std::string error;
  if (!record::ReadWholeFile(text::NativePath(spec.m_strPath), bytes, error)) {
    message = CannotRead(spec.m_strPath);
    return false;
  }
  cBmpImage image;
  switch (DecodeBmp(bytes, image)) {
    case eBmpRead::kOk:
      break;
    case eBmpRead::kUnsupportedDepth:
      message = base::Format(
          "%s の読み込みに失敗しました！\n256色と24bit色以外の形式には対応していません。",
          spec.m_strPath.c_str());
      return false;
    case eBmpRead::kCorrupt:
      message = CannotRead(spec.m_strPath);
      return false;
  }
  // The file's own colour table is ignored: indices are shown with the editor palette.
  if (!CreateSurface(image.m_nWidth, image.m_nHeight, image.m_nBits, spec.m_bTransparent != 0)) {
    message = CannotRead(spec.m_strPath);
    return false;
  }
  m_abImage = std::move(image.m_abPixels);
  // Mirroring comes before the mask so that the mask lines up with the turned cells. The mask is
  // built before the see-through pixels are blacked out below, because BuildMask finds them by the
  // transparent colour.
  Mirror(spec.m_nMirrorWidth, spec.m_nMirrorHeight);
  if (spec.m_bTransparent) BuildMask();
  if (m_nBits == 24) {
    // See-through pixels become black so that the OR of a transparent copy leaves the
    // background as the AND with the mask left it.
    const cColour t = EditorColours().m_TransparentColour;
    // Steps three bytes at a time, the size of a 24-bit pixel.
    for (std::size_t i = 0; i + 2 < m_abImage.size(); i += 3) {
      if (m_abImage[i] == t.m_nBlue && m_abImage[i + 1] == t.m_nGreen &&
          m_abImage[i + 2] == t.m_nRed)
        m_abImage[i] = m_abImage[i + 1] = m_abImage[i + 2] = 0;
    }
  }
  return true;
}

void cSurface::Mirror(int cw, int ch) {
  const int bpp = BytesPerPixel();
  auto swapPixels = [&](int x1, int y1, int x2, int y2) {
    std::swap_ranges(Pixel(x1, y1), Pixel(x1, y1) + bpp, Pixel(x2, y2));
  };
  if (cw > 0 && ch > 0) {
    // Every cell turned by 180 degrees in place.
    for (int cy = 0; cy + ch <= m_nHeight; cy += ch)
      for (int cx = 0; cx + cw <= m_nWidth; cx += cw)
        for (int i = 0; i < cw * ch / 2; ++i) {
          // Pixel i of a cell pairs with pixel cw*ch-1-i. In a 3x3 cell, i runs from 0 to 3 and
          // the centre pixel stays put. Cells cut off at the right or bottom edge are left as they
          // are.
          const int x = i % cw, y = i / cw;
          swapPixels(cx + x, cy + y, cx + cw - 1 - x, cy + ch - 1 - y);
        }
  } else if (cw > 0) {
    // With a cell width only, each full column strip is mirrored left to right.
    for (int cx = 0; cx + cw <= m_nWidth; cx += cw)
      for (int y = 0; y < m_nHeight; ++y)
        for (int x = 0; x < cw / 2; ++x) swapPixels(cx + x, y, cx + cw - 1 - x, y);
  } else if (ch > 0) {
    // With a cell height only, each full row strip is flipped top to bottom.
    for (int cy = 0; cy + ch <= m_nHeight; cy += ch)
      for (int y = 0; y < ch / 2; ++y)
        for (int x = 0; x < m_nWidth; ++x) swapPixels(x, cy + y, x, cy + ch - 1 - y);
  }
}

void cSurface::BuildMask() {
  const cEditorColours& colours = EditorColours();
  m_abMask.assign(m_abImage.size(), 0);
  if (m_nBits == 8) {
    // In the 8-bit mask, a pixel with the transparent index gets 255 and any other pixel gets the
    // mask index. A masked copy later ANDs through the palette entries of these indices.
    const auto transparent = static_cast<std::uint8_t>(colours.m_nTransparentIndex);
    const auto opaque = static_cast<std::uint8_t>(colours.m_nMaskIndex);
    for (std::size_t i = 0; i < m_abImage.size(); ++i)
      m_abMask[i] = m_abImage[i] == transparent ? 255 : opaque;
    return;
  }
  const cColour t = colours.m_TransparentColour;
  const std::size_t bpp = static_cast<std::size_t>(BytesPerPixel());
  for (std::size_t i = 0; i + bpp <= m_abImage.size(); i += bpp) {
    const bool see = m_abImage[i] == t.m_nBlue && m_abImage[i + 1] == t.m_nGreen &&
                     m_abImage[i + 2] == t.m_nRed;
    // Sets three channels to 0xFF for a see-through pixel and to 0 otherwise. The fourth byte of a
    // 32-bit pixel stays 0 from the assign above.
    std::memset(&m_abMask[i], see ? 0xFF : 0, 3);
  }
}

}  // namespace mn::media
