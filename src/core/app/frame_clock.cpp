/*
 * Paces frames and counts frames per second from an injected millisecond clock. The first
 * WaitFrame call starts the pacing and the first CountFps call starts the count, each on its own.
 */
#include "app/frame_clock.h"

#include <chrono>

namespace mn::app {

cFrameClock::cFrameClock(std::function<std::int64_t()> now) : m_now(std::move(now)) {}

cFrameClock::cFrameClock()
    : cFrameClock([] {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
      }) {}

bool cFrameClock::WaitFrame(int n) {
  const std::int64_t now = m_now();
  if (!m_bFrameStarted) {
    m_bFrameStarted = true;
    m_nNextTick = now;
  }
  if (n != 0 && now < m_nNextTick) return false;
  // The next tick is set from this call's time, not from the previous tick, so a late frame moves
  // later ones back. For n = 60 the step is 1000 / 60 = 16 ms.
  m_nNextTick = now + (n != 0 ? 1000 / n : 0);
  return true;
}

std::int64_t cFrameClock::MillisecondsToNextFrame() const {
  if (!m_bFrameStarted) return 0;
  const std::int64_t left = m_nNextTick - m_now();
  return left > 0 ? left : 0;
}

int cFrameClock::CountFps() {
  const std::int64_t now = m_now();
  if (!m_bFpsStarted) {
    m_bFpsStarted = true;
    m_nFpsStart = now;
  }
  // Frames are counted until a full second has passed. Then the count becomes the result and
  // counting restarts at 0; the call that closes the second is not itself counted.
  if (now - m_nFpsStart < 1000) {
    ++m_nFpsCount;
    return m_nFpsResult;
  }
  m_nFpsResult = m_nFpsCount;
  m_nFpsStart = now;
  m_nFpsCount = 0;
  return m_nFpsResult;
}

}  // namespace mn::app
