#pragma once
// Paces the idle animation (60 frames per second) and counts frames per second. The
// clock is passed in, so the pacing can be driven by a test clock.
#include <cstdint>
#include <functional>

namespace mn::app {

class cFrameClock {
 public:
  // now() returns milliseconds on a steady clock.
  explicit cFrameClock(std::function<std::int64_t()> now);
  cFrameClock();

  // True when the next 1/n-second tick has come (16 ms for n = 60; n = 0 always true).
  bool WaitFrame(int n);
  // Milliseconds until the next tick (0 when it has come).
  std::int64_t MillisecondsToNextFrame() const;
  // Frames counted in the last whole second.
  int CountFps();

 private:
  std::function<std::int64_t()> m_now;
  bool m_bFrameStarted = false;
  std::int64_t m_nNextTick = 0;
  bool m_bFpsStarted = false;
  std::int64_t m_nFpsStart = 0;
  int m_nFpsCount = 0;
  int m_nFpsResult = 0;
};

}  // namespace mn::app
