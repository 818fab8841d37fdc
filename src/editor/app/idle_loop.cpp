/*
 * A 60 Hz QTimer runs the added steps. Update starts the timer only while the application is
 * active and at least one source animates, and stops it otherwise. Each tick first asks the frame
 * clock whether a frame is due, then counts fps and frames and runs the steps in the order they
 * were added.
 */
#include "app/idle_loop.h"

#include <QGuiApplication>
#include <algorithm>

namespace mn::editor {

cIdleLoop::cIdleLoop() : cIdleLoop(std::function<std::int64_t()>()) {}

cIdleLoop::cIdleLoop(std::function<std::int64_t()> now)
    : m_clock(now ? app::cFrameClock(std::move(now)) : app::cFrameClock()) {
  m_timer.setTimerType(Qt::PreciseTimer);
  // 1000 / 60 is 16 ms in integer division, slightly faster than 60 Hz; WaitFrame decides whether
  // a tick is a frame.
  m_timer.setInterval(1000 / 60);
  connect(&m_timer, &QTimer::timeout, this, &cIdleLoop::Tick);
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    m_bAppActive = state == Qt::ApplicationActive;
    Update();
  });
  // The offscreen platform counts as active, so the loop can run there.
  m_bAppActive = QGuiApplication::applicationState() == Qt::ApplicationActive ||
                 QGuiApplication::platformName() == QLatin1String("offscreen");
}

void cIdleLoop::AddStep(std::function<void()> step) { m_steps.push_back(std::move(step)); }

void cIdleLoop::SetAnimating(const void* source, bool animating) {
  // Sources are kept once each, so a source that starts twice ends with a single stop.
  auto it = std::find(m_animating.begin(), m_animating.end(), source);
  if (animating && it == m_animating.end()) m_animating.push_back(source);
  if (!animating && it != m_animating.end()) m_animating.erase(it);
  Update();
}

void cIdleLoop::Update() {
  const bool run = m_bAppActive && !m_animating.empty();
  if (run && !m_timer.isActive()) m_timer.start();
  if (!run && m_timer.isActive()) m_timer.stop();
}

void cIdleLoop::Tick() {
  if (!m_clock.WaitFrame(60)) return;
  m_nFps = m_clock.CountFps();
  ++m_nFrame;
  for (const auto& step : m_steps) step();
}

}  // namespace mn::editor
