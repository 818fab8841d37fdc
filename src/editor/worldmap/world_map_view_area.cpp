/*
 * Wraps the world map view with two scroll bars whose values are the first visible column and row,
 * and filters the view's events. A resize recomputes the bar ranges, and a wheel event steps one
 * bar. Mouse messages are swallowed and turned into cursor cells, then into left samples or right
 * press and release calls on the session. While a right-button pick rests outside the view, a
 * timer scrolls it. The owning window supplies the event dialog and popup handlers and listens to
 * CursorMoved and Edited.
 */
#include "worldmap/world_map_view_area.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include "stage/stage_view_area.h"
#include "ui/view_bars.h"
#include "worldmap/world_map_session.h"
#include "worldmap/world_map_view_widget.h"

namespace mn::editor {
namespace {

// Timer interval in milliseconds.
constexpr int kAutoScrollMs = 30;  // samples while a pick rests outside the view

// Double clicks are included because MouseEvent treats them as presses.
bool IsMouseEvent(QEvent::Type type) {
  return type == QEvent::MouseMove || type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
         type == QEvent::MouseButtonDblClick;
}

}  // namespace

cWorldMapViewArea::cWorldMapViewArea(app::cProject& project, worldmap::cWorldMapSession& session, QWidget* parent)
    : QWidget(parent),
      m_session(session),
      m_pView(new cWorldMapViewWidget(project, session, this)),
      m_pHBar(new QScrollBar(Qt::Horizontal, this)),
      m_pVBar(new QScrollBar(Qt::Vertical, this)),
      m_pAutoTimer(new QTimer(this)) {
  // The view reports its events to this object's eventFilter from here on.
  LayOutViewWithBars(*this, m_pView, m_pHBar, m_pVBar);
  m_pView->installEventFilter(this);
  // Each bar change passes both bar values, so the view always receives a full first cell.
  connect(m_pHBar, &QScrollBar::valueChanged, this, [this](int column) { m_pView->SetFirstCell(column, m_pVBar->value()); });
  connect(m_pVBar, &QScrollBar::valueChanged, this, [this](int row) { m_pView->SetFirstCell(m_pHBar->value(), row); });
  m_pAutoTimer->setInterval(kAutoScrollMs);
  connect(m_pAutoTimer, &QTimer::timeout, this, &cWorldMapViewArea::AutoScroll);
  // The ranges are set once here; later resizes of the view redo them through the filter.
  UpdateRanges();
}

QScrollBar* cWorldMapViewArea::ScrollBar(Qt::Orientation orientation) const {
  return orientation == Qt::Horizontal ? m_pHBar : m_pVBar;
}

void cWorldMapViewArea::ScrollTo(int column, int row) {
  m_pHBar->setValue(column);
  m_pVBar->setValue(row);
}

void cWorldMapViewArea::UpdateRanges() {
  // Ranges come from the map size in cells and the number of whole cells that fit. For example, a
  // 640-pixel-wide view shows 640/32 = 20 columns.
  SetViewBarRanges(m_pHBar, m_pVBar, m_session.Map().m_nWidth, m_session.Map().m_nHeight, m_pView->VisibleColumns(),
                   m_pView->VisibleRows());
  // Repaints even when the range change left the scroll value as it was.
  m_pView->update();
}

bool cWorldMapViewArea::eventFilter(QObject* watched, QEvent* event) {
  // Only the view's events are handled here. All others, and view events such as keys, go on to
  // the base filter.
  if (watched == m_pView) {
    if (event->type() == QEvent::Resize) {
      UpdateRanges();
    } else if (IsMouseEvent(event->type())) {
      // Returning true keeps the view widget itself from getting mouse events.
      MouseEvent(event);
      return true;
    } else if (event->type() == QEvent::Wheel) {
      // The wheel scrolls the rows; a sideways wheel (or Shift) the columns.
      auto* wheel = static_cast<QWheelEvent*>(event);
      const QPoint delta = wheel->angleDelta();
      // A purely horizontal wheel has a vertical delta of 0.
      const bool sideways = delta.y() == 0 || wheel->modifiers().testFlag(Qt::ShiftModifier);
      QScrollBar* bar = sideways ? m_pHBar : m_pVBar;
      // The vertical delta is used whenever there is one, so Shift with an ordinary wheel moves
      // the columns by the vertical amount.
      bar->setValue(bar->value() + WheelSteps(delta.y() != 0 ? delta.y() : delta.x()));
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void cWorldMapViewArea::FollowCursor() {
  // CursorCellAt clamps the position into the view, so a mouse outside it still gives an edge
  // cell.
  const QPoint cell = m_pView->CursorCellAt(m_lastPos);
  m_session.SetCursor(cell.x(), cell.y());
}

void cWorldMapViewArea::MouseEvent(QEvent* event) {
  auto* mouse = static_cast<QMouseEvent*>(event);
  // Kept for the auto-scroll timer, which has no mouse event to read. The global point says where
  // the popup opens.
  m_lastPos = mouse->position().toPoint();
  m_lastGlobal = mouse->globalPosition().toPoint();
  // The cursor moves before dispatch, so a press or sample acts on the cell under the mouse.
  FollowCursor();
  switch (event->type()) {
    case QEvent::MouseMove:
      // The flag is cleared when a dialog takes the stroke. The button test skips moves where the
      // left button is no longer down.
      if (m_bLeftHeld && mouse->buttons().testFlag(Qt::LeftButton)) LeftSample(false);
      // A pick dragged out of the view scrolls it.
      if (m_session.Pick().Picking() && !m_pView->rect().contains(m_lastPos)) m_pAutoTimer->start();
      else m_pAutoTimer->stop();
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // A double click is treated as another press.
      Press(mouse->button());
      break;
    case QEvent::MouseButtonRelease:
      Release(mouse->button());
      break;
    default:
      break;
  }
  // After any mouse message the view repaints and the window gets the cursor cell, even when
  // nothing changed.
  m_pView->update();
  emit CursorMoved(m_session.CursorX(), m_session.CursorY());
}

void cWorldMapViewArea::Press(Qt::MouseButton button) {
  // A press focuses the view and activates its window, so the click also brings the editor
  // forward.
  m_pView->setFocus(Qt::MouseFocusReason);
  window()->activateWindow();
  if (button == Qt::LeftButton) {
    m_bLeftHeld = true;
    LeftSample(true);
  } else if (button == Qt::RightButton) {
    // A second right press while a pick is still on (its release was lost) ends it.
    if (m_session.Pick().Picking()) m_session.CancelPick();
    // Edited goes out after every right press, whether or not the session changed.
    m_session.RightPress();
    emit Edited();
  }
}

void cWorldMapViewArea::Release(Qt::MouseButton button) {
  if (button == Qt::LeftButton) {
    m_bLeftHeld = false;
  } else if (button == Qt::RightButton) {
    // A right release ends any auto scroll from the pick and resets its scroll state.
    m_pAutoTimer->stop();
    m_autoScroll.Reset();
    // When the release edited nothing, event mode with the cursor on the map asks for the popup.
    // If no handler is set, nothing shows.
    if (m_session.RightRelease()) emit Edited();
    else if (m_session.EventMode() && m_session.CursorInside() && m_fnPopup) m_fnPopup(m_lastGlobal);
  }
}

void cWorldMapViewArea::LeftSample(bool press) {
  // Edited goes out for every sample, before any dialog runs.
  const worldmap::cLeftSample sample = m_session.LeftSample(press);
  emit Edited();
  if (!sample.OpensDialog()) return;
  // The dialog takes the button's release: the stroke ends here.
  m_bLeftHeld = false;
  // The held flag is already cleared, so mouse moves during or after the dialog do not sample
  // again.
  if (m_fnEventDialog) m_fnEventDialog(sample);
}

void cWorldMapViewArea::AutoScroll() {
  // Stops once the pick has ended or the mouse is back inside the view.
  if (!m_session.Pick().Picking() || m_pView->rect().contains(m_lastPos)) {
    m_pAutoTimer->stop();
    m_autoScroll.Reset();
    return;
  }
  // AutoScrollBars decides on each tick whether to move. A false return means nothing moved, so no
  // signal goes out.
  if (!AutoScrollBars(m_autoScroll, m_lastPos, m_pView->size(), m_pHBar, m_pVBar)) return;
  // The same mouse position now lies over another cell.
  FollowCursor();
  m_pView->update();
  emit CursorMoved(m_session.CursorX(), m_session.CursorY());
}

}  // namespace mn::editor
