#pragma once
// A drawing view with its two scroll bars, whose positions are the first visible column
// and row: the layout, the ranges that reach as far as the content's last whole view,
// and the step of auto-scroll while a drag rests outside the view.
#include <QPoint>
#include <QSize>

class QScrollBar;
class QWidget;

namespace mn::editor {

class cAutoScroll;

// Puts view into area with the vertical bar at its right and the horizontal one below.
// The bars never keep the focus: keys belong to the view.
void LayOutViewWithBars(QWidget& area, QWidget* view, QScrollBar* horizontal, QScrollBar* vertical);
// Ranges for content of columns x rows cells of which visibleColumns x visibleRows show.
void SetViewBarRanges(QScrollBar* horizontal, QScrollBar* vertical, int columns, int rows, int visibleColumns,
                      int visibleRows);
// One auto-scroll sample for the mouse at position (view coordinates, outside the view
// while dragging) over a view of size; true when the bars moved.
bool AutoScrollBars(cAutoScroll& autoScroll, const QPoint& position, const QSize& view, QScrollBar* horizontal,
                    QScrollBar* vertical);

}  // namespace mn::editor
