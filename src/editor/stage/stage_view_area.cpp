/*
 * Holds the stage view and two scroll bars; each bar's value is the view's first column or row and
 * is pushed to the view on every change. An event filter on the view takes all of its mouse and
 * wheel events. Each one becomes a cell under the mouse, calls into cStageTools, and ends with
 * MouseCellChanged. While a drag rests outside the view, a timer repeats AutoScroll. Ranges follow
 * view resizes and stage size changes, and a replaced stage resets the tools and shows the initial
 * view again.
 */
#include "stage/stage_view_area.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include "app/project.h"
#include "stage/stage_session.h"
#include "stage/stage_tools.h"
#include "stage/stage_view_widget.h"
#include "ui/view_bars.h"

namespace mn::editor {
namespace {

// One wheel notch in Qt's angle delta.
constexpr int kWheelNotch = 120;
constexpr int kAutoScrollMs = 30;  // samples while a drag rests outside the view

bool IsMouseEvent(QEvent::Type type) {
  return type == QEvent::MouseMove || type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
         type == QEvent::MouseButtonDblClick;
}

}  // namespace

// Example: a delta of 240 gives -2, a delta of 60 gives 0 by integer division, and a delta of -240
// gives 1.
int WheelSteps(int delta) {
  if (delta > 0) return -(delta / kWheelNotch);
  // Any negative delta is a single step, whatever its size.
  if (delta < 0) return 1;
  return 0;
}

cStageViewArea::cStageViewArea(cStageSession& session, cStageTools& tools, QWidget* parent)
    : QWidget(parent),
      m_session(session),
      m_tools(tools),
      m_pView(new cStageViewWidget(session.Project(), this)),
      m_pHBar(new QScrollBar(Qt::Horizontal, this)),
      m_pVBar(new QScrollBar(Qt::Vertical, this)),
      m_pAutoTimer(new QTimer(this)) {
  LayOutViewWithBars(*this, m_pView, m_pHBar, m_pVBar);
  m_pView->installEventFilter(this);
  // The view calls this at every paint, so the frame always shows the tools' current state.
  m_pView->SetToolSource([&tools] { return tools.ViewState(); });
  // Each bar's handler reads the other bar's current value, so the view always gets both
  // coordinates.
  connect(m_pHBar, &QScrollBar::valueChanged, this, [this](int column) { m_pView->SetFirstCell(column, m_pVBar->value()); });
  connect(m_pVBar, &QScrollBar::valueChanged, this, [this](int row) { m_pView->SetFirstCell(m_pHBar->value(), row); });
  m_pAutoTimer->setInterval(kAutoScrollMs);
  connect(m_pAutoTimer, &QTimer::timeout, this, &cStageViewArea::AutoScroll);
  // Ranges are updated before ShowInitialView, so its ScrollTo is clamped to the new stage's
  // ranges.
  connect(&session, &cStageSession::StageWasReplaced, this, [this] {
    m_tools.Reset();
    UpdateRanges();
    ShowInitialView();
  });
  connect(&session, &cStageSession::StageSizeChanged, this, &cStageViewArea::UpdateRanges);
  UpdateRanges();
  ShowInitialView();
}

QScrollBar* cStageViewArea::ScrollBar(Qt::Orientation orientation) const {
  return orientation == Qt::Horizontal ? m_pHBar : m_pVBar;
}

void cStageViewArea::ScrollTo(int column, int row) {
  m_pHBar->setValue(column);
  m_pVBar->setValue(row);
}

void cStageViewArea::UpdateRanges() {
  const app::cProject& project = m_session.Project();
  const bool open = project.m_document.m_bStageOpen;
  // With no stage open the ranges are computed for a size of zero.
  SetViewBarRanges(m_pHBar, m_pVBar, open ? project.m_stage.m_nWidth : 0, open ? project.m_stage.m_nHeight : 0,
                   m_pView->VisibleColumns(), m_pView->VisibleRows());
}

void cStageViewArea::ShowInitialView() {
  const app::cProject& project = m_session.Project();
  int column = 0, row = 0;
  // The bars stay where they are when InitialViewCell finds no cell.
  if (project.m_document.m_bStageOpen && stage::InitialViewCell(project.m_stage, column, row)) ScrollTo(column, row);
}

bool cStageViewArea::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_pView) {
    // A resize changes how many whole cells fit; the event still goes on to the view.
    if (event->type() == QEvent::Resize) {
      UpdateRanges();
    } else if (IsMouseEvent(event->type())) {
      MouseEvent(event);
      // Returning true keeps the view itself from handling mouse events.
      return true;
    } else if (event->type() == QEvent::Wheel) {
      const auto* wheel = static_cast<QWheelEvent*>(event);
      const QPoint delta = wheel->angleDelta();
      // A purely horizontal wheel uses the x delta.
      Wheel(delta.y() != 0 ? delta.y() : delta.x(), wheel->position().toPoint());
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void cStageViewArea::Wheel(int delta, const QPoint& position) {
  // A nonzero direction scrolls rows and zero scrolls columns, by the same number of steps.
  const bool vertical = m_session.Project().m_stage.m_nWheelDirection != 0;
  QScrollBar* bar = vertical ? m_pVBar : m_pHBar;
  bar->setValue(bar->value() + WheelSteps(delta));
  // The mouse rests while the stage moves under it: it is over another cell now.
  if (!m_session.Project().m_document.m_bStageOpen) return;
  m_lastPos = position;
  const QPoint cell = m_pView->CellAt(position);
  m_tools.SetMouseCell(cell.x(), cell.y());
  m_pView->update();
  emit MouseCellChanged(cell.x(), cell.y());
}

void cStageViewArea::MouseEvent(QEvent* event) {
  if (!m_session.Project().m_document.m_bStageOpen) return;
  auto* mouse = static_cast<QMouseEvent*>(event);
  m_lastPos = mouse->position().toPoint();
  // Stored because AutoScroll runs from the timer and has no event to read the buttons from.
  m_lastButtons = mouse->buttons();
  const QPoint cell = m_pView->CellAt(m_lastPos);
  m_tools.SetMouseCell(cell.x(), cell.y());
  // button() names only the button that changed, so both are false on a move.
  const bool left = mouse->button() == Qt::LeftButton;
  const bool right = mouse->button() == Qt::RightButton;
  switch (event->type()) {
    case QEvent::MouseMove:
      m_tools.Move(m_lastButtons.testFlag(Qt::LeftButton), m_lastButtons.testFlag(Qt::RightButton));
      // The first step happens at once; the timer takes over from there.
      if (m_tools.Dragging() && !m_pView->rect().contains(m_lastPos)) {
        AutoScroll();
        m_pAutoTimer->start();
      } else {
        m_pAutoTimer->stop();
      }
      break;
    case QEvent::MouseButtonPress:
      if (left) {
        // Any press counts as an edit, even one that changes nothing.
        m_session.StageEdited();
        m_pView->setFocus(Qt::MouseFocusReason);
        window()->activateWindow();
        if (m_session.Tool() != stage::kToolRegion) m_tools.LeftDown();
      } else if (right) {
        m_tools.RightDown();
      }
      break;
    case QEvent::MouseButtonRelease:
      if (left) m_tools.LeftUp();
      else if (right) m_tools.RightUp();
      // The timer stops only when no drag remains; releasing one button while the other still
      // drags keeps it running.
      if (!m_tools.Dragging()) {
        m_pAutoTimer->stop();
        m_autoScroll.Reset();
      }
      break;
    case QEvent::MouseButtonDblClick:
      if (right) m_tools.RightDoubleClick();
      break;
    default:
      break;
  }
  emit MouseCellChanged(m_tools.MouseX(), m_tools.MouseY());
}

void cStageViewArea::AutoScroll() {
  // The timer stops itself when the drag has ended elsewhere or the stage has closed.
  if (!m_tools.Dragging() || !m_session.Project().m_document.m_bStageOpen) {
    m_pAutoTimer->stop();
    m_autoScroll.Reset();
    return;
  }
  // Nothing more happens unless the bars actually moved.
  if (!AutoScrollBars(m_autoScroll, m_lastPos, m_pView->size(), m_pHBar, m_pVBar)) return;
  // The same mouse position now lies over another cell.
  const QPoint cell = m_pView->CellAt(m_lastPos);
  m_tools.SetMouseCell(cell.x(), cell.y());
  // Move gets the buttons held at the last event, so the pen keeps stamping and a region keeps
  // growing while the view scrolls.
  m_tools.Move(m_lastButtons.testFlag(Qt::LeftButton), m_lastButtons.testFlag(Qt::RightButton));
  emit MouseCellChanged(cell.x(), cell.y());
}

}  // namespace mn::editor
