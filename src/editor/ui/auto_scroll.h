#pragma once
// Scrolling a view while a button is held and the mouse has left it. Close to the edge
// the view creeps (one step every eighth sample); far beyond it, it runs (one step per
// sample). Each edge counts on its own.
namespace mn::editor {

struct cScrollPos {
  int m_nX = 0;
  int m_nY = 0;
};

class cAutoScroll {
 public:
  static constexpr int kFastDistance = 32;  // beyond this many pixels: every sample
  static constexpr int kSlowSamples = 8;

  // x, y in view coordinates (outside the view while dragging out of it). Returns the
  // new scroll position, each axis kept within [0, max].
  cScrollPos Sample(int x, int y, int viewWidth, int viewHeight, cScrollPos pos,
                    cScrollPos max);
  void Reset();

 private:
  enum { kLeft, kRight, kTop, kBottom, kEdges };
  // One edge: -1, 0 or +1 step for this sample.
  int Edge(int edge, int distance, int direction);
  int m_anCount[kEdges] = {0, 0, 0, 0};
};

}  // namespace mn::editor
