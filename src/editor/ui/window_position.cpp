#include "ui/window_position.h"

namespace mn::editor {

// The right and bottom edges are pulled in first, so a window larger than the work area
// keeps its caption on screen rather than its far corner.
void ClampToWorkArea(int& x, int& y, int width, int height, const cRect& workArea) {
  if (x + width >= workArea.Right()) x = workArea.Right() - width;
  if (y + height >= workArea.Bottom()) y = workArea.Bottom() - height;
  if (x < workArea.m_nX) x = workArea.m_nX;
  if (y < workArea.m_nY) y = workArea.m_nY;
}

cRect PlaceWindow(const cPlacementInput& in) {
  cRect r = in.m_current;
  if (in.m_placer) {
    r.m_nX = in.m_placer->m_nX;
    r.m_nY = in.m_placer->m_nY;
    if (in.m_bCentre) {
      r.m_nX += in.m_nPlacerClientWidth / 2 - in.m_nClientWidth / 2;
      r.m_nY += in.m_nPlacerClientHeight / 2 - in.m_nClientHeight / 2;
    }
  } else if (in.m_nRememberedX != kNoPosition && in.m_nRememberedY != kNoPosition) {
    r.m_nX = in.m_nRememberedX;
    r.m_nY = in.m_nRememberedY;
  }
  ClampToWorkArea(r.m_nX, r.m_nY, r.m_nWidth, r.m_nHeight, in.m_workArea);
  return r;
}

}  // namespace mn::editor
