/*
 * Turns one platform mouse sample into a window's cMouseState. The press latch lives outside the
 * window state, so only the first window to sample a press reports it.
 */
#include "ui/mouse_state.h"

#include "base/error_log.h"

namespace mn::editor {

cPressLatches& ProcessPressLatches() {
  static cPressLatches latches;
  return latches;
}

bool SampleMouse(cMouseState& state, const cMouseInput& input, int viewWidth,
                 int viewHeight, bool force, unsigned steps, cPressLatches& latches) {
  if (!input.m_bCursorKnown) {
    base::TraceText("GetCursorPos失敗！");
    return false;
  }
  const bool inside = input.m_nViewX >= 0 && input.m_nViewX < viewWidth &&
                      input.m_nViewY >= 0 && input.m_nViewY < viewHeight;
  if (!inside && !force) return false;
  state.m_nX = input.m_nViewX;
  state.m_nY = input.m_nViewY;
  state.m_nScreenX = input.m_nScreenX;
  state.m_nScreenY = input.m_nScreenY;

  // These are read before the buttons update, so release edges compare this window's previous
  // sample with the new one. Without kMouseButtons, old and new values match and no release is
  // reported.
  const bool wasLeft = state.m_bLeftDown;
  const bool wasRight = state.m_bRightDown;
  if (steps & kMouseButtons) {
    state.m_bLeftDown = input.m_bLeftDown;
    state.m_bRightDown = input.m_bRightDown;
  }
  if (steps & kMousePressEdges) {
    // Example: two windows sample the same held left button. The first finds the latch clear and
    // reports a press; the second finds it set and does not.
    state.m_bLeftPressed = state.m_bLeftDown && !latches.m_bLeft;
    latches.m_bLeft = state.m_bLeftDown;
    state.m_bRightPressed = state.m_bRightDown && !latches.m_bRight;
    latches.m_bRight = state.m_bRightDown;
  }
  if (steps & kMouseReleaseEdges) {
    state.m_bLeftReleased = wasLeft && !state.m_bLeftDown;
    state.m_bRightReleased = wasRight && !state.m_bRightDown;
  }
  return true;
}

}  // namespace mn::editor
