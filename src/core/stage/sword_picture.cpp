/*
 * Draws the sword-position view, with a character cell centred over ground lines. The sword is cut
 * from its bitmap at the source corner and placed at the character's corner plus the offsets, and
 * a dotted frame is drawn around it. A drag turns into new offsets, clamped to the ranges the
 * sword-position form declares.
 */
#include "stage/sword_picture.h"

#include <algorithm>
#include <cstring>

#include "model/database/database_forms.h"
#include "model/entries/entry_base.h"

namespace mn::stage {
namespace {

constexpr media::cColour kBackground = media::Rgb(64, 96, 128);
constexpr media::cColour kGround = media::Rgb(48, 72, 96);
constexpr media::cColour kSwordFrame = media::Rgb(255, 255, 0);

// The range the form gives an offset, so that a drag never sets what typing could not.
std::pair<int, int> RangeOf(const char* key) {
  // The form is searched by field key; a key it lacks gives the range 0..0, which clamps every
  // drag to 0.
  for (const record::cFieldDesc& field : model::SwordPosForm())
    if (field.m_szKey && std::strcmp(field.m_szKey, key) == 0) return {field.m_nMin, field.m_nMax};
  return {0, 0};
}

}  // namespace

cViewRect SwordRectInView(const model::cSwordPos& pos) {
  return {kSwordCharaX + pos.m_nOffsetX, kSwordCharaY + pos.m_nOffsetY, pos.m_nWidth, pos.m_nHeight};
}

void DrawSwordPicture(media::cSurface& target, const model::cSwordPos& pos, const media::cSurface* sword,
                      const cSwordCharacter& chara, const cGraphicSources& sources) {
  target.FillColour(kBackground);
  // A line of ground under the character's feet, so that up and down read at a glance.
  target.SetPen(media::kPenSolid, 1, kGround);
  // Every row from the character's bottom edge (dot 56 + 32 = 88) to the view's last row is
  // filled.
  for (int y = kSwordCharaY + 32; y < kSwordViewHeight; ++y) target.DrawLine(0, y, kSwordViewWidth, y);
  target.RestorePen();
  DrawEntryGraphic(target, kSwordCharaX, kSwordCharaY, model::kKindChara, chara.m_nGraphicKind, chara.m_nGraphicNo,
                   chara.m_nCell, nullptr, 0, 0, 0, sources);
  const cViewRect rect = SwordRectInView(pos);
  // Nothing is blitted without a sword bitmap or with a zero or negative size, but the frame below
  // is still drawn.
  if (sword && !sword->Empty() && rect.m_nWidth > 0 && rect.m_nHeight > 0)
    target.BlitTransparent(rect.m_nX, rect.m_nY, rect.m_nWidth, rect.m_nHeight, *sword, pos.m_nSrcX, pos.m_nSrcY);
  target.SetPen(media::kPenDot, 1, kSwordFrame);
  // Negative sizes count as 0, so an empty rectangle still gets a frame at its corner that can be
  // grabbed.
  target.DrawFrame(rect.m_nX - 1, rect.m_nY - 1, std::max(rect.m_nWidth, 0) + 1, std::max(rect.m_nHeight, 0) + 1);
  target.RestorePen();
}

std::pair<int, int> DraggedSwordOffset(int fromX, int fromY, int dx, int dy) {
  const auto [minX, maxX] = RangeOf("m_nOffsetX");
  const auto [minY, maxY] = RangeOf("m_nOffsetY");
  return {std::clamp(fromX + dx, minX, maxX), std::clamp(fromY + dy, minY, maxY)};
}

}  // namespace mn::stage
