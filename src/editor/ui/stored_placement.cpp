/*
 * Copies a widget's position and size into a placement record and back. m_nStored marks the record
 * as filled, and restoring skips the resize when either stored size is zero or less.
 */
#include "ui/stored_placement.h"

#include <QWidget>

#include "app/window_placement.h"

namespace mn::editor {

void StoreWindowPlacement(const QWidget& window, app::cWindowPlacement& placement) {
  placement.m_nStored = 1;
  placement.m_nX = window.x();
  placement.m_nY = window.y();
  placement.m_nWidth = window.width();
  placement.m_nHeight = window.height();
}

bool RestoreWindowPlacement(QWidget& window, const app::cWindowPlacement& placement) {
  if (placement.m_nStored == 0) return false;
  if (placement.m_nWidth > 0 && placement.m_nHeight > 0) window.resize(placement.m_nWidth, placement.m_nHeight);
  window.move(placement.m_nX, placement.m_nY);
  return true;
}

}  // namespace mn::editor
