#pragma once
// Composes the stage window's picture: the placed entries of the visible cells, the cell
// grid, the guide band through the middle of the game screen, the scroll limits and the
// frame of the active tool. The front end copies the surface to the window.
#include "media/surface.h"
#include "stage/brush.h"
#include "stage/edit_state.h"
#include "stage/entry_graphic.h"
#include "stage/stage.h"

namespace mn::stage {

inline constexpr media::cColour kGuideColour = media::Rgb(255, 64, 32);
inline constexpr media::cColour kScrollLimitColour = media::Rgb(32, 255, 64);
inline constexpr media::cColour kToolFrameColour = media::Rgb(128, 0, 255);
inline constexpr media::cColour kRegionFrameColour = media::Rgb(255, 0, 128);

// What the tool frame needs of the stage window's tool state. While a line or rectangle
// is dragged, the cells it would stamp show the brush cells they would get.
struct cViewToolState {
  int m_nTool = 0;
  int m_nBrushWidth = 1;
  int m_nBrushHeight = 1;
  int m_nMouseX = 0;
  int m_nMouseY = 0;
  bool m_bDragging = false;  // a button held since the press corner
  int m_nPressX = 0;
  int m_nPressY = 0;
  bool m_bHasEditCell = false;  // the parameter-edit tool's chosen cell
  int m_nEditX = 0;
  int m_nEditY = 0;
  // The brush the line and rectangle previews show (its size wins over the two
  // members above), drawn as stamping would put it: all kinds with the modifier, else
  // the palette type's kind.
  const cBrush* m_pBrush = nullptr;
  cEditState m_edit;
};

// Composes view (already created at the window's size) for stage, or plain black when no
// stage is open. firstColumn / firstRow is the scroll position; tool may be null.
void DrawStageView(media::cSurface& view, const cStage* stage, int firstColumn, int firstRow,
                   const cGraphicSources& sources, const cViewToolState* tool = nullptr);

// The stage as the game screen shows it: view's top-left corner at dot (originX,
// originY) of the stage, blocks, items and characters in full size, without the
// editor's grid, guides, limits and marks. Characters take the cell of their
// animation set's pattern at tick (1/60 s).
void DrawStagePlayView(media::cSurface& view, const cStage& stage, int originX, int originY,
                       const cGraphicSources& sources, long long tick);

// The cell character shows at tick (1/60 s) in pattern (model::eAnimePattern) of its
// animation set; its own graphic frame when the set has no frames there.
int AnimatedCell(const model::cEdChara& chara, const cGraphicSources& sources, int pattern, long long tick);

// The first visible column and row when a stage is shown: the hero 10 columns and 7
// rows in from the top-left corner, kept within the 20 x 15 cells of the game screen
// inside the stage. False (and nothing changed) when no hero is placed.
bool InitialViewCell(const cStage& stage, int& column, int& row);

}  // namespace mn::stage
