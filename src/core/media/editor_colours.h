#pragma once
// The process-wide colours of the editor's pictures: the editor palette that every
// 8-bit surface shows its colour numbers with, the palette the conversion tool maps to,
// and the values that make sprite sheets transparent.
#include <string>

#include "media/colour.h"

namespace mn::media {

inline constexpr const char* kPalettePath = "bmp\\plt\\Palette.bmp";
inline constexpr const char* kConversionPalettePath = "bmp\\plt\\Palette2.bmp";

class cEditorColours {
 public:
  cPaletteTable m_aEditorPalette{};
  cPaletteTable m_aConversionPalette{};
  int m_nTransparentIndex = 0;     // pixels of 8-bit images with this index are see-through
  int m_nMaskIndex = 0;            // the mask value of opaque pixels
  cColour m_TransparentColour = Rgb(0, 177, 0);  // see-through pixels of 24-bit images

  // The RGB of a colour number (an index of the editor palette).
  cColour ColourNumber(int n) const;
  // The colour table of 8-bit surfaces: black at 0, white at 255, the editor palette
  // between.
  cPaletteTable SurfaceTable() const;
};

// The one instance the editor uses.
cEditorColours& EditorColours();

// Reads the 256 colour-table entries that follow a palette image's two headers.
// Relative paths are taken below the project folder (the current folder).
bool LoadPalette(const std::string& storedPath, cPaletteTable& out);

// The first index whose colour equals that of entry 15 (the opaque value of masks).
int MaskIndexOf(const cPaletteTable& table);

// Installs both palette images and the 24-bit transparent colour into colours. Nothing
// changes unless both images load; on failure message holds the text to show
// ("パレットの生成に失敗！\n%s が見つかりません！" with the failing path).
bool InstallPalettes(cEditorColours& colours, const cColour& transparent, std::string& message);

}  // namespace mn::media
