/*
 * Plays one stage in fixed-point sub-dots. Begin copies the stage, takes the hero out of its
 * character layer and places it at its cell. Each Step reads the arrows and the jump key, adds
 * gravity, moves along x and then y with collision against blocks, checks what the body touches
 * and re-centres the camera. Positions are kept in 1/16 dot so that fractional speeds such as
 * half-dot gravity add up exactly; HeroX and HeroY floor them to dots for drawing and for the
 * camera. Draw paints the stage at the camera and then the hero over it.
 */
#include "play/stage_play.h"

#include <algorithm>

#include "stage/stage_view.h"

namespace mn::play {
namespace {

constexpr int kCell = 32;

// The first coordinate of a span that keeps the view inside [low, high).
int Clamp(int wanted, int low, int high, int view) { return std::max(low, std::min(wanted, high - view)); }

}  // namespace

bool cStagePlay::Begin(const stage::cStage& stage) {
  const auto [column, row] = stage.FindHero();
  // With no hero placed, the stored stage is not replaced and the play does not begin.
  if (column < 0) return false;
  m_stage = stage;
  const int index = m_stage.CellIndex(column, row);
  m_hero = m_stage.Chara(index);
  // Clearing the hero's cell in the copy keeps the stage drawing from painting it at its start
  // too; Draw paints it where it is.
  m_stage.m_layerCharas.Set(index, nullptr);
  m_nStartColumn = column;
  m_nStartRow = row;
  m_nX = column * kCell * kSubDots;
  m_nY = row * kCell * kSubDots;
  m_nSpeedY = 0;
  m_bOnGround = m_bJumpHeld = m_bMoving = m_bDead = false;
  m_nItems = 0;
  m_nFrame = 0;
  FollowCamera();
  return true;
}

int cStagePlay::BlockType(int column, int row) const {
  // Beyond the left or right edge counts as wall (type 1); above and below are open, so the hero
  // can jump above the top and fall out at the bottom.
  if (column < 0 || column >= m_stage.m_nWidth) return 1;
  if (row < 0 || row >= m_stage.m_nHeight) return -1;
  const int index = m_stage.CellIndex(column, row);
  const auto& block = m_stage.m_layerBlocks.Shared(index);
  // A block whose graphic is 0 counts as empty, whatever its type.
  if (!block || block->m_nGraphicNo == 0) return -1;
  return block->m_nBlockType;
}

namespace {
// The body in 1/16 dot: its first and last columns and rows of sub-dots.
struct cBody {
  int m_nLeft, m_nRight, m_nTop, m_nBottom;
};
constexpr int kCellSub = kCell * kSubDots;

cBody BodyAt(int x, int y) {
  const int left = x + kBodyLeft * kSubDots;
  // Example: at x = 0 the body spans sub-dots 64 to 447, which is dots 4 to 27, the middle 24 of
  // the cell; it spans the full 512 sub-dots of height.
  return cBody{left, left + kBodyWidth * kSubDots - 1, y, y + kCellSub - 1};
}
}  // namespace

void cStagePlay::MoveX(int dx) {
  if (dx == 0) return;
  m_nX += dx;
  const cBody body = BodyAt(m_nX, m_nY);
  // Only the leading edge's column is tested; the walk speed of 3 dots is under one cell, so the
  // body cannot skip a column in one frame.
  const int column = FloorDiv(dx > 0 ? body.m_nRight : body.m_nLeft, kCellSub);
  for (int row = FloorDiv(body.m_nTop, kCellSub); row <= FloorDiv(body.m_nBottom, kCellSub); ++row) {
    if (!Solid(column, row)) continue;
    // The body is pushed flush against the wall: moving right into column 5 sets x to 5*512 -
    // 28*16 = 2112, so its right edge is sub-dot 2559, just left of that column.
    m_nX = dx > 0 ? column * kCellSub - (kBodyLeft + kBodyWidth) * kSubDots : (column + 1) * kCellSub - kBodyLeft * kSubDots;
    return;
  }
}

void cStagePlay::MoveY(int dy) {
  // On-ground is cleared every frame and set again only by landing; gravity moves the hero down at
  // least half a dot each frame, so a standing hero lands again and stays on the ground.
  m_bOnGround = false;
  if (dy == 0) return;
  m_nY += dy;
  const cBody body = BodyAt(m_nX, m_nY);
  const int row = FloorDiv(dy > 0 ? body.m_nBottom : body.m_nTop, kCellSub);
  for (int column = FloorDiv(body.m_nLeft, kCellSub); column <= FloorDiv(body.m_nRight, kCellSub); ++column) {
    if (!Solid(column, row)) continue;
    if (dy > 0) {
      // Landing puts the box one cell above the solid row, so its bottom meets the row's top edge.
      m_nY = (row - 1) * kCellSub;
      m_bOnGround = true;
    } else {
      m_nY = (row + 1) * kCellSub;
    }
    m_nSpeedY = 0;
    return;
  }
}

// What the body overlaps: a block of type 2 kills, items are collected.
void cStagePlay::Touch() {
  const cBody body = BodyAt(m_nX, m_nY);
  for (int row = FloorDiv(body.m_nTop, kCellSub); row <= FloorDiv(body.m_nBottom, kCellSub); ++row)
    for (int column = FloorDiv(body.m_nLeft, kCellSub); column <= FloorDiv(body.m_nRight, kCellSub); ++column) {
      if (BlockType(column, row) == 2) m_bDead = true;
      // Outside the stage BlockType gives only 1 or -1, so only cells inside can kill; items are
      // read only inside.
      if (!m_stage.Inside(column, row)) continue;
      const int index = m_stage.CellIndex(column, row);
      const auto& item = m_stage.m_layerItems.Shared(index);
      // Items of take type 2 stay in place and are not counted.
      if (!item || item->m_nGraphicNo == 0 || item->m_nTakeType == 2) continue;
      m_stage.m_layerItems.Set(index, nullptr);
      ++m_nItems;
    }
  // Below the stage's last row there is nothing to land on.
  if (body.m_nTop >= m_stage.m_nHeight * kCellSub) m_bDead = true;
}

void cStagePlay::FollowCamera() {
  const int minX = m_stage.m_bScrollMinX != 0 ? m_stage.m_nScrollMinX * kCell : 0;
  const int maxX = m_stage.m_bScrollMaxX != 0 ? (m_stage.m_nScrollMaxX + 1) * kCell : m_stage.m_nWidth * kCell;
  const int minY = m_stage.m_bScrollMinY != 0 ? m_stage.m_nScrollMinY * kCell : 0;
  const int maxY = m_stage.m_bScrollMaxY != 0 ? (m_stage.m_nScrollMaxY + 1) * kCell : m_stage.m_nHeight * kCell;
  // The camera aims to centre the hero's cell, then is held so the 640 x 480 view stays within the
  // scroll limits; a maximum limit names the last visible column, hence the +1, and when the
  // limits are narrower than the screen the low limit wins.
  m_nCameraX = Clamp(HeroX() + kCell / 2 - kScreenWidth / 2, minX, maxX, kScreenWidth);
  m_nCameraY = Clamp(HeroY() + kCell / 2 - kScreenHeight / 2, minY, maxY, kScreenHeight);
}

void cStagePlay::Step(const cPlayInput& input) {
  if (m_bDead) return;
  ++m_nFrame;
  const bool left = input.Held(kKeyLeft);
  const bool right = input.Held(kKeyRight);
  int dx = 0;
  if (left != right) {
    dx = right ? kWalkSpeed : -kWalkSpeed;
    m_hero.m_bFacingRight = right ? 1 : 0;
  }
  m_bMoving = dx != 0;
  // A jump starts on the press, from the ground.
  const bool jump = input.Held(kKeyJump);
  // A jump needs a fresh press: holding the key after landing does not jump again.
  if (jump && !m_bJumpHeld && m_bOnGround) m_nSpeedY = -kJumpSpeed;
  m_bJumpHeld = jump;
  // Gravity adds half a dot per frame up to 15 dots per frame, so a jump of 10 dots per frame
  // rises for 20 frames.
  m_nSpeedY = std::min(m_nSpeedY + kGravity, kMaxFallSpeed);
  // Horizontal movement is resolved before vertical, each starting from the position the other
  // left.
  MoveX(dx);
  MoveY(m_nSpeedY);
  Touch();
  FollowCamera();
}

void cStagePlay::Draw(media::cSurface& view, const stage::cGraphicSources& sources) const {
  stage::DrawStagePlayView(view, m_stage, m_nCameraX, m_nCameraY, sources, m_nFrame);
  // The moving pattern shows only while the arrow keys move the hero sideways, not while it only
  // falls or rises.
  const int pattern = m_bMoving ? model::kPatternStandMove : model::kPatternStand;
  stage::DrawEntryGraphic(view, HeroX() - m_nCameraX, HeroY() - m_nCameraY, model::kKindChara, m_hero.m_nGraphicKind,
                          m_hero.m_nGraphicNo, stage::AnimatedCell(m_hero, sources, pattern, m_nFrame), &m_hero, 0, 0,
                          0, sources);
}

}  // namespace mn::play
