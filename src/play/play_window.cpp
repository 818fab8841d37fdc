/*
 * Drives a cPlaySession in a Qt window. A precise timer fires about every 8 ms, and Tick works out
 * from the elapsed clock how many fixed frames are due. It steps the session that many times, at
 * most five per tick, with the keyboard's keys merged with the key script's, then redraws the
 * session's surface and texts into m_view and m_texts. paintEvent turns that surface into an RGB32
 * image scaled to fit, writes the texts over it with a shadow and records the first shown frame.
 * The play ends through the session, the seconds limit or the window closing, and Finish then
 * stops the timer and runs the ended callback once.
 */
#include "play/play_window.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QKeyEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "media/colour.h"

namespace mn::play {
namespace {

// After a stall the game catches up at most this many frames at once.
constexpr int kMaxCatchUp = 5;

// The keyboard's keys of the game: the one table from Qt's keys to the game's.
struct cKeyMapping {
  int m_nQtKey;
  ePlayKey m_eKey;
};
// Return and the keypad's Enter both give kKeyEnter; a key not in this table is handed on to
// QWidget.
constexpr cKeyMapping kKeyboard[] = {
    {Qt::Key_Left, kKeyLeft}, {Qt::Key_Right, kKeyRight}, {Qt::Key_Up, kKeyUp},       {Qt::Key_Down, kKeyDown},
    {Qt::Key_Z, kKeyZ},       {Qt::Key_X, kKeyX},         {Qt::Key_C, kKeyC},         {Qt::Key_V, kKeyV},
    {Qt::Key_A, kKeyA},       {Qt::Key_S, kKeyS},         {Qt::Key_D, kKeyD},         {Qt::Key_F, kKeyF},
    {Qt::Key_Return, kKeyEnter}, {Qt::Key_Enter, kKeyEnter}, {Qt::Key_Escape, kKeyEscape},
};

std::optional<ePlayKey> KeyOf(int key) {
  for (const cKeyMapping& mapping : kKeyboard)
    if (mapping.m_nQtKey == key) return mapping.m_eKey;
  return std::nullopt;
}

}  // namespace

cPlayWindow::cPlayWindow(cPlaySession& session, cKeyScript& script, int seconds, std::function<void()> ended)
    : m_session(session), m_script(script), m_nSeconds(seconds),
      m_fnEnded(std::move(ended)) {
  setWindowTitle(QStringLiteral("テストプレイ"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(640, 480);
  m_timer.setTimerType(Qt::PreciseTimer);
  // The timer ticks at 120 Hz, the highest rate a stage may ask for, so a due frame never waits
  // more than one tick; how many frames to step is decided from the clock, not from the ticks.
  m_timer.setInterval(1000 / 120);
  connect(&m_timer, &QTimer::timeout, this, [this] { Tick(); });
  m_clock.start();
  // A first Draw before the timer starts gives paintEvent a screen to show before the first Tick.
  m_session.Draw(m_view, &m_texts);
  m_timer.start();
}

void cPlayWindow::Tick() {
  // Fixed steps at the stage's frame rate against the clock, whatever the timer's jitter.
  const long long frameMicros = 1000000 / m_session.FrameRate();
  // Frames due so far: at 60 frames per second frameMicros is 16666, so after 50 ms (50000 µs) 3
  // frames are due.
  const long long due = m_clock.nsecsElapsed() / 1000 / frameMicros;
  int steps = 0;
  while (m_nSteps < due && steps < kMaxCatchUp && m_session.Ended() == ePlayEnd::None) {
    // The script is applied by step number, so a scripted run presses the same keys on the same
    // frames however the timer fires.
    m_script.Apply(m_nSteps, m_scripted);
    m_session.Step(m_keys.Or(m_scripted));
    ++m_nSteps;
    ++steps;
    // The limit counts steps at 60 per second: a limit of 10 ends the play after 600 steps.
    if (m_nSeconds > 0 && m_nSteps >= 60LL * m_nSeconds) m_session.End(ePlayEnd::Seconds);
  }
  if (m_nSteps < due) m_nSteps = due;  // a long stall is not made up
  // Only a tick that stepped redraws; the text list is emptied first so the texts of earlier
  // frames do not stay.
  if (steps > 0) {
    m_texts.clear();
    m_session.Draw(m_view, &m_texts);
    update();
  }
  // Checked after the redraw, so the last frame is shown; Finish runs its work once although both
  // Tick and closeEvent call it.
  if (m_session.Ended() != ePlayEnd::None) Finish();
}

void cPlayWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  // Until Draw has made a surface, only the black fill shows.
  if (m_view.Empty()) return;
  // The QImage wraps the exported pixels without copying them, so pixels must outlive drawImage,
  // which it does within this scope.
  const std::vector<std::uint32_t> pixels = media::ExportRgb32(m_view);
  const QImage image(reinterpret_cast<const uchar*>(pixels.data()), m_view.Width(), m_view.Height(),
                     m_view.Width() * 4, QImage::Format_RGB32);
  // The screen scaled to the window in proportion, centred.
  const double scale = std::min(width() / double(kScreenWidth), height() / double(kScreenHeight));
  // Example: a 1280 x 720 window gives scale min(2, 1.5) = 1.5, so a 960 x 720 picture is placed
  // at x 160, y 0.
  const int w = static_cast<int>(kScreenWidth * scale);
  const int h = static_cast<int>(kScreenHeight * scale);
  painter.drawImage(QRect((width() - w) / 2, (height() - h) / 2, w, h), image);
  PaintTexts(painter, QPointF((width() - w) / 2.0, (height() - h) / 2.0), scale);
  // The session keeps only the first time given, so later paints do not change it.
  m_session.FirstFrameShown(QDateTime::currentMSecsSinceEpoch());
}

void cPlayWindow::PaintTexts(QPainter& painter, QPointF origin, double scale) const {
  if (m_texts.empty()) return;
  // The system's face; where the machine lacks it, a Japanese face of the system.
  const media::cFontSpec spec = m_session.Font();
  QFont face;
  // Families are tried in order, the system data's face first.
  face.setFamilies({QString::fromStdString(spec.m_strFace), QStringLiteral("IPAGothic"),
                    QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL Gothic")});
  // The pixel size follows the cell height scaled with the screen, with a minimum of 1 so a tiny
  // window still gets a usable font.
  face.setPixelSize(std::max(1, static_cast<int>(spec.m_nCellHeight * scale)));
  painter.save();
  painter.setFont(face);
  const double ascent = QFontMetricsF(face).ascent();
  for (const media::cViewText& text : m_texts) {
    const QString shown = QString::fromStdString(text.m_strText);
    // Text positions give the top of the cell in screen dots; adding the ascent turns that into
    // the baseline drawText expects.
    const QPointF base = origin + QPointF(text.m_nX * scale, text.m_nY * scale + ascent);
    painter.setPen(Qt::black);
    // A black copy one pixel down and right gives each text a shadow, so it reads over any
    // background.
    painter.drawText(base + QPointF(1, 1), shown);
    painter.setPen(QColor(text.m_Colour.m_nRed, text.m_Colour.m_nGreen, text.m_Colour.m_nBlue));
    painter.drawText(base, shown);
  }
  painter.restore();
}

bool cPlayWindow::KeyEvent(QKeyEvent* event, bool down) {
  // Auto-repeat events of both kinds are swallowed, so a held key stays held instead of being
  // released and pressed again.
  if (event->isAutoRepeat()) return true;
  const std::optional<ePlayKey> key = KeyOf(event->key());
  // False lets the caller hand an unmapped key to QWidget.
  if (!key) return false;
  m_keys.Set(*key, down);
  return true;
}

void cPlayWindow::keyPressEvent(QKeyEvent* event) {
  if (!KeyEvent(event, true)) QWidget::keyPressEvent(event);
}

void cPlayWindow::keyReleaseEvent(QKeyEvent* event) {
  if (!KeyEvent(event, false)) QWidget::keyReleaseEvent(event);
}

void cPlayWindow::closeEvent(QCloseEvent* event) {
  // End keeps the first reason, so closing a play that has already ended leaves that reason in
  // place.
  m_session.End(ePlayEnd::Closed);
  Finish();
  event->accept();
}

void cPlayWindow::Finish() {
  if (m_bFinished) return;
  m_bFinished = true;
  m_timer.stop();
  if (m_fnEnded) m_fnEnded();
}

}  // namespace mn::play
