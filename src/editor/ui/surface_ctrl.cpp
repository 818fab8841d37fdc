/*
 * Pairs a widget that paints whatever image it holds with a control that sizes that image and lets
 * its owner replace or repaint it. Attach must run first, because every other control call goes
 * through the stored widget pointer.
 */
#include "ui/surface_ctrl.h"

#include <QPainter>

#include "ui/dialog.h"

namespace mn::editor {

cSurfaceWidget::cSurfaceWidget(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void cSurfaceWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  if (m_image.isNull()) {
    painter.fillRect(rect(), Qt::black);
    return;
  }
  painter.drawImage(0, 0, m_image);
}

void cSurfaceCtrl::Attach(cDialog& owner, cSurfaceWidget* widget, int id, int width, int height) {
  AttachBase(owner, widget, id, kKindSurface);
  m_pSurface = widget;
  if (width > 0 && height > 0) widget->setFixedSize(width, height);
  const QSize size = widget->size();
  // The image is rebuilt only when its size differs, then cleared to black either way.
  if (widget->m_image.size() != size)
    widget->m_image = QImage(size, QImage::Format_RGB32);
  widget->m_image.fill(Qt::black);
  owner.SetFocusTarget(widget);
}

void cSurfaceCtrl::SetImage(const QImage& image) {
  m_pSurface->m_image = image;
  m_pSurface->update();
}

}  // namespace mn::editor
