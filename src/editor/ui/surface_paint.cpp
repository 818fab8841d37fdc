/*
 * Turns a core surface into Qt images through its RGB32 export. It can draw the surface at once,
 * copy it into a standalone image, or draw a view's text labels over it with a shadow.
 */
#include "ui/surface_paint.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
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

QImage ImageOf(const media::cSurface& surface) {
  const std::vector<std::uint32_t> pixels = media::ExportRgb32(surface);
  // The image that borrows the pixels is deep-copied with copy() before the pixel vector is freed
  // at return, so the result owns its pixels.
  return QImage(reinterpret_cast<const uchar*>(pixels.data()), surface.Width(), surface.Height(), surface.Width() * 4,
                QImage::Format_RGB32)
      .copy();
}

void PaintViewTexts(QPainter& painter, const QPoint& at, const std::vector<media::cViewText>& texts,
                    const media::cFontSpec& font) {
  if (texts.empty()) return;
  QFont face(QString::fromStdString(font.m_strFace));
  face.setStyleHint(QFont::Monospace);
  // A cell height of zero or less keeps the face's default size; otherwise it sets the font's
  // pixel size.
  if (font.m_nCellHeight > 0) face.setPixelSize(font.m_nCellHeight);
  painter.save();
  painter.setFont(face);
  // Text positions give the top of a line, so the ascent is added to reach the baseline drawText
  // expects. save and restore keep the caller's font and pen.
  const int ascent = QFontMetrics(face).ascent();
  for (const media::cViewText& text : texts) {
    const QString shown = QString::fromStdString(text.m_strText);
    const QPoint base = at + QPoint(text.m_nX, text.m_nY + ascent);
    painter.setPen(Qt::black);
    // The black copy one pixel down and right is drawn first, so the coloured text lies over it.
    painter.drawText(base + QPoint(1, 1), shown);
    painter.setPen(QColor(text.m_Colour.m_nRed, text.m_Colour.m_nGreen, text.m_Colour.m_nBlue));
    painter.drawText(base, shown);
  }
  painter.restore();
}

}  // namespace mn::editor
