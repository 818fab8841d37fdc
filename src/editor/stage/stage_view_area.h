#pragma once
// The stage view with its two scroll bars. The scroll position is the first visible
// column and row; the bars reach as far as the stage's last whole view. Mouse events
// on the view become stage cells for the tools; the wheel scrolls by the stage's
// wheel direction; a drag that leaves the view scrolls it.
#include <QWidget>

#include "ui/auto_scroll.h"

class QScrollBar;
class QTimer;

namespace mn::editor {

class cStageSession;
class cStageTools;
class cStageViewWidget;

// Scroll steps for a wheel delta: a positive delta goes delta / 120 steps back (left or
// up), a negative delta one step forward.
int WheelSteps(int delta);

class cStageViewArea : public QWidget {
  Q_OBJECT
 public:
  cStageViewArea(cStageSession& session, cStageTools& tools, QWidget* parent = nullptr);

  cStageViewWidget* View() const { return m_pView; }
  QScrollBar* ScrollBar(Qt::Orientation orientation) const;
  // Scrolls to column, row (kept within the bars' ranges).
  void ScrollTo(int column, int row);
  // The bars' ranges after the stage or the view changed size.
  void UpdateRanges();
  // The hero in view when a stage is shown (the window opens, the stage is replaced).
  void ShowInitialView();

 signals:
  // After every mouse message on the view: the cell under the mouse.
  void MouseCellChanged(int column, int row);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MouseEvent(QEvent* event);
  // Scrolls by the wheel; position: where the mouse rests over the view.
  void Wheel(int delta, const QPoint& position);
  void AutoScroll();

  cStageSession& m_session;
  cStageTools& m_tools;
  cStageViewWidget* m_pView;
  QScrollBar* m_pHBar;
  QScrollBar* m_pVBar;
  QTimer* m_pAutoTimer;
  cAutoScroll m_autoScroll;
  QPoint m_lastPos;  // the last mouse position in the view, for auto-scroll
  Qt::MouseButtons m_lastButtons;
};

}  // namespace mn::editor
