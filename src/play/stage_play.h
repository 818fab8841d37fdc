#pragma once
// One stage played: the hero (the stage's player character) walks with the arrow keys
// and jumps, falls under gravity and meets blocks by their block type (0 passes,
// 1 stops it, 2 kills it); touching an item collects it; the camera follows the hero
// within the stage's scroll limits. One Step is one frame of 1/60 s, so a play is the
// same on every machine and in every run. What flows and commands do is not played.
#include "media/surface.h"
#include "play/play_input.h"
#include "stage/entry_graphic.h"
#include "stage/stage.h"

namespace mn::play {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

// Movement, in 1/16 dot per frame.
inline constexpr int kSubDots = 16;
inline constexpr int kWalkSpeed = 3 * kSubDots;
inline constexpr int kGravity = kSubDots / 2;
inline constexpr int kJumpSpeed = 10 * kSubDots;
inline constexpr int kMaxFallSpeed = 15 * kSubDots;  // below one cell a frame: no block is passed through
// The hero's body inside its 32 x 32 cell: 24 dots wide in the middle, the full height.
inline constexpr int kBodyLeft = 4;
inline constexpr int kBodyWidth = 24;

class cStagePlay {
 public:
  // Takes a copy of stage (the hero leaves its cell: it is drawn where it moves).
  // False when no hero is placed.
  bool Begin(const stage::cStage& stage);
  void Step(const cPlayInput& input);
  // The game screen (640 x 480) into view.
  void Draw(media::cSurface& view, const stage::cGraphicSources& sources) const;

  bool Dead() const { return m_bDead; }
  bool OnGround() const { return m_bOnGround; }
  // The hero's cell-sized box, top-left corner in dots.
  int HeroX() const { return FloorDiv(m_nX, kSubDots); }
  int HeroY() const { return FloorDiv(m_nY, kSubDots); }
  int StartColumn() const { return m_nStartColumn; }
  int StartRow() const { return m_nStartRow; }
  int ItemsCollected() const { return m_nItems; }
  int CameraX() const { return m_nCameraX; }
  int CameraY() const { return m_nCameraY; }
  long long Frame() const { return m_nFrame; }
  const stage::cStage& Stage() const { return m_stage; }

  static int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((b - 1 - a) / b); }

 private:
  // The block type of a cell: -1 none; beside the stage a wall, above and below open.
  int BlockType(int column, int row) const;
  bool Solid(int column, int row) const { return BlockType(column, row) == 1; }
  void MoveX(int dx);
  void MoveY(int dy);
  void Touch();
  void FollowCamera();

  stage::cStage m_stage;
  model::cEdChara m_hero;
  int m_nStartColumn = 0;
  int m_nStartRow = 0;
  int m_nX = 0;  // 1/16 dot
  int m_nY = 0;
  int m_nSpeedY = 0;
  bool m_bOnGround = false;
  bool m_bJumpHeld = false;
  bool m_bMoving = false;
  bool m_bDead = false;
  int m_nItems = 0;
  int m_nCameraX = 0;
  int m_nCameraY = 0;
  long long m_nFrame = 0;
};

}  // namespace mn::play
