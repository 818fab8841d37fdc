#pragma once
// The idle step of the main loop. While something animates (palette windows, the
// animation preview) and the editor is the active application, it runs 60 times a
// second; otherwise its timer is stopped and the editor waits for events, using no
// processor time.
#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

#include "app/frame_clock.h"

namespace mn::editor {

class cIdleLoop : public QObject {
  Q_OBJECT
 public:
  cIdleLoop();
  // now() gives milliseconds on a steady clock (a test clock in tests).
  explicit cIdleLoop(std::function<std::int64_t()> now);

  // A step that runs once per frame (window OnFrame, palette animation, redraw).
  void AddStep(std::function<void()> step);
  // Something starts or stops animating; the loop runs while any source animates.
  void SetAnimating(const void* source, bool animating);
  bool Running() const { return m_timer.isActive(); }
  int Fps() const { return m_nFps; }
  long long FrameNumber() const { return m_nFrame; }

  // One tick of the timer: when the next 1/60 s has come, the steps run as a frame.
  void Tick();

 private:
  void Update();

  QTimer m_timer;
  app::cFrameClock m_clock;
  std::vector<std::function<void()>> m_steps;
  std::vector<const void*> m_animating;
  bool m_bAppActive = true;
  int m_nFps = 0;
  long long m_nFrame = 0;
};

}  // namespace mn::editor
