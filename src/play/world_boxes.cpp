// The boxes things meet by: a character's box against blocks, characters, shots and
// items (the stage's hit-box settings, hero's or enemy's, walking or flying), its body
// hit box, and the boxes of shots and items. Sizes are for one cell and grow with the
// giant scale; a box sits in the middle of the character's cells, at their bottom
// where the stage says "下".
#include <algorithm>

#include "play/world.h"

namespace mn::play {
namespace {

struct cSize {
  int m_nW, m_nH, m_nBottom;  // dots; m_nBottom 1: at the bottom, 0: in the middle
};

}  // namespace

int cWorld::CentreX(const cPlayChara& chara) const { return chara.m_nX + chara.Giant() * kCellSub / 2; }
int cWorld::CentreY(const cPlayChara& chara) const { return chara.m_nY + chara.Giant() * kCellSub / 2; }

cWorld::cBox cWorld::CharaBox(const cPlayChara& chara, eBoxKind kind) const {
  const stage::cStageSettings& s = m_stage;
  const bool hero = chara.m_bHero;
  const bool flying = chara.Flying() != 0;
  if (kind == kBoxBody) {
    switch (chara.m_nBodyHitRange) {
      case 1: kind = kBoxShot; break;
      case 3: kind = kBoxCell; break;
      case 2: {
        const int w = hero ? s.m_nHeroShotCharaW : s.m_nEnemyShotCharaW;
        const int h = hero ? s.m_nHeroShotCharaH : s.m_nEnemyShotCharaH;
        const int n = chara.Giant();
        const int cx = CentreX(chara), cy = CentreY(chara);
        const int hw = std::max(1, w) * n * kSub / 2, hh = std::max(1, h) * n * kSub / 2;
        return cBox{cx - hw, cy - hh, cx + hw, cy + hh};
      }
      default: kind = kBoxChara; break;
    }
  }
  cSize size{kCell, kCell, 0};
  switch (kind) {
    case kBoxBlock:
      size = hero ? (flying ? cSize{s.m_nHeroBlockFlyW, s.m_nHeroBlockFlyH, s.m_nHeroBlockFlyPos}
                            : cSize{s.m_nHeroBlockW, s.m_nHeroBlockH, s.m_nHeroBlockPos})
                  : (flying ? cSize{s.m_nEnemyBlockFlyW, s.m_nEnemyBlockFlyH, s.m_nEnemyBlockFlyPos}
                            : cSize{s.m_nEnemyBlockW, s.m_nEnemyBlockH, s.m_nEnemyBlockPos});
      break;
    case kBoxChara:
      size = hero ? (flying ? cSize{s.m_nHeroCharaFlyW, s.m_nHeroCharaFlyH, s.m_nHeroCharaFlyPos}
                            : cSize{s.m_nHeroCharaW, s.m_nHeroCharaH, s.m_nHeroCharaPos})
                  : (flying ? cSize{s.m_nEnemyCharaFlyW, s.m_nEnemyCharaFlyH, s.m_nEnemyCharaFlyPos}
                            : cSize{s.m_nEnemyCharaW, s.m_nEnemyCharaH, s.m_nEnemyCharaPos});
      break;
    case kBoxShot:
      size = hero ? cSize{s.m_nHeroShotW, s.m_nHeroShotH, 0} : cSize{s.m_nEnemyShotW, s.m_nEnemyShotH, 0};
      break;
    case kBoxItem:
      size = hero ? cSize{s.m_nHeroItemW, s.m_nHeroItemH, 0}
                  : cSize{s.m_nEnemyCharaW, s.m_nEnemyCharaH, s.m_nEnemyCharaPos};
      break;
    default: break;
  }
  const int n = chara.Giant();
  const int cell = n * kCellSub;
  const int w = std::clamp(size.m_nW, 1, kCell) * n * kSub;
  const int h = std::clamp(size.m_nH, 1, kCell) * n * kSub;
  const int left = chara.m_nX + (cell - w) / 2;
  const int top = size.m_nBottom == 1 ? chara.m_nY + cell - h : chara.m_nY + (cell - h) / 2;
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
  const int hw = std::clamp(w, 1, kCell) * shot.m_nGiant * kSub / 2;
  const int hh = std::clamp(h, 1, kCell) * shot.m_nGiant * kSub / 2;
  return cBox{shot.m_nX - hw, shot.m_nY - hh, shot.m_nX + hw, shot.m_nY + hh};
}

cWorld::cBox cWorld::ItemBox(const cPlayItem& item) const {
  const int n = std::clamp<int>(item.m_pEntry->m_nGiant, 1, 10);
  const int cell = n * kCellSub;
  const int w = std::clamp<int>(m_stage.m_nItemCharaW, 1, kCell) * n * kSub;
  const int h = std::clamp<int>(m_stage.m_nItemCharaH, 1, kCell) * n * kSub;
  const int left = item.m_nX + (cell - w) / 2;
  const int top = item.m_nY + (cell - h) / 2;
  return cBox{left, top, left + w, top + h};
}

}  // namespace mn::play
