/*
 * Decides where each of the 32 editor pictures comes from, loads them as one set, builds the
 * preview sheets of the palette windows, and loads a character-exclusive bitmap twice.
 * EditorImageSpec maps an index to a cSurfaceLoadSpec. Load runs it for every index into a fresh
 * cEditorImages and moves that into place only when all required pictures load, so a failure keeps
 * the old set. ComposePalettePreviews reads the loaded surfaces and replaces previews only when
 * every sheet was built.
 */
#include "media/editor_images.h"

#include <algorithm>

#include "base/error_log.h"

namespace mn::media {

cSurfaceLoadSpec EditorImageSpec(int index, const std::string& stageBack,
                                 const std::string& worldBack) {
  static const char* const kCharaSheets[] = {
      "bmp\\Character1.bmp", "bmp\\Character2.bmp", "bmp\\Character3.bmp",
      "bmp\\Character4.bmp", "bmp\\Character5.bmp", "bmp\\Character6.bmp",
      "bmp\\Character7.bmp", "bmp\\Character8.bmp"};
  cSurfaceLoadSpec spec;
  // Indices 2 to 17 are character sheets, two slots per file. For example, index 5 gives (5 - 2) /
  // 2 = 1, so it uses Character2.bmp, and because its offset 3 is odd it gets the 32-pixel mirror
  // width.
  if (index >= kImageCharaFirst && index < kImageItem) {
    spec.m_strPath = kCharaSheets[(index - kImageCharaFirst) / 2];
    spec.m_bTransparent = 1;
    // The odd entries are the copies for characters facing right.
    if ((index - kImageCharaFirst) % 2 == 1) spec.m_nMirrorWidth = 32;
    return spec;
  }
  switch (index) {
    case kImageStageBack: spec.m_strPath = stageBack; break;
    case kImageBlock: spec.m_strPath = "bmp\\Block.bmp"; break;
    case kImageItem: spec.m_strPath = "bmp\\Item.bmp"; spec.m_bTransparent = 1; break;
    case kImageItemMini: spec.m_strPath = "bmp\\Item_Mini.bmp"; spec.m_bTransparent = 1; break;
    case kImageShot: spec.m_strPath = "bmp\\Shot.bmp"; spec.m_bTransparent = 1; break;
    case kImageMark: spec.m_strPath = "bmp\\Mark.bmp"; spec.m_bTransparent = 1; break;
    case kImageWorldBack: spec.m_strPath = worldBack; break;
    case kImageWorldChip: spec.m_strPath = "bmp\\WorldMapChip.bmp"; spec.m_bTransparent = 1; break;
    case kImageWorldEvent: spec.m_strPath = "bmp\\WorldEvent.bmp"; spec.m_bTransparent = 1; break;
    case kImageSymbol: spec.m_strPath = "bmp\\Symbol.bmp"; spec.m_bTransparent = 1; break;
    case kImageAccessory: spec.m_strPath = "bmp\\Accessory.bmp"; spec.m_bTransparent = 1; break;
    // Every index not listed above falls through to here, which includes 27 to 31 and any index
    // outside 0 to 31. Each such index becomes a blank 8-bit 256 x 480 surface.
    default:
      // Work surfaces: blank, no file.
      spec.m_strPath = kBlankSurfacePath;
      spec.m_nBlankBits = 8;
      spec.m_bTransparent = 1;
      spec.m_nBlankWidth = 256;
      spec.m_nBlankHeight = 480;
      break;
  }
  return spec;
}

bool cEditorImages::Load(const std::string& stageBack, const std::string& worldBack,
                         std::string& message) {
  cEditorImages fresh;
  for (int i = 0; i < kEditorImageCount; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    const cSurfaceLoadSpec spec = EditorImageSpec(i, stageBack, worldBack);
    const bool background = i == kImageStageBack || i == kImageWorldBack;
    // When a background path is empty, both its surface and its path stay empty. When a background
    // fails to load, its path is still recorded, but the set does not fail.
    if (background && spec.m_strPath.empty()) continue;
    fresh.m_astrPaths[slot] = spec.m_strPath;
    std::string error;
    if (!fresh.m_aSurfaces[slot].LoadSurface(spec, error) && !background) {
      message = error;
      return false;
    }
  }
  *this = std::move(fresh);
  return true;
}

namespace {

// A copy of (sx, sy, w, h) of source, mask included, into dest at (dx, dy).
void CopyCells(cSurface& dest, int dx, int dy, int w, int h, const cSurface& source, int sx,
               int sy) {
  // BlitTransparent copies the image. The mask bytes are then copied pixel by pixel, and only when
  // both surfaces have masks and the same bit depth.
  dest.BlitTransparent(dx, dy, w, h, source, sx, sy, true);
  if (!dest.HasMask() || !source.HasMask() || dest.Bits() != source.Bits()) return;
  const int bpp = source.BytesPerPixel();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // A pixel that falls outside either surface is skipped, so cells that run past a sheet edge
      // are clipped.
      if (dx + x < 0 || dy + y < 0 || dx + x >= dest.Width() || dy + y >= dest.Height() ||
          sx + x < 0 || sy + y < 0 || sx + x >= source.Width() || sy + y >= source.Height())
        continue;
      std::copy_n(source.MaskPixel(sx + x, sy + y), bpp, dest.MaskPixel(dx + x, dy + y));
    }
}

// An empty sheet: see-through everywhere.
bool ClearSheet(cSurface& sheet, int width, int height, const cSurface& like) {
  // A source sheet that is empty (not loaded) makes the whole composition fail.
  if (like.Empty()) return false;
  if (!sheet.CreateSurface(width, height, like.Bits(), like.HasMask())) return false;
  std::fill(sheet.ImageBytes().begin(), sheet.ImageBytes().end(), std::uint8_t{0});
  return true;
}

}  // namespace

