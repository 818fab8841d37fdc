#pragma once
// Where a window opens: over its parent or owner (optionally centred), else at the
// remembered position, and always kept inside the desktop work area.
#include <optional>

namespace mn::editor {

struct cRect {
  int m_nX = 0;
  int m_nY = 0;
  int m_nWidth = 0;
  int m_nHeight = 0;
  int Right() const { return m_nX + m_nWidth; }
  int Bottom() const { return m_nY + m_nHeight; }
};

inline constexpr int kNoPosition = -1000;  // a remembered coordinate that means "none"

struct cPlacementInput {
  // The window that places this one (parent or owner), with its frame and client size.
  std::optional<cRect> m_placer;
  int m_nPlacerClientWidth = 0;
  int m_nPlacerClientHeight = 0;
  bool m_bCentre = false;
  int m_nRememberedX = kNoPosition;
  int m_nRememberedY = kNoPosition;
  cRect m_current;   // where the platform put the window (its frame size counts)
  int m_nClientWidth = 0;
  int m_nClientHeight = 0;
  cRect m_workArea;
};

// The top-left corner of the window frame.
void ClampToWorkArea(int& x, int& y, int width, int height, const cRect& workArea);
cRect PlaceWindow(const cPlacementInput& in);

}  // namespace mn::editor
