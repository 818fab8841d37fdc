#pragma once
// An 8-bit picture of colour numbers that the factory draws its sheets on, with the
// few shapes pixel art needs: boxes with bevels, discs, lines, outlines around sprites,
// recolouring and a tiny font. Index 0 is see-through on sprite sheets.
#include <cstdint>
#include <string>
#include <vector>

namespace mn::factory {

class cCanvas {
 public:
  cCanvas(int width, int height, std::uint8_t fill = 0);

  int Width() const { return m_nWidth; }
  int Height() const { return m_nHeight; }
  const std::vector<std::uint8_t>& Pixels() const { return m_abPixels; }

  std::uint8_t Get(int x, int y) const;
  void Put(int x, int y, std::uint8_t c);
  void FillRect(int x, int y, int w, int h, std::uint8_t c);
  void Rect(int x, int y, int w, int h, std::uint8_t c);
  void Line(int x1, int y1, int x2, int y2, std::uint8_t c);
  void ThickLine(int x1, int y1, int x2, int y2, int width, std::uint8_t c);
  // A filled ellipse centred on (cx, cy) with radii rx, ry (fractions allowed).
  void Disc(double cx, double cy, double rx, double ry, std::uint8_t c);
  void Circle(double cx, double cy, double rx, double ry, std::uint8_t c);
  void Triangle(int x1, int y1, int x2, int y2, int x3, int y3, std::uint8_t c);
  // A box lit from the top left: light top and left edges, dark bottom and right.
  void Bevel(int x, int y, int w, int h, std::uint8_t light, std::uint8_t face, std::uint8_t dark);
  // Colours every see-through pixel of the area that touches a drawn one (4 ways).
  void Outline(int x, int y, int w, int h, std::uint8_t c);
  // Re-colours drawn pixels of the area: every ramp colour moves to ramp (keeping its
  // level) when ramp >= 0, and its level shifts by delta.
  void Recolour(int x, int y, int w, int h, int ramp, int delta);
  // Replaces one colour by another in the area.
  void Replace(int x, int y, int w, int h, std::uint8_t from, std::uint8_t to);
  // Copies an area (see-through pixels too unless skipClear) from source.
  void Copy(int dx, int dy, const cCanvas& source, int sx, int sy, int w, int h,
            bool skipClear = false);
  void MirrorX(int x, int y, int w, int h);
  void MirrorY(int x, int y, int w, int h);
  // Text in the 3 x 5 pixel font, scaled; returns the width drawn.
  int Text(int x, int y, const std::string& text, std::uint8_t c, int scale = 1);
  static int TextWidth(const std::string& text, int scale = 1);
  // Checkerboard dither of colour c over the drawn (or all, when all) pixels of an area.
  void Dither(int x, int y, int w, int h, std::uint8_t c, bool all = false);

 private:
  int m_nWidth;
  int m_nHeight;
  std::vector<std::uint8_t> m_abPixels;
};

}  // namespace mn::factory
