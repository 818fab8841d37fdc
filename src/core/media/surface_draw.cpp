// Pens, lines, frames and grids on surfaces. Lines leave out their end point, so a path
// of joined lines draws each corner once.
#include <cstdlib>

#include "media/surface.h"

namespace mn::media {

// Refuses widths below 1 and styles other than solid or dot, leaving the pen unchanged. The
// replaced pen is kept for RestorePen, which goes back only one step. The dot phase restarts, so a
// new dotted pen starts on a dot.
bool cSurface::SetPen(int style, int width, const cColour& colour) {
  if (width < 1 || (style != kPenSolid && style != kPenDot)) return false;
  m_OldPen = m_Pen;
  m_Pen = cPen{style, width, colour};
  m_nDotPhase = 0;
  if (style == kPenDot) m_bTransparentText = true;
  return true;
}

void cSurface::RestorePen() { m_Pen = m_OldPen; }

void cSurface::PenDot(int x, int y, const std::uint8_t* value) {
  // A dotted pattern only exists for thin pens; wider pens draw solid.
  if (m_Pen.m_nStyle == kPenDot && m_Pen.m_nWidth == 1) {
    // DrawLine does not reset the phase, so the dots keep alternating across the joined lines of a
    // path.
    const bool on = (m_nDotPhase++ % 2) == 0;
    if (!on) return;
  }
  const int w = m_Pen.m_nWidth;
  // Draws a w x w square around the point: w=1 covers offset 0, w=2 covers -1..0, and w=3 covers
  // -1..1.
  const int from = -(w / 2);
  for (int j = from; j < from + w; ++j)
    for (int i = from; i < from + w; ++i) PutValue(x + i, y + j, value);
}

void cSurface::DrawLine(int x1, int y1, int x2, int y2) {
  if (Empty()) return;
  // Steps along the line with one error term in every direction, which is why dy is kept negative.
  // Traced from (0,0) to (3,1): dx=3, dy=-1 and err=2, so (0,0), (1,0) and (2,1) are drawn. The
  // loop stops on reaching (3,1) and leaves that point out. Equal ends draw nothing.
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int stepX = x1 < x2 ? 1 : -1, stepY = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  int x = x1, y = y1;
  std::uint8_t value[4];
  Encode(m_Pen.m_Colour, value);
  while (x != x2 || y != y2) {
    PenDot(x, y, value);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += stepX;
    }
    if (e2 <= dx) {
      err += dx;
      y += stepY;
    }
  }
}

void cSurface::DrawFrame(int x, int y, int w, int h) {
  DrawLine(x, y, x + w, y);
  DrawLine(x + w, y, x + w, y + h);
  DrawLine(x + w, y + h, x, y + h);
  DrawLine(x, y + h, x, y);
}

void cSurface::DrawGrid(int x, int y, int w, int h, int cellWidth, int cellHeight,
                        const cColour& colour) {
  if (cellWidth <= 0 || cellHeight <= 0) return;
  SetPen(kPenSolid, 1, colour);
  // With w=10 and cellWidth=4, the verticals fall at x, x+4 and x+8, and x+9 then closes the right
  // edge.
  for (int k = 0; k <= w / cellWidth; ++k) DrawLine(x + k * cellWidth, y, x + k * cellWidth, y + h);
  DrawLine(x + w - 1, y, x + w - 1, y + h);
  for (int k = 0; k <= h / cellHeight; ++k)
    DrawLine(x, y + k * cellHeight, x + w, y + k * cellHeight);
  DrawLine(x, y + h - 1, x + w, y + h - 1);
  RestorePen();
}

}  // namespace mn::media
