/*
 * Lays out a view beside its scroll bars and keeps bar ranges and auto-scroll in cell units, so a
 * bar value is the first visible column or row.
 */
#include "ui/view_bars.h"

#include <QGridLayout>
#include <QScrollBar>
#include <algorithm>

#include "ui/auto_scroll.h"

namespace mn::editor {

void LayOutViewWithBars(QWidget& area, QWidget* view, QScrollBar* horizontal, QScrollBar* vertical) {
  auto* grid = new QGridLayout(&area);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  grid->addWidget(view, 0, 0);
  grid->addWidget(vertical, 0, 1);
  grid->addWidget(horizontal, 1, 0);
  horizontal->setFocusPolicy(Qt::NoFocus);
  vertical->setFocusPolicy(Qt::NoFocus);
}

void SetViewBarRanges(QScrollBar* horizontal, QScrollBar* vertical, int columns, int rows, int visibleColumns,
                      int visibleRows) {
  // Ranges stop where the last whole view begins: 100 columns with 30 visible give 0..70, and
  // content smaller than the view gives 0..0. Page steps are at least 1.
  horizontal->setRange(0, std::max(0, columns - visibleColumns));
  vertical->setRange(0, std::max(0, rows - visibleRows));
  horizontal->setPageStep(std::max(1, visibleColumns));
  vertical->setPageStep(std::max(1, visibleRows));
}

bool AutoScrollBars(cAutoScroll& autoScroll, const QPoint& position, const QSize& view, QScrollBar* horizontal,
                    QScrollBar* vertical) {
  const cScrollPos now{horizontal->value(), vertical->value()};
  const cScrollPos next = autoScroll.Sample(position.x(), position.y(), view.width(), view.height(), now,
                                            cScrollPos{horizontal->maximum(), vertical->maximum()});
  // The bars are set only when the sample moved, so the caller can skip a redraw when this returns
  // false.
  if (next.m_nX == now.m_nX && next.m_nY == now.m_nY) return false;
  horizontal->setValue(next.m_nX);
  vertical->setValue(next.m_nY);
  return true;
}

}  // namespace mn::editor
