/*
 * Draws the stage view by composing the visible cells onto an off-screen surface at every paint
 * and copying that surface to the widget. The scroll position is the first column and row. CellAt
 * maps pixels to cells by dividing by kCell and adding that position. The tool frame's state is
 * read from a callback at compose time.
 */
#include "stage/stage_view_widget.h"

#include <QPainter>

#include "app/project.h"
#include "ui/surface_paint.h"

namespace mn::editor {
namespace {

// Rounds towards minus infinity, so that the cells left of and above the view are
// negative while a drag leaves it.
int FloorDiv(int value, int by) { return value >= 0 ? value / by : -((-value + by - 1) / by); }

}  // namespace

cStageViewWidget::cStageViewWidget(app::cProject& project, QWidget* parent)
    : QWidget(parent), m_project(project) {
  setObjectName(QStringLiteral("StageView"));
  // The copied surface covers every pixel, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  setMinimumSize(320, 240);
}

void cStageViewWidget::SetFirstCell(int column, int row) {
  // An unchanged position skips the repaint.
  if (column == m_nFirstColumn && row == m_nFirstRow) return;
  m_nFirstColumn = column;
  m_nFirstRow = row;
  update();
}

QPoint cStageViewWidget::CellAt(const QPoint& position) const {
  // Example: x = 40 gives cell 1 and x = -5 gives cell -1; with a first column of 10 those become
  // 11 and 9.
  return QPoint(FloorDiv(position.x(), kCell) + m_nFirstColumn, FloorDiv(position.y(), kCell) + m_nFirstRow);
}

void cStageViewWidget::Compose() {
  // A zero-sized widget still gets a 1 by 1 surface.
  const int w = std::max(1, width());
  const int h = std::max(1, height());
  // The surface is recreated only when the size changes.
  if (m_surface.Width() != w || m_surface.Height() != h) m_surface.CreateSurface(w, h, 32, false);
  const stage::cGraphicSources sources = app::GraphicSourcesOf(m_project);
  // With no stage open a null stage is passed in.
  const stage::cStage* stage = m_project.m_document.m_bStageOpen ? &m_project.m_stage : nullptr;
  stage::cViewToolState tool;
  if (m_fnToolSource) tool = m_fnToolSource();
  // Without a tool source a null tool state is passed, so no frame is drawn.
  stage::DrawStageView(m_surface, stage, m_nFirstColumn, m_nFirstRow, sources, m_fnToolSource ? &tool : nullptr);
}

void cStageViewWidget::paintEvent(QPaintEvent*) {
  Compose();
  QPainter painter(this);
  PaintSurface(painter, QPoint(0, 0), m_surface);
}

}  // namespace mn::editor
