/*
 * Runs the world map: Begin places the hero on the map's start cell and resets the step state.
 * Step is then called once a frame to read input, move the hero one cell at a time and report a
 * world entered with Enter or Z. Draw renders the visible part of the map with the hero centred
 * where the map's edges allow. Every event decision goes through ActivePage, which checks each
 * page's conditions against the shared cMapProgress, so walls, roads and worlds change as worlds
 * are cleared or variables change. The map and progress are held by pointer and must outlive the
 * play.
 */
#include "play/world_play.h"

#include <algorithm>

#include "media/editor_images.h"
#include "play/play_math.h"
#include "stage/stage_view.h"

namespace mn::play {
namespace {
// Columns of chips in one row of the chip sheet: chip image 7 is drawn from sheet column 7 % 5 =
// 2, row 7 / 5 = 1.
constexpr int kChipsPerRow = 5;

// Compares a page's variable with its value by the page's compare code 0..5; any other code fails,
// so that page is never shown.
bool Compare(std::int64_t a, int op, std::int64_t b) {
  switch (op) {
    case 0: return a == b;
    case 1: return a != b;
    case 2: return a >= b;
    case 3: return a <= b;
    case 4: return a > b;
    case 5: return a < b;
    default: return false;
  }
}
}  // namespace

void cWorldPlay::Begin(const worldmap::cWorldMap& map, const model::cEdChara* hero, const cMapProgress* progress) {
  m_pMap = &map;
  m_pProgress = progress;
  if (hero) m_hero = *hero;
  // A map of width 0 clamps to column 0 rather than to a negative bound; the row below works the
  // same way.
  m_nColumn = std::clamp(map.m_nStartX, 0, std::max(0, map.m_nWidth - 1));
  m_nRow = std::clamp(map.m_nStartY, 0, std::max(0, map.m_nHeight - 1));
  // No cell to come from, so a start cell that is an uncleared world does not hold the hero.
  m_nFromColumn = m_nFromRow = -1;
  m_nWait = 0;
  m_bEnterHeld = true;
  m_nFrame = 0;
}

bool cWorldPlay::Cleared(int number) const {
  // World number 0 always counts as cleared, so a stop naming world 0 never holds the hero;
  // without progress no other world is cleared.
  return number == 0 || (m_pProgress && m_pProgress->m_cleared.count(number) != 0);
}

const worldmap::cWorldEventPage* cWorldPlay::ActivePage(const worldmap::cWorldEvent& event) const {
  const worldmap::cWorldEventPage* active = nullptr;
  // Pages are checked in order and each one whose conditions all hold replaces the one before, so
  // the last matching page wins.
  for (const worldmap::cWorldEventPage& page : event.m_aPages) {
    if (page.m_nAppearWorld != 0 && !Cleared(page.m_nAppearWorld)) continue;
    // A variable number outside 1..255 means the page has no variable condition; the number
    // indexes the common variables directly, and with no progress the value reads as 0.
    if (page.m_nVariable >= 1 && page.m_nVariable <= 255) {
      const std::int32_t value = m_pProgress && m_pProgress->m_pCommon ? m_pProgress->m_pCommon[page.m_nVariable] : 0;
      if (!Compare(value, page.m_nCompare, page.m_nVariableValue)) continue;
    }
    // A score condition applies only when it is above 0.
    if (page.m_nTotalScore > 0 && (m_pProgress ? m_pProgress->m_nTotalScore : 0) < page.m_nTotalScore) continue;
    active = &page;
  }
  return active;
}

bool cWorldPlay::Passable(int column, int row) const {
  if (!m_pMap->Inside(column, row)) return false;
  const std::int32_t chip = m_pMap->Cell(column, row);
  const worldmap::cWorldEvent* event = m_pMap->EventAt(column, row);
  const worldmap::cWorldEventPage* page = event ? ActivePage(*event) : nullptr;
  if (page && page->m_nType == worldmap::kEventWall) return false;
  // A road or a world that has appeared opens the way, whatever the chip under it.
  if (page) return true;
  // With no shown page the chip decides: a chip number the map does not hold counts as open, and a
  // valid chip is open only when its blocked flag is 0.
  return !(m_pMap->ValidChip(chip) && m_pMap->m_aChips[static_cast<std::size_t>(chip)].m_nBlocked != 0);
}

std::vector<int> cWorldPlay::OpenWorlds() const {
  // The set drops duplicate world numbers and yields them in ascending order; world 0 is left out.
  std::set<int> numbers;
  if (m_pMap)
    for (const worldmap::cWorldEvent& event : m_pMap->m_aEvents)
      if (const worldmap::cWorldEventPage* page = ActivePage(event))
        if (page->m_nType == worldmap::kEventWorld && page->m_nWorldNumber != 0) numbers.insert(page->m_nWorldNumber);
  return {numbers.begin(), numbers.end()};
}

std::optional<cEnteredWorld> cWorldPlay::WorldHere() const {
  const worldmap::cWorldEvent* event = m_pMap ? m_pMap->EventAt(m_nColumn, m_nRow) : nullptr;
  const worldmap::cWorldEventPage* page = event ? ActivePage(*event) : nullptr;
  if (!page || page->m_nType != worldmap::kEventWorld || page->m_strStageFile.empty()) return std::nullopt;
  // A cleared world is entered again only when its page allows play after clearing; world 0 never
  // counts as cleared here.
  if (page->m_nWorldNumber != 0 && Cleared(page->m_nWorldNumber) && page->m_nPlayableAfterClear == 0) return std::nullopt;
  return cEnteredWorld{page->m_strStageFile, page->m_nWorldNumber, page->m_nOnGameClear};
}

bool cWorldPlay::WarpTo(int column, int row) {
  if (!m_pMap || !m_pMap->Inside(column, row)) return false;
  m_nColumn = column;
  m_nRow = row;
  // The warp leaves no way back, so a world at the target does not stop the hero.
  m_nFromColumn = m_nFromRow = -1;
  return true;
}

std::optional<cEnteredWorld> cWorldPlay::Step(const cPlayInput& input) {
  if (!m_pMap) return std::nullopt;
  ++m_nFrame;
  // Enter counts only on the frame the key goes down, and it is checked before the step wait, so a
  // world can be entered while a step is still settling.
  const bool enter = input.Held(kKeyEnter) || input.Held(kKeyZ);
  const bool pressed = enter && !m_bEnterHeld;
  m_bEnterHeld = enter;
  if (pressed) {
    if (auto world = WorldHere()) return world;
  }
  // While a step's frames run, no new direction is read.
  if (m_nWait > 0) {
    --m_nWait;
    return std::nullopt;
  }
  int dx = 0;
  int dy = 0;
  // One direction a frame, tried as left, right, up, down; a diagonal press moves along the first
  // of these.
  if (input.Held(kKeyLeft)) dx = -1;
  else if (input.Held(kKeyRight)) dx = 1;
  else if (input.Held(kKeyUp)) dy = -1;
  else if (input.Held(kKeyDown)) dy = 1;
  // Facing changes on a horizontal press even when the move is then refused.
  if (dx != 0 && m_hero) m_hero->m_bFacingRight = dx > 0 ? 1 : 0;
  if (dx == 0 && dy == 0) return std::nullopt;
  // On a world not yet cleared that may not be passed, only the way back is open.
  const worldmap::cWorldEvent* here = m_pMap->EventAt(m_nColumn, m_nRow);
  const worldmap::cWorldEventPage* page = here ? ActivePage(*here) : nullptr;
  // A From column of -1, set by Begin, WarpTo or Cleared(), lifts the stop. Example: arriving at
  // (4,4) from (3,4) on an uncleared world that may not be passed, only a step left to (3,4) is
  // tried.
  const bool stopped = page && page->m_nType == worldmap::kEventWorld && !Cleared(page->m_nWorldNumber) &&
                       page->m_nPassable == 0 && m_nFromColumn >= 0;
  if (stopped && (m_nColumn + dx != m_nFromColumn || m_nRow + dy != m_nFromRow)) return std::nullopt;
  if (Passable(m_nColumn + dx, m_nRow + dy)) {
    m_nFromColumn = m_nColumn;
    m_nFromRow = m_nRow;
    m_nColumn += dx;
    m_nRow += dy;
    // This frame counts as the first, so with kWorldStepFrames 8 the next direction is read 8
    // frames later.
    m_nWait = kWorldStepFrames - 1;
  }
  return std::nullopt;
}

void cWorldPlay::Draw(media::cSurface& view, const stage::cGraphicSources& sources) const {
  // The background colour is filled even without a map, using colour 0.
  view.FillColourNumber(m_pMap ? m_pMap->m_nBackColor : 0);
  if (!m_pMap || !sources.m_pImages) return;
  // The camera centres on the hero's cell and stops at the map's edges; a map narrower than the
  // screen gives a negative upper bound, and max pins the camera to 0.
  const int cameraX = std::max(0, std::min(m_nColumn * kCell + kCell / 2 - kScreenWidth / 2,
                                           m_pMap->m_nWidth * kCell - kScreenWidth));
  const int cameraY = std::max(0, std::min(m_nRow * kCell + kCell / 2 - kScreenHeight / 2,
                                           m_pMap->m_nHeight * kCell - kScreenHeight));
  const media::cSurface& chips = sources.m_pImages->m_aSurfaces[media::kImageWorldChip];
  const media::cSurface& events = sources.m_pImages->m_aSurfaces[media::kImageWorldEvent];
  const int firstColumn = cameraX / kCell;
  const int firstRow = cameraY / kCell;
  // One extra row and column beyond a screenful cover a camera not aligned to cells; cells outside
  // the map are skipped.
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
      const worldmap::cWorldEventPage* page = event ? ActivePage(*event) : nullptr;
      // Event graphics sit in the sheet's first column, one row per graphic number.
      if (page && !events.Empty()) view.BlitTransparent(x, y, kCell, kCell, events, 0, kCell * page->m_nGraphic);
    }
  const int heroX = m_nColumn * kCell - cameraX;
  const int heroY = m_nRow * kCell - cameraY;
  // Without a hero, or with graphic number 0, a white frame inset by 2 dots marks the hero's cell.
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
