#pragma once
// The layout arithmetic of an editor window: the view area is what the client area
// leaves after the tool bar rows, the status bar and the view's own scroll bars. The
// tool bar row height and the status bar height are process-wide, from the editor
// settings read at start-up.
namespace mn::editor {

enum eViewScroll : int { kViewScrollH = 1, kViewScrollV = 2 };

struct cLayoutInput {
  int m_nClientWidth = 0;
  int m_nClientHeight = 0;
  int m_nMinWidth = 0;
  int m_nMinHeight = 0;
  int m_nMaxWidth = 0;
  int m_nMaxHeight = 0;
  int m_nToolBarRows = 0;
  int m_nStatusMode = 0;  // 0 none; 1 or 2 a status bar of fixed height at the bottom
  int m_nViewScroll = 0;  // eViewScroll bits
};

struct cBarMetrics {
  int m_nToolBarRowHeight = 28;
  int m_nStatusHeight = 20;
  int m_nVScrollWidth = 16;
  int m_nHScrollHeight = 16;
};

// Set once at start-up from EditConfig (tool bar row height, status bar height).
void SetBarHeights(int toolBarRowHeight, int statusHeight);
// The process-wide values with the given scroll bar sizes.
cBarMetrics BarMetrics(int vScrollWidth, int hScrollHeight);

struct cSize {
  int m_nWidth = 0;
  int m_nHeight = 0;
};

class cViewLayout {
 public:
  cViewLayout() = default;
  cViewLayout(const cLayoutInput& input, const cBarMetrics& metrics)
      : m_input(input), m_metrics(metrics) {}

  int ToolBarHeight() const { return m_input.m_nToolBarRows * m_metrics.m_nToolBarRowHeight; }
  int StatusHeight() const { return m_input.m_nStatusMode != 0 ? m_metrics.m_nStatusHeight : 0; }
  // The view rectangle (x, y, width, height) for a client area of the given size.
  void ViewRect(int clientWidth, int clientHeight, int& x, int& y, int& width,
                int& height) const;
  // The requested client size with the bars added; the same extras go onto the
  // minimum and maximum sizes.
  cSize InitialClient() const { return Grow(m_input.m_nClientWidth, m_input.m_nClientHeight); }
  cSize MinClient() const { return Grow(m_input.m_nMinWidth, m_input.m_nMinHeight); }
  cSize MaxClient() const { return Grow(m_input.m_nMaxWidth, m_input.m_nMaxHeight); }
  const cLayoutInput& Input() const { return m_input; }
  const cBarMetrics& Metrics() const { return m_metrics; }

 private:
  cSize Grow(int width, int height) const;
  cLayoutInput m_input;
  cBarMetrics m_metrics;
};

}  // namespace mn::editor
