#pragma once
// The player's window: the game screen of 640 x 480 scaled to the window (kept in
// proportion, black around it), stepped at the stage's frame rate. It reads the
// keyboard through one table (the arrow keys, Z X C V A S D F, Enter, Escape) and
// draws; the rules are the session's.
#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QPointF>
#include <QWidget>
#include <functional>
#include <vector>

#include "media/surface.h"
#include "play/key_script.h"
#include "play/play_session.h"

class QPainter;

namespace mn::play {

class cPlayWindow : public QWidget {
 public:
  // seconds > 0 ends the play after that long; ended runs once when the play ends.
  cPlayWindow(cPlaySession& session, cKeyScript& script, int seconds, std::function<void()> ended);
  // Stops the frames (a picture of one moment).
  void Pause() { m_timer.stop(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Tick();
  bool KeyEvent(QKeyEvent* event, bool down);
  void Finish();
  // The session's texts over the screen drawn at origin with scale.
  void PaintTexts(QPainter& painter, QPointF origin, double scale) const;

  cPlaySession& m_session;
  cKeyScript& m_script;
  int m_nSeconds = 0;
  std::function<void()> m_fnEnded;
  cPlayInput m_keys;    // what the keyboard holds
  cPlayInput m_scripted;  // what the key script holds
  media::cSurface m_view;
  std::vector<media::cViewText> m_texts;  // written over the screen
  QImage m_image;
  QTimer m_timer;
  QElapsedTimer m_clock;
  long long m_nSteps = 0;
  bool m_bFinished = false;
};

}  // namespace mn::play
