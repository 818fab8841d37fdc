/*
 * Draws on the canvas: every shape ends in Put, which drops pixels outside the picture, while Get
 * reads 0 there, so shapes may cross the edges freely. Filled shapes test pixel centres (x + 0.5,
 * y + 0.5) against the shape. Outline and Recolour work on the pixels already drawn, so they come
 * after the shapes they act on. Text draws the 3 x 5 glyph rows from the pixel font.
 */
#include "art/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "art/factory_palette.h"
#include "art/pixel_font.h"

namespace mn::factory {

// Pixels are row-major, width * height bytes, each set to fill.
cCanvas::cCanvas(int width, int height, std::uint8_t fill)
    : m_nWidth(width), m_nHeight(height),
      m_abPixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

std::uint8_t cCanvas::Get(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return 0;
  return m_abPixels[static_cast<std::size_t>(y * m_nWidth + x)];
}

void cCanvas::Put(int x, int y, std::uint8_t c) {
  if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return;
  m_abPixels[static_cast<std::size_t>(y * m_nWidth + x)] = c;
}

void cCanvas::FillRect(int x, int y, int w, int h, std::uint8_t c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) Put(i, j, c);
}

void cCanvas::Rect(int x, int y, int w, int h, std::uint8_t c) {
  FillRect(x, y, w, 1, c);
  FillRect(x, y + h - 1, w, 1, c);
  FillRect(x, y, 1, h, c);
  FillRect(x + w - 1, y, 1, h, c);
}

// Bresenham with one error term for all eight directions: dy is negative, err weighs both axes,
// and each step moves x, y or both. Both end points are always drawn.
void cCanvas::Line(int x1, int y1, int x2, int y2, std::uint8_t c) {
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    Put(x1, y1, c);
    if (x1 == x2 && y1 == y2) break;
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x1 += sx;
    if (e2 <= dx) err += dx, y1 += sy;
  }
}

// Draws width * width copies of the line, offset from -(width / 2): width 2 uses offsets -1 and 0,
// width 1 only 0, width 0 draws nothing.
void cCanvas::ThickLine(int x1, int y1, int x2, int y2, int width, std::uint8_t c) {
  const int from = -(width / 2);
  for (int j = from; j < from + width; ++j)
    for (int i = from; i < from + width; ++i) Line(x1 + i, y1 + j, x2 + i, y2 + j, c);
}

// A radius of 0 or less draws nothing. The floor-to-ceil box covers the ellipse; for Disc(16, 12,
// 8, 8) rows 4 to 20 are tested, and a pixel fills when its centre lies inside.
void cCanvas::Disc(double cx, double cy, double rx, double ry, std::uint8_t c) {
  if (rx <= 0 || ry <= 0) return;
  for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y)
    for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
      const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
      if (u * u + v * v <= 1.0) Put(x, y, c);
    }
}

// A ring about one pixel wide: inside the ellipse of radii rx, ry but outside the one of rx - 1,
// ry - 1. The 0.1 floor keeps the inner divisor positive for radii of 1 or less; there almost no
// pixel passes the inner test, so the whole disc fills.
void cCanvas::Circle(double cx, double cy, double rx, double ry, std::uint8_t c) {
  for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y)
    for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
      const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
      const double d = u * u + v * v;
      const double ui = (x + 0.5 - cx) / std::max(0.1, rx - 1), vi = (y + 0.5 - cy) / std::max(0.1, ry - 1);
      if (d <= 1.0 && ui * ui + vi * vi > 1.0) Put(x, y, c);
    }
}

void cCanvas::Triangle(int x1, int y1, int x2, int y2, int x3, int y3, std::uint8_t c) {
  const int minX = std::min({x1, x2, x3}), maxX = std::max({x1, x2, x3});
  const int minY = std::min({y1, y2, y3}), maxY = std::max({y1, y2, y3});
  // A cross product whose sign tells which side of the edge from a to b the point lies on.
  auto edge = [](int ax, int ay, int bx, int by, double px, double py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
  };
  for (int y = minY; y <= maxY; ++y)
    for (int x = minX; x <= maxX; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      const double a = edge(x1, y1, x2, y2, px, py), b = edge(x2, y2, x3, y3, px, py),
                   d = edge(x3, y3, x1, y1, px, py);
      // A pixel is inside when all three signs agree either way, so both windings fill; the edges
      // are then drawn with Line so even a flat triangle shows.
      if ((a >= 0 && b >= 0 && d >= 0) || (a <= 0 && b <= 0 && d <= 0)) Put(x, y, c);
    }
  Line(x1, y1, x2, y2, c);
  Line(x2, y2, x3, y3, c);
  Line(x3, y3, x1, y1, c);
}

