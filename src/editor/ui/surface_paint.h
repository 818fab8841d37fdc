#pragma once
// Putting a composed core surface on the screen.
#include <QPoint>

#include "media/surface.h"

class QPainter;

namespace mn::editor {

// Draws surface with its top-left corner at at.
void PaintSurface(QPainter& painter, const QPoint& at, const media::cSurface& surface);

}  // namespace mn::editor
