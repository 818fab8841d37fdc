#pragma once
// The mouse as a window sees it: the position in view coordinates and the two buttons
// with their press and release edges. Every window samples it on each message, so a
// handler can ask "was the left button pressed just now" without keeping its own state.
namespace mn::editor {

class cMouseState {
 public:
  int m_nX = 0;  // view coordinates; may lie outside the view while a drag is forced
  int m_nY = 0;
  int m_nScreenX = 0;  // where a popup menu opens
  int m_nScreenY = 0;
  bool m_bLeftDown = false;
  bool m_bRightDown = false;
  bool m_bLeftPressed = false;   // only on the first sample after a press
  bool m_bRightPressed = false;
  bool m_bLeftReleased = false;  // only on the first sample after a release
  bool m_bRightReleased = false;
};

// What the platform reports for one sample.
struct cMouseInput {
  bool m_bCursorKnown = true;
  int m_nViewX = 0;  // cursor relative to the view origin
  int m_nViewY = 0;
  int m_nScreenX = 0;
  int m_nScreenY = 0;
  bool m_bLeftDown = false;
  bool m_bRightDown = false;
};

// A press is reported once per process, not once per window: the latches are shared
// by every window (one interface thread touches them).
struct cPressLatches {
  bool m_bLeft = false;
  bool m_bRight = false;
};
cPressLatches& ProcessPressLatches();

enum eMouseStep : unsigned { kMousePosition = 0, kMouseButtons = 1, kMousePressEdges = 2,
                             kMouseReleaseEdges = 4, kMouseAllSteps = 7 };

// Updates state from one sample. An unforced sample outside the view (width x height)
// stores nothing and skips the button steps; returns false then, true otherwise.
bool SampleMouse(cMouseState& state, const cMouseInput& input, int viewWidth,
                 int viewHeight, bool force, unsigned steps = kMouseAllSteps,
                 cPressLatches& latches = ProcessPressLatches());

}  // namespace mn::editor
