/*
 * Turns mouse samples taken outside a view into scroll steps. Each edge keeps its own counter, and
 * Sample adds the left and right steps and the top and bottom steps.
 */
#include "ui/auto_scroll.h"

#include <algorithm>
#include <iterator>

namespace mn::editor {

int cAutoScroll::Edge(int edge, int distance, int direction) {
  if (distance <= 0) return 0;
  ++m_anCount[edge];
  // Example: 10 px past the right edge, the eighth sample brings the count to 8 and steps once; 40
  // px past, every sample steps.
  if (distance > kFastDistance || m_anCount[edge] >= kSlowSamples) {
    m_anCount[edge] = 0;
    return direction;
  }
  return 0;
}

cScrollPos cAutoScroll::Sample(int x, int y, int viewWidth, int viewHeight, cScrollPos pos,
                               cScrollPos max) {
  int dx = Edge(kLeft, -x, -1) + Edge(kRight, x - (viewWidth - 1), 1);
  int dy = Edge(kTop, -y, -1) + Edge(kBottom, y - (viewHeight - 1), 1);
  // max(0, …) keeps clamp's range valid when a maximum is negative.
  pos.m_nX = std::clamp(pos.m_nX + dx, 0, std::max(0, max.m_nX));
  pos.m_nY = std::clamp(pos.m_nY + dy, 0, std::max(0, max.m_nY));
  return pos;
}

void cAutoScroll::Reset() { std::fill(std::begin(m_anCount), std::end(m_anCount), 0); }

}  // namespace mn::editor
