/*
 * Cuts an entry's picture out of the editor images and draws it into a 32 x 32 cell or its
 * top-right 16 x 16 quarter, with the mark image on top when asked. DrawEntryGraphic dispatches on
 * the graphic kind. Blocks, items and shots are cut straight from fixed sheets. Characters choose
 * a sheet pair by number and shift the column through their animation set. Exclusive graphics come
 * from per-row bitmap pairs scaled by a giant factor. A missing image or source draws nothing.
 */
#include "stage/entry_graphic.h"

#include <algorithm>

#include "media/editor_images.h"

namespace mn::stage {
namespace {

// Character rows per sheet pair; for example, number 16 falls on the second pair, row 1.
constexpr int kCharaSheetRows = 15;

// Null for an absent image set or an empty surface, so callers just skip drawing.
const media::cSurface* Image(const cGraphicSources& sources, int index) {
  if (sources.m_pImages == nullptr) return nullptr;
  const media::cSurface& surface = sources.m_pImages->m_aSurfaces[static_cast<std::size_t>(index)];
  return surface.Empty() ? nullptr : &surface;
}

// A 32 x 32 cell copied to (x, y), or stretched into the top-right quarter when small.
void PutCell(media::cSurface& target, int x, int y, const media::cSurface& source, int sx, int sy,
             int side, int small) {
  // Small mode always stretches side x side down to 16 x 16; full size copies directly only when
  // the source cell is already 32 pixels.
  if (small != 0)
    target.StretchTransparent(x + 16, y, 16, 16, source, sx, sy, side, side);
  else if (side == 32)
    target.BlitTransparent(x, y, 32, 32, source, sx, sy);
  else
    target.StretchTransparent(x, y, 32, 32, source, sx, sy, side, side);
}

// The block, invincible and flying offsets of the character's animation set, in that order.
int CharaCell(int cell, const model::cEdChara& chara, const cGraphicSources& sources) {
  // Without a valid animation set the column stays as given; otherwise the offsets add up, so a
  // flying invincible character shifts by both.
  if (sources.m_pAnimeSets == nullptr) return cell;
  const auto& sets = *sources.m_pAnimeSets;
  if (chara.m_nAnimeSet < 0 || static_cast<std::size_t>(chara.m_nAnimeSet) >= sets.size()) return cell;
  const model::cAnimeSet& set = sets[static_cast<std::size_t>(chara.m_nAnimeSet)];
  if (chara.m_bActsAsBlock != 0) cell += set.m_nBlockOffset;
  if (chara.m_nInvincible != 0) cell += set.m_nInvincibleOffset;
  if (chara.m_nFlying != 0) cell += set.m_nFlyOffset;
  return cell;
}

void DrawChara(media::cSurface& target, int x, int y, int n, int cell, const model::cEdChara* chara,
               int small, const cGraphicSources& sources) {
  // Each sheet index is followed by its mirrored image, hence the factor 2; the return stops when
  // that mirrored index would reach the item image.
  const int sheet = media::kImageCharaFirst + 2 * (n / kCharaSheetRows);
  if (sheet + 1 >= media::kImageItem) return;
  int mirrored = 0;
  if (chara != nullptr) {
    cell = CharaCell(cell, *chara, sources);
    // Only a facing value of exactly 1 selects the mirrored sheet.
    mirrored = chara->m_bFacingRight == 1 ? 1 : 0;
  } else if (cell >= 20) {
    // A preview beyond the left-facing cells shows the right-facing copy.
    mirrored = 1;
    cell -= 20;
  }
  const media::cSurface* source = Image(sources, sheet + mirrored);
  if (source == nullptr) return;
  // The column comes from the cell and the row from the number; for example, n 16 and cell 3 cut
  // at (96, 32).
  PutCell(target, x, y, *source, 32 * cell, 32 * (n % kCharaSheetRows), 32, small);
}

void DrawExclusive(media::cSurface& target, int x, int y, int n, int cell, const model::cEdChara* chara,
                   int small, const cGraphicSources& sources) {
  if (sources.m_pExcTable == nullptr || sources.m_pExcBitmaps == nullptr) return;
  if (static_cast<std::size_t>(n) >= sources.m_pExcTable->size()) return;
  const model::cCharaExcBmp& row = (*sources.m_pExcTable)[static_cast<std::size_t>(n)];
  const media::cExcBitmapPair* pair = nullptr;
  // When several pairs list the same row, the last one wins.
  for (const media::cExcBitmapPair& candidate : *sources.m_pExcBitmaps)
    if (candidate.m_nRow == n) pair = &candidate;
  if (pair == nullptr) return;  // a row without a picture
  bool mirrored = false;
  if (chara != nullptr) {
    cell = CharaCell(cell, *chara, sources);
    mirrored = chara->m_bFacingRight == 1;
  }
  const media::cSurface& source = mirrored ? pair->m_Mirrored : pair->m_Plain;
  if (source.Empty()) return;
  // A damaged scale outside 1..16 would leave no frame per sheet row (a division by zero).
  const int scale = row.m_nGiant != 0 ? std::clamp(row.m_nGiantScale, 1, 16) : 1;
  // For example, scale 2 gives 8 frames of 64 pixels per row, so cell 10 cuts at (128, 64).
  const int perRow = 16 / scale;
  const int side = 32 * scale;
  PutCell(target, x, y, source, (cell % perRow) * side, (cell / perRow) * side, side, small);
}

}  // namespace

void DrawEntryGraphic(media::cSurface& surface, int x, int y, int ownerKind, int graphicKind,
                      int graphicNo, int cell, const model::cEdChara* chara, int markDisplay,
                      int markNo, int small, const cGraphicSources& sources) {
  const int n = graphicNo;
  if (n <= 0) return;
  // Only a character owner passes its entry on, so other owners never get animation offsets or the
  // mirrored sheet.
  if (ownerKind != model::kKindChara) chara = nullptr;
  switch (graphicKind) {
    case model::kGraphicBlock:
      if (const media::cSurface* source = Image(sources, media::kImageBlock))
        PutCell(surface, x, y, *source, 32 * (n / 15), 32 * (n % 15), 32, small);
      break;
    case model::kGraphicChara:
      DrawChara(surface, x, y, n, cell, chara, small, sources);
      break;
    case model::kGraphicItem:
      if (small != 0) {
        if (const media::cSurface* source = Image(sources, media::kImageItemMini))
          surface.BlitTransparent(x + 16, y, 16, 16, *source, 32 * (n / 15), 16 * (n % 15));
      } else if (const media::cSurface* source = Image(sources, media::kImageItem)) {
        surface.BlitTransparent(x, y, 32, 32, *source, 64 * (n / 15), 32 * (n % 15));
      }
      break;
    case model::kGraphicShot:
      if (const media::cSurface* source = Image(sources, media::kImageShot)) {
        // Shots are 16 x 16 in columns of 30, centred in the cell, or shrunk to 8 x 8 and centred
        // in the top-right quarter.
        const int sx = 32 * (n / 30);
        const int sy = 16 * (n % 30);
        if (small != 0)
          surface.StretchTransparent(x + 20, y + 4, 8, 8, *source, sx, sy, 16, 16);
        else
          surface.BlitTransparent(x + 8, y + 8, 16, 16, *source, sx, sy);
      }
      break;
    case model::kGraphicExc:
      DrawExclusive(surface, x, y, n, cell, chara, small, sources);
      break;
    default:
      break;
  }
  // The mark is drawn after the graphic so it lies on top, laid out like blocks and indexed by
  // markNo.
  if (markDisplay != 0) {
    if (const media::cSurface* source = Image(sources, media::kImageMark))
      PutCell(surface, x, y, *source, 32 * (markNo / 15), 32 * (markNo % 15), 32, small);
  }
}

}  // namespace mn::stage
