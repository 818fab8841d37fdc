// The boxes things meet by: a character's box against blocks, characters, shots and
// items (the stage's hit-box settings, the hero's or an enemy's, walking or flying), its
// body box, and the boxes of shots and items. Sizes are for one cell and grow with the
// giant scale; a box is centred in its frame horizontally and, vertically, centred or
// standing on the frame's bottom as the stage says.
#include <algorithm>

#include "play/world.h"

namespace mn::play {
namespace {

struct cSize {
  int m_nW, m_nH, m_nBottom;  // dots; m_nBottom 1: at the bottom, 0: in the middle
};

}  // namespace

cWorld::cBox cWorld::CharaBox(const cPlayChara& chara, eBoxKind kind) const {
  const stage::cStageSettings& s = m_stage;
  const bool hero = chara.m_bHero;
  const bool flying = chara.Flying() != 0;
  const tSub n = chara.Giant();
  const tSub frame = n * kCellSub;
  cSize size{kCell, kCell, 0};
  if (kind == kBoxBody) {
    switch (chara.m_nBodyHitRange) {
      case 1: kind = kBoxShot; break;
      case 2:
        kind = kBoxFrame;
        size = hero ? cSize{s.m_nHeroShotCharaW, s.m_nHeroShotCharaH, 0} : cSize{s.m_nEnemyShotCharaW, s.m_nEnemyShotCharaH, 0};
        break;
      case 3: kind = kBoxFrame; break;
      default: kind = kBoxChara; break;
    }
  }
  switch (kind) {
    case kBoxBlock:
      size = hero ? (flying ? cSize{s.m_nHeroBlockFlyW, s.m_nHeroBlockFlyH, s.m_nHeroBlockFlyPos}
                            : cSize{s.m_nHeroBlockW, s.m_nHeroBlockH, s.m_nHeroBlockPos})
                  : (flying ? cSize{s.m_nEnemyBlockFlyW, s.m_nEnemyBlockFlyH, s.m_nEnemyBlockFlyPos}
                            : cSize{s.m_nEnemyBlockW, s.m_nEnemyBlockH, s.m_nEnemyBlockPos});
      break;
    case kBoxChara:
    case kBoxItem:
      if (kind == kBoxItem && hero) {
        size = cSize{s.m_nHeroItemW, s.m_nHeroItemH, 0};
        break;
      }
      size = hero ? (flying ? cSize{s.m_nHeroCharaFlyW, s.m_nHeroCharaFlyH, s.m_nHeroCharaFlyPos}
                            : cSize{s.m_nHeroCharaW, s.m_nHeroCharaH, s.m_nHeroCharaPos})
                  : (flying ? cSize{s.m_nEnemyCharaFlyW, s.m_nEnemyCharaFlyH, s.m_nEnemyCharaFlyPos}
                            : cSize{s.m_nEnemyCharaW, s.m_nEnemyCharaH, s.m_nEnemyCharaPos});
      break;
    case kBoxShot:
      size = hero ? cSize{s.m_nHeroShotW, s.m_nHeroShotH, 0} : cSize{s.m_nEnemyShotW, s.m_nEnemyShotH, 0};
      break;
    default: break;
  }
  const tSub w = std::max(1, size.m_nW) * n * kSub;
  const tSub h = std::max(1, size.m_nH) * n * kSub;
  const tSub left = chara.m_nX + (frame - w) / 2;
  const tSub top = size.m_nBottom == 1 ? chara.m_nY + frame - h : chara.m_nY + (frame - h) / 2;
  return cBox{left, top, left + w, top + h};
}

cWorld::cBox cWorld::ShotBox(const cPlayShot& shot, bool againstShots) const {
  const stage::cStageSettings& s = m_stage;
  int w, h;
  if (shot.m_bHeroShot) {
    w = againstShots ? s.m_nHeroShotShotW : s.m_nHeroShotCharaW;
    h = againstShots ? s.m_nHeroShotShotH : s.m_nHeroShotCharaH;
  } else {
    w = againstShots ? s.m_nEnemyShotShotW : s.m_nEnemyShotCharaW;
    h = againstShots ? s.m_nEnemyShotShotH : s.m_nEnemyShotCharaH;
  }
  const tSub hw = std::max(1, w) * shot.m_nGiant * kSub / 2;
  const tSub hh = std::max(1, h) * shot.m_nGiant * kSub / 2;
  return cBox{shot.m_nX - hw, shot.m_nY - hh, shot.m_nX + hw, shot.m_nY + hh};
}

cWorld::cBox cWorld::ItemFrame(const cPlayItem& item) const {
  const tSub frame = std::clamp<int>(item.m_pEntry->m_nGiant, 1, 10) * kCellSub;
  return cBox{item.m_nX, item.m_nY, item.m_nX + frame, item.m_nY + frame};
}

cWorld::cBox cWorld::ItemBox(const cPlayItem& item) const {
  const tSub n = std::clamp<int>(item.m_pEntry->m_nGiant, 1, 10);
  const tSub frame = n * kCellSub;
  const tSub w = std::max<tSub>(1, m_stage.m_nItemCharaW) * n * kSub;
  const tSub h = std::max<tSub>(1, m_stage.m_nItemCharaH) * n * kSub;
  const tSub left = item.m_nX + (frame - w) / 2;
  const tSub top = item.m_nY + (frame - h) / 2;
  return cBox{left, top, left + w, top + h};
}

}  // namespace mn::play
