#pragma once
// Composes the stage window's picture: the placed entries of the visible cells, the cell
// grid, the guide band through the middle of the game screen, the scroll limits and the
// frame of the active tool. The front end copies the surface to the window.
#include "media/surface.h"
#include "stage/entry_graphic.h"
#include "stage/stage.h"

namespace mn::stage {

inline constexpr media::cColour kGuideColour = media::Rgb(255, 64, 32);
inline constexpr media::cColour kScrollLimitColour = media::Rgb(32, 255, 64);
inline constexpr media::cColour kToolFrameColour = media::Rgb(128, 0, 255);
inline constexpr media::cColour kRegionFrameColour = media::Rgb(255, 0, 128);

// What the tool frame needs of the stage window's tool state (the line and rectangle
// previews while dragging are not drawn here; without a drag they show the mouse cell).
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
};

// Composes view (already created at the window's size) for stage, or plain black when no
// stage is open. firstColumn / firstRow is the scroll position; tool may be null.
void DrawStageView(media::cSurface& view, const cStage* stage, int firstColumn, int firstRow,
                   const cGraphicSources& sources, const cViewToolState* tool = nullptr);

}  // namespace mn::stage
