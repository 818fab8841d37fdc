/*
 * On each paint, draws the visible part of the world map into an off-screen surface and copies it
 * onto the widget, then writes the texts the drawing returned on top. The first visible column and
 * row come from SetFirstCell, and the cursor frame comes from the session. The session is held by
 * const reference: the widget reads it but never changes it.
 */
#include "worldmap/world_map_view_widget.h"

#include <QPainter>
#include <algorithm>

#include "app/project.h"
#include "ui/surface_paint.h"
#include "worldmap/world_map_session.h"
#include "worldmap/world_map_view.h"

namespace mn::editor {

cWorldMapViewWidget::cWorldMapViewWidget(app::cProject& project, const worldmap::cWorldMapSession& session,
                                         QWidget* parent)
    : QWidget(parent), m_project(project), m_session(session) {
  setObjectName(QStringLiteral("WorldMapView"));
  // Every pixel is covered by the composed surface, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  // Tracking delivers moves with no button held, so the cursor cell follows the mouse.
  setMouseTracking(true);
  setMinimumSize(160, 128);
}

void cWorldMapViewWidget::SetFirstCell(int column, int row) {
  // Equal values skip the repaint. Each bar change sends both values, so one of them often stays
  // the same.
  if (column == m_nFirstColumn && row == m_nFirstRow) return;
  m_nFirstColumn = column;
  m_nFirstRow = row;
  update();
}

QPoint cWorldMapViewWidget::CursorCellAt(const QPoint& position) const {
  // Clamping keeps the result on a visible cell. In a 640-wide view scrolled to column 10, x = -5
  // gives column 10 and x = 700 gives 639/32 + 10 = 29.
  const int x = std::clamp(position.x(), 0, std::max(0, width() - 1));
  const int y = std::clamp(position.y(), 0, std::max(0, height() - 1));
  return QPoint(x / kCell + m_nFirstColumn, y / kCell + m_nFirstRow);
}

void cWorldMapViewWidget::Compose() {
  // At least 1×1, so a zero-size widget still gets a surface.
  const int w = std::max(1, width());
  const int h = std::max(1, height());
  // The surface is recreated only when the widget's size has changed.
  if (m_surface.Width() != w || m_surface.Height() != h) m_surface.CreateSurface(w, h, 32, false);
  const worldmap::cCellRect cursor = m_session.CursorFrame();
  // The returned texts are kept for the paint step and for Texts().
  m_aTexts = worldmap::DrawWorldMapView(m_surface, m_session.Map(), m_nFirstColumn, m_nFirstRow,
                                        worldmap::WorldPicturesOf(*m_project.m_images), &cursor);
}

void cWorldMapViewWidget::paintEvent(QPaintEvent*) {
  Compose();
  QPainter painter(this);
  PaintSurface(painter, QPoint(0, 0), m_surface);
  PaintViewTexts(painter, QPoint(0, 0), m_aTexts, m_surface.Font());
}

}  // namespace mn::editor