// Light goes first and dark after, so the top-right and bottom-left corners end dark.
void cCanvas::Bevel(int x, int y, int w, int h, std::uint8_t light, std::uint8_t face,
                    std::uint8_t dark) {
  FillRect(x, y, w, h, face);
  FillRect(x, y, w, 1, light);
  FillRect(x, y, 1, h, light);
  FillRect(x, y + h - 1, w, 1, dark);
  FillRect(x + w - 1, y, 1, h, dark);
}

void cCanvas::Outline(int x, int y, int w, int h, std::uint8_t c) {
  // Candidates are gathered before any is painted; painting during the scan would let new outline
  // pixels count as drawn and spread the outline further. Neighbours outside the area never count.
  std::vector<std::pair<int, int>> edge;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) {
      if (Get(i, j) != 0) continue;
      auto drawn = [&](int a, int b) {
        return a >= x && b >= y && a < x + w && b < y + h && Get(a, b) != 0;
      };
      if (drawn(i - 1, j) || drawn(i + 1, j) || drawn(i, j - 1) || drawn(i, j + 1))
        edge.emplace_back(i, j);
    }
  for (const auto& [i, j] : edge) Put(i, j, c);
}

void cCanvas::Recolour(int x, int y, int w, int h, int ramp, int delta) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) {
      int r = 0, level = 0;
      const std::uint8_t c = Get(i, j);
      // See-through pixels and colours that RampOf places in no ramp stay as they are.
      if (c == 0 || !RampOf(c, r, level)) continue;
      Put(i, j, C(ramp >= 0 ? ramp : r, level + delta));
    }
}

void cCanvas::Replace(int x, int y, int w, int h, std::uint8_t from, std::uint8_t to) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i)
      if (Get(i, j) == from) Put(i, j, to);
}

void cCanvas::Copy(int dx, int dy, const cCanvas& source, int sx, int sy, int w, int h,
                   bool skipClear) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      // Source pixels outside the source read as 0, so they copy as see-through or, with
      // skipClear, are skipped.
      const std::uint8_t c = source.Get(sx + i, sy + j);
      if (skipClear && c == 0) continue;
      Put(dx + i, dy + j, c);
    }
}

void cCanvas::MirrorX(int x, int y, int w, int h) {
  for (int j = y; j < y + h; ++j)
    for (int i = 0; i < w / 2; ++i) {
      const std::uint8_t a = Get(x + i, j);
      Put(x + i, j, Get(x + w - 1 - i, j));
      Put(x + w - 1 - i, j, a);
    }
}

void cCanvas::MirrorY(int x, int y, int w, int h) {
  for (int j = 0; j < h / 2; ++j)
    for (int i = x; i < x + w; ++i) {
      const std::uint8_t a = Get(i, y + j);
      Put(i, y + j, Get(i, y + h - 1 - j));
      Put(i, y + h - 1 - j, a);
    }
}

int cCanvas::TextWidth(const std::string& text, int scale) {
  // Each character advances 4 * scale (3 columns and a gap), less the trailing gap: "AB" at scale
  // 2 is 2 * 8 - 2 = 14.
  return text.empty() ? 0 : static_cast<int>(text.size()) * 4 * scale - scale;
}

int cCanvas::Text(int x, int y, const std::string& text, std::uint8_t c, int scale) {
  int cx = x;
  for (char ch : text) {
    if (const std::uint8_t* rows = Glyph(ch)) {
      for (int r = 0; r < 5; ++r)
        for (int b = 0; b < 3; ++b)
          if (rows[r] & (4 >> b)) FillRect(cx + b * scale, y + r * scale, scale, scale, c);
    }
    cx += 4 * scale;
  }
  // For non-empty text this equals TextWidth.
  return cx - x - scale;
}

void cCanvas::Dither(int x, int y, int w, int h, std::uint8_t c, bool all) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i)
      if (((i + j) & 1) == 0 && (all || Get(i, j) != 0)) Put(i, j, c);
}

}  // namespace mn::factory
