/*
 * Holds the process-wide bar heights and works out the view rectangle and the window sizes from
 * them.
 */
#include "ui/view_layout.h"

namespace mn::editor {

namespace {
int g_nToolBarRowHeight = 28;
int g_nStatusHeight = 20;
}  // namespace

void SetBarHeights(int toolBarRowHeight, int statusHeight) {
  g_nToolBarRowHeight = toolBarRowHeight;
  g_nStatusHeight = statusHeight;
}

cBarMetrics BarMetrics(int vScrollWidth, int hScrollHeight) {
  return cBarMetrics{g_nToolBarRowHeight, g_nStatusHeight, vScrollWidth, hScrollHeight};
}

void cViewLayout::ViewRect(int clientWidth, int clientHeight, int& x, int& y, int& width,
                           int& height) const {
  x = 0;
  y = ToolBarHeight();
  // Only the scroll bars set in m_nViewScroll take room. A 400 x 300 client with one tool bar row
  // of 28, both bars of 16 and status mode 1 of 20 gives a view at y 28 of 384 x 236.
  width = clientWidth - ((m_input.m_nViewScroll & kViewScrollV) ? m_metrics.m_nVScrollWidth : 0);
  // Only mode 1 takes its bar out of the view; a mode-2 bar lies over the view's foot.
  height = clientHeight - y -
           ((m_input.m_nViewScroll & kViewScrollH) ? m_metrics.m_nHScrollHeight : 0) -
           (m_input.m_nStatusMode == 1 ? m_metrics.m_nStatusHeight : 0);
}

cSize cViewLayout::Grow(int width, int height) const {
  cSize s;
  // Unlike ViewRect, any nonzero status mode adds the status height here.
  s.m_nWidth = width + ((m_input.m_nViewScroll & kViewScrollV) ? m_metrics.m_nVScrollWidth : 0);
  s.m_nHeight = height + ((m_input.m_nViewScroll & kViewScrollH) ? m_metrics.m_nHScrollHeight : 0) +
                StatusHeight() + ToolBarHeight();
  return s;
}

}  // namespace mn::editor
