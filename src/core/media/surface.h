#pragma once
// An off-screen picture: 8 bits per pixel (indices shown with the editor palette), 24 or
// 32 bits (blue, green, red[, unused]), with an optional mask of the same size and depth
// for transparent copies (AND with the mask, then OR with the image), and a pen for lines.
// Views are composed here and turned into a screen image only by the front end.
#include <cstdint>
#include <string>
#include <vector>

#include "media/colour.h"
#include "media/surface_load_settings.h"

namespace mn::media {

enum ePenStyle : int { kPenSolid = 0, kPenDot = 2 };

struct cPen {
  int m_nStyle = kPenSolid;
  int m_nWidth = 1;
  cColour m_Colour = kBlack;
};

// The font a surface asks for; the front end draws text with it.
struct cFontSpec {
  std::string m_strFace;
  int m_nCellWidth = 0;
  int m_nCellHeight = 0;
};

// Guards against absurd sizes: larger surfaces are refused instead of allocated.
inline constexpr int kMaxSurfaceSide = 32768;
inline constexpr std::int64_t kMaxSurfacePixels = std::int64_t{64} * 1024 * 1024;

class cSurface {
 public:
  // Builds the storage, fills it with white and drops what was there before.
  bool CreateSurface(int width, int height, int bits, bool withMask);
  // Loads a picture; on failure the surface is empty and message holds the text to show.
  bool LoadSurface(const cSurfaceLoadSpec& spec, std::string& message);
  void ReleaseSurface();

  bool Empty() const { return m_nWidth == 0; }
  int Width() const { return m_nWidth; }
  int Height() const { return m_nHeight; }
  int Bits() const { return m_nBits; }
  bool HasMask() const { return !m_abMask.empty(); }
  const cPaletteTable& Table() const { return m_aTable; }
  int BytesPerPixel() const { return m_nBits / 8; }

  // Raw access: 8 bits: the index; 24/32 bits: blue, green, red[, 0].
  std::uint8_t* Pixel(int x, int y) { return &m_abImage[Offset(x, y)]; }
  const std::uint8_t* Pixel(int x, int y) const { return &m_abImage[Offset(x, y)]; }
  std::uint8_t* MaskPixel(int x, int y) { return &m_abMask[Offset(x, y)]; }
  const std::uint8_t* MaskPixel(int x, int y) const { return &m_abMask[Offset(x, y)]; }
  std::vector<std::uint8_t>& ImageBytes() { return m_abImage; }
  const std::vector<std::uint8_t>& ImageBytes() const { return m_abImage; }
  const std::vector<std::uint8_t>& MaskBytes() const { return m_abMask; }

  // The colour shown at (x, y) (8 bits through the colour table).
  cColour ColourAt(int x, int y) const;
  cColour MaskColourAt(int x, int y) const;
  int IndexAt(int x, int y) const { return *Pixel(x, y); }
  // Sets one pixel to colour (8 bits: the nearest table entry). Outside: nothing.
  void PutColour(int x, int y, const cColour& colour);

  // Copies (x, y, w, h) of source here; with a source mask and opaque false the pixels
  // are ANDed with the mask and ORed with the image, so index 0 / black shows through.
  void BlitTransparent(int x, int y, int w, int h, const cSurface& source, int sx, int sy,
                       bool opaque = false);
  // The same with nearest-neighbour scaling of (sx, sy, sw, sh) into (dx, dy, dw, dh).
  void StretchTransparent(int dx, int dy, int dw, int dh, const cSurface& source, int sx,
                          int sy, int sw, int sh, bool opaque = false);

  void FillColour(const cColour& colour);
  void FillColourNumber(int n);  // an editor palette colour number
  bool SetPen(int style, int width, const cColour& colour);
  void RestorePen();
  const cPen& Pen() const { return m_Pen; }
  bool TransparentText() const { return m_bTransparentText; }
  // A line from (x1, y1) to (x2, y2), the end point itself not drawn.
  void DrawLine(int x1, int y1, int x2, int y2);
  // The outline through (x, y), (x + w, y), (x + w, y + h), (x, y + h).
  void DrawFrame(int x, int y, int w, int h);
  void DrawGrid(int x, int y, int w, int h, int cellWidth, int cellHeight, const cColour& colour);

  // Text is drawn by the front end with the font named here.
  void CreateFont(const std::string& face, int cellWidth, int cellHeight);
  const cFontSpec& Font() const { return m_Font; }

 private:
  std::size_t Offset(int x, int y) const {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_nWidth) +
            static_cast<std::size_t>(x)) * static_cast<std::size_t>(m_nBits / 8);
  }
  void PenDot(int x, int y, const std::uint8_t* value);
  // The stored bytes of colour in this surface's format (8 bits: the nearest entry).
  void Encode(const cColour& colour, std::uint8_t value[4]) const;
  void PutValue(int x, int y, const std::uint8_t* value);
  void BuildMask();
  void Mirror(int cellWidth, int cellHeight);

  int m_nWidth = 0;
  int m_nHeight = 0;
  int m_nBits = 0;
  std::vector<std::uint8_t> m_abImage;
  std::vector<std::uint8_t> m_abMask;
  cPaletteTable m_aTable{};
  cPen m_Pen;
  cPen m_OldPen;
  bool m_bTransparentText = false;
  int m_nDotPhase = 0;  // carries a dotted pen's pattern along joined lines
  cFontSpec m_Font;
};

// The shown colours of a surface, row by row, as 0xFFRRGGBB values.
std::vector<std::uint32_t> ExportRgb32(const cSurface& surface);

}  // namespace mn::media
