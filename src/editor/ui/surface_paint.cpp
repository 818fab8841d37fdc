#include "ui/surface_paint.h"

#include <QImage>
#include <QPainter>
#include <cstdint>
#include <vector>

namespace mn::editor {

void PaintSurface(QPainter& painter, const QPoint& at, const media::cSurface& surface) {
  const std::vector<std::uint32_t> pixels = media::ExportRgb32(surface);
  // The image only borrows the pixels: it is drawn before they go.
  const QImage image(reinterpret_cast<const uchar*>(pixels.data()), surface.Width(), surface.Height(),
                     surface.Width() * 4, QImage::Format_RGB32);
  painter.drawImage(at, image);
}

}  // namespace mn::editor
