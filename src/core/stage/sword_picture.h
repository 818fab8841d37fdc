#pragma once
// The picture of "ソードの位置": a character's frame in the middle of a small view with
// the sword, cut from the sword type's bitmap, drawn over it at the position's offsets
// (for a user facing left, as the offsets are entered), and the drag that moves the
// sword and with it the offsets.
#include <utility>

#include "media/surface.h"
#include "model/database/sword_type.h"
#include "stage/entry_graphic.h"

namespace mn::stage {

// The view in dots; the character's cell sits in its middle.
inline constexpr int kSwordViewWidth = 192;
inline constexpr int kSwordViewHeight = 144;
inline constexpr int kSwordCharaX = (kSwordViewWidth - 32) / 2;
inline constexpr int kSwordCharaY = (kSwordViewHeight - 32) / 2;

// The character the sword is shown against: a graphic of kind "キャラ" or "専用bmp".
struct cSwordCharacter {
  int m_nGraphicKind = 0;
  int m_nGraphicNo = 0;  // 0: none drawn
  int m_nCell = 0;
};

struct cViewRect {
  int m_nX = 0, m_nY = 0, m_nWidth = 0, m_nHeight = 0;
  bool Contains(int x, int y) const {
    return x >= m_nX && y >= m_nY && x < m_nX + m_nWidth && y < m_nY + m_nHeight;
  }
};

// Where the sword of pos lies in the view.
cViewRect SwordRectInView(const model::cSwordPos& pos);

// Draws the view into target (created kSwordViewWidth x kSwordViewHeight): the
// background, the character and the sword (sword may be null or empty: no sword
// bitmap), and a dotted frame around the sword's rectangle so that an empty one can
// be found and dragged too.
void DrawSwordPicture(media::cSurface& target, const model::cSwordPos& pos, const media::cSurface* sword,
                      const cSwordCharacter& chara, const cGraphicSources& sources);

// The offsets after the sword was dragged by (dx, dy) dots from (fromX, fromY), kept
// within the ranges the position's form allows.
std::pair<int, int> DraggedSwordOffset(int fromX, int fromY, int dx, int dy);

}  // namespace mn::stage
