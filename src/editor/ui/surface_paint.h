#pragma once
// Putting a composed core surface on the screen.
#include <QImage>
#include <QPoint>
#include <vector>

#include "media/surface.h"
#include "media/view_text.h"

class QPainter;

namespace mn::editor {

// Draws surface with its top-left corner at at.
void PaintSurface(QPainter& painter, const QPoint& at, const media::cSurface& surface);
// A screen image of surface that owns its pixels.
QImage ImageOf(const media::cSurface& surface);
// Writes the texts a view listed over its picture drawn at at, in the font the surface
// names (the nearest installed face when the machine lacks it), each with a dark
// shadow so that it reads on any background.
void PaintViewTexts(QPainter& painter, const QPoint& at, const std::vector<media::cViewText>& texts,
                    const media::cFontSpec& font);

}  // namespace mn::editor
