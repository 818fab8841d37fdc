/*
 * Turns an indexed canvas into SVG text in two passes. First, each row is split into runs of one
 * colour, and a run stacks onto the open box above it when x, width and colour all match. Then the
 * finished boxes are printed as rect elements coloured from the palette table. The picture is
 * eight times the canvas size, while its viewBox keeps one unit per pixel.
 */
#include "icon/svg_file.h"

#include <cstdio>
#include <vector>

namespace mn::factory {
namespace {

// A run of one colour in a row, grown downwards while the rows below repeat it.
struct cBox {
  int m_nX, m_nY, m_nWidth, m_nHeight;
  std::uint8_t m_nColour;
};

std::vector<cBox> RunsOfRow(const cCanvas& canvas, int y) {
  std::vector<cBox> runs;
  for (int x = 0; x < canvas.Width();) {
    const std::uint8_t colour = canvas.Get(x, y);
    int end = x + 1;
    while (end < canvas.Width() && canvas.Get(end, y) == colour) ++end;
    // Runs of colour 0 are dropped, so see-through pixels get no rectangle; e.g. the row 0 0 3 3 5
    // gives (x 2, width 2, colour 3) and (x 4, width 1, colour 5).
    if (colour != 0) runs.push_back({x, y, end - x, 1, colour});
    x = end;
  }
  return runs;
}

}  // namespace

std::string EncodePixelSvg(const cCanvas& canvas, const media::cPaletteTable& table) {
  std::vector<cBox> done, open;
  for (int y = 0; y < canvas.Height(); ++y) {
    std::vector<cBox> next;
    for (const cBox& run : RunsOfRow(canvas, y)) {
      bool grown = false;
      for (cBox& box : open)
        if (box.m_nX == run.m_nX && box.m_nWidth == run.m_nWidth && box.m_nColour == run.m_nColour) {
          ++box.m_nHeight;
          next.push_back(box);
          // A zero width marks the box as carried into next, so the sweep below does not also move
          // it into done.
          box.m_nWidth = 0;  // taken on
          grown = true;
          break;
        }
      if (!grown) next.push_back(run);
    }
    for (const cBox& box : open)
      if (box.m_nWidth) done.push_back(box);
    open = std::move(next);
  }
  // Boxes still open after the last row are finished by the canvas bottom.
  done.insert(done.end(), open.begin(), open.end());

  char line[160];
  std::snprintf(line, sizeof line,
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\" "
                "shape-rendering=\"crispEdges\">\n",
                canvas.Width() * 8, canvas.Height() * 8, canvas.Width(), canvas.Height());
  std::string svg = line;
  for (const cBox& box : done) {
    const media::cPaletteEntry& c = table[box.m_nColour];
    std::snprintf(line, sizeof line, "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"#%02x%02x%02x\"/>\n",
                  box.m_nX, box.m_nY, box.m_nWidth, box.m_nHeight, c.m_nRed, c.m_nGreen, c.m_nBlue);
    svg += line;
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace mn::factory
