#include "play/world_play.h"

#include <algorithm>

#include "media/editor_images.h"
#include "play/stage_play.h"
#include "stage/stage_view.h"

namespace mn::play {
namespace {
constexpr int kCell = 32;
constexpr int kChipsPerRow = 5;
}  // namespace

void cWorldPlay::Begin(const worldmap::cWorldMap& map, const model::cEdChara* hero) {
  m_pMap = &map;
  if (hero) m_hero = *hero;
  m_nColumn = std::clamp(map.m_nStartX, 0, std::max(0, map.m_nWidth - 1));
  m_nRow = std::clamp(map.m_nStartY, 0, std::max(0, map.m_nHeight - 1));
  m_nWait = 0;
  m_bEnterHeld = true;
  m_nFrame = 0;
}

bool cWorldPlay::Passable(int column, int row) const {
  if (!m_pMap->Inside(column, row)) return false;
  const std::int32_t chip = m_pMap->Cell(column, row);
  if (m_pMap->ValidChip(chip) && m_pMap->m_aChips[static_cast<std::size_t>(chip)].m_nBlocked != 0) return false;
  const worldmap::cWorldEvent* event = m_pMap->EventAt(column, row);
  return !(event && !event->m_aPages.empty() && event->m_aPages[0].m_nType == worldmap::kEventWall);
}

std::string cWorldPlay::WorldStage() const {
  const worldmap::cWorldEvent* event = m_pMap ? m_pMap->EventAt(m_nColumn, m_nRow) : nullptr;
  if (!event) return {};
  for (const worldmap::cWorldEventPage& page : event->m_aPages)
    if (page.m_nType == worldmap::kEventWorld && !page.m_strStageFile.empty()) return page.m_strStageFile;
  return {};
}

std::optional<std::string> cWorldPlay::Step(const cPlayInput& input) {
  if (!m_pMap) return std::nullopt;
  ++m_nFrame;
  const bool enter = input.Held(kKeyEnter) || input.Held(kKeyJump);
  const bool pressed = enter && !m_bEnterHeld;
  m_bEnterHeld = enter;
  if (pressed) {
    std::string stage = WorldStage();
    if (!stage.empty()) return stage;
  }
  if (m_nWait > 0) {
    --m_nWait;
    return std::nullopt;
  }
  int dx = 0;
  int dy = 0;
  if (input.Held(kKeyLeft)) dx = -1;
  else if (input.Held(kKeyRight)) dx = 1;
  else if (input.Held(kKeyUp)) dy = -1;
  else if (input.Held(kKeyDown)) dy = 1;
  if (dx != 0 && m_hero) m_hero->m_bFacingRight = dx > 0 ? 1 : 0;
  if ((dx != 0 || dy != 0) && Passable(m_nColumn + dx, m_nRow + dy)) {
    m_nColumn += dx;
    m_nRow += dy;
    m_nWait = kWorldStepFrames - 1;
  }
  return std::nullopt;
}

void cWorldPlay::Draw(media::cSurface& view, const stage::cGraphicSources& sources) const {
  view.FillColourNumber(m_pMap ? m_pMap->m_nBackColor : 0);
  if (!m_pMap || !sources.m_pImages) return;
  const int cameraX = std::max(0, std::min(m_nColumn * kCell + kCell / 2 - kScreenWidth / 2,
                                           m_pMap->m_nWidth * kCell - kScreenWidth));
  const int cameraY = std::max(0, std::min(m_nRow * kCell + kCell / 2 - kScreenHeight / 2,
                                           m_pMap->m_nHeight * kCell - kScreenHeight));
  const media::cSurface& chips = sources.m_pImages->m_aSurfaces[media::kImageWorldChip];
  const media::cSurface& events = sources.m_pImages->m_aSurfaces[media::kImageWorldEvent];
  const int firstColumn = cameraX / kCell;
  const int firstRow = cameraY / kCell;
  for (int row = firstRow; row <= firstRow + kScreenHeight / kCell + 1; ++row)
    for (int column = firstColumn; column <= firstColumn + kScreenWidth / kCell + 1; ++column) {
      if (!m_pMap->Inside(column, row)) continue;
      const int x = column * kCell - cameraX;
      const int y = row * kCell - cameraY;
      const std::int32_t chip = m_pMap->Cell(column, row);
      if (m_pMap->ValidChip(chip) && !chips.Empty()) {
        const int image = m_pMap->m_aChips[static_cast<std::size_t>(chip)].m_nImage;
        view.BlitTransparent(x, y, kCell, kCell, chips, kCell * (image % kChipsPerRow), kCell * (image / kChipsPerRow));
      }
      const worldmap::cWorldEvent* event = m_pMap->EventAt(column, row);
      if (event && !event->m_aPages.empty() && !events.Empty())
        view.BlitTransparent(x, y, kCell, kCell, events, 0, kCell * event->m_aPages[0].m_nGraphic);
    }
  const int heroX = m_nColumn * kCell - cameraX;
  const int heroY = m_nRow * kCell - cameraY;
  if (m_hero && m_hero->m_nGraphicNo != 0) {
    stage::DrawEntryGraphic(view, heroX, heroY, model::kKindChara, m_hero->m_nGraphicKind, m_hero->m_nGraphicNo,
                            stage::AnimatedCell(*m_hero, sources, model::kPatternStand, m_nFrame), &*m_hero, 0, 0, 0,
                            sources);
  } else {
    view.SetPen(media::kPenSolid, 2, media::kWhite);
    view.DrawFrame(heroX + 2, heroY + 2, kCell - 4, kCell - 4);
    view.RestorePen();
  }
}

}  // namespace mn::play