bool ComposePalettePreviews(const cEditorImages& images, cPalettePreviews& previews) {
  const auto& s = images.m_aSurfaces;
  cPalettePreviews out;
  const cSurface& block = s[kImageBlock];
  if (!ClearSheet(out.m_Block, block.Width(), block.Height(), block)) return false;
  CopyCells(out.m_Block, 0, 0, block.Width(), block.Height(), block, 0, 0);

  const cSurface& firstChara = s[kImageCharaFirst];
  // The sheet is 256 pixels wide: cell 0 of each unmirrored character sheet goes into its own
  // 32-pixel column. Sheet 3, for example, is image index 8 and is drawn at x = 96.
  if (!ClearSheet(out.m_Chara, 256, firstChara.Height(), firstChara)) return false;
  for (int sheet = 0; sheet < 8; ++sheet) {
    const cSurface& chara = s[static_cast<std::size_t>(kImageCharaFirst + 2 * sheet)];
    CopyCells(out.m_Chara, 32 * sheet, 0, 32, chara.Height(), chara, 0, 0);
  }

  const cSurface& item = s[kImageItem];
  if (!ClearSheet(out.m_Item, 256, item.Height(), item)) return false;
  // Each item column in the source is 64 pixels wide, and only its left 32 pixels are shown. Strip
  // 2, for example, copies source x = 128 to preview x = 64.
  for (int strip = 0; strip < 8; ++strip)
    CopyCells(out.m_Item, 32 * strip, 0, 32, item.Height(), item, 64 * strip, 0);

  const cSurface& shot = s[kImageShot];
  if (!ClearSheet(out.m_Shot, 256, 480, shot)) return false;
  // A 16 x 16 shot at (j*32, k*16) is centred in a 32 x 32 cell, with 15 cells per column and two
  // columns per j. For j = 1 and k = 20, the source is (32, 320) and the target is x = 32 + 64 + 8
  // = 104, y = 5*32 + 8 = 168.
  for (int j = 0; j < 4; ++j)
    for (int k = 0; k < 30; ++k)
      CopyCells(out.m_Shot, (k / 15) * 32 + j * 64 + 8, (k % 15) * 32 + 8, 16, 16, shot, j * 32,
                k * 16);

  const cSurface& chips = s[kImageWorldChip];
  if (!ClearSheet(out.m_WorldChip, chips.Width(), chips.Height(), chips)) return false;
  CopyCells(out.m_WorldChip, 0, 0, chips.Width(), chips.Height(), chips, 0, 0);

  // The caller's previews change only after every sheet has been composed.
  previews = std::move(out);
  return true;
}

bool LoadCharaExcBitmap(const std::string& path, bool giant, int giantScale, cSurface& plain,
                        cSurface& mirrored, std::string& message) {
  cSurfaceLoadSpec spec;
  spec.m_strPath = path;
  spec.m_bTransparent = 1;
  std::string error;
  cSurface first, second;
  // The first load is the sheet as it is.
  if (!first.LoadSurface(spec, error)) {
    message = base::Format("%s の読み込みに失敗！", path.c_str());
    return false;
  }
  // The second load reuses the same spec with a mirror width: 32 dots normally, or 32 x giantScale
  // for a giant (96 for scale 3). Neither output is touched unless both loads succeed.
  spec.m_nMirrorWidth = giant ? 32 * giantScale : 32;
  if (!second.LoadSurface(spec, error)) {
    message = base::Format("%s の読み込みに失敗！", path.c_str());
    return false;
  }
  plain = std::move(first);
  mirrored = std::move(second);
  return true;
}

}  // namespace mn::media
