/*
 * Holds the process-wide editor colours and fills them from two palette images. InstallPalettes
 * reads both tables into locals through LoadPalette and writes the target's fields only after both
 * succeed. ColourNumber and SurfaceTable then read the installed editor palette.
 */
#include "media/editor_colours.h"

#include <cstring>

#include "base/error_log.h"
#include "record/atomic_file.h"
#include "text/stored_path.h"

namespace mn::media {

cColour cEditorColours::ColourNumber(int n) const {
  if (n < 0 || n > 255) return kBlack;
  return ColourOf(m_aEditorPalette[static_cast<std::size_t>(n)]);
}

cPaletteTable cEditorColours::SurfaceTable() const {
  cPaletteTable table = m_aEditorPalette;
  // Entries 0 and 255 become black and white whatever the palette file holds, and every reserved
  // byte is cleared.
  table[0] = EntryOf(kBlack);
  table[255] = EntryOf(kWhite);
  for (cPaletteEntry& e : table) e.m_nReserved = 0;
  return table;
}

cEditorColours& EditorColours() {
  static cEditorColours colours;
  return colours;
}

bool LoadPalette(const std::string& storedPath, cPaletteTable& out) {
  std::string bytes;
  std::string error;
  if (!record::ReadWholeFile(text::NativePath(storedPath), bytes, error)) return false;
  // The colour table follows the 14-byte file header and the 40-byte info header. Its 256
  // four-byte entries make the 1024 bytes that must be present.
  constexpr std::size_t kTableAt = 14 + 40;
  if (bytes.size() < kTableAt + 1024 || bytes[0] != 'B' || bytes[1] != 'M') return false;
  std::memcpy(out.data(), bytes.data() + kTableAt, 1024);
  return true;
}

int MaskIndexOf(const cPaletteTable& table) {
  // Entry 15 always matches itself, so the result is 15 or an earlier index that has the same
  // colour.
  for (int i = 0; i < 256; ++i)
    if (ColourOf(table[static_cast<std::size_t>(i)]) == ColourOf(table[15]))
      return i;
  return 15;
}

bool InstallPalettes(cEditorColours& colours, const cColour& transparent, std::string& message) {
  cPaletteTable editor{};
  if (!LoadPalette(kPalettePath, editor)) {
    message = base::Format("パレットの生成に失敗！\n%s が見つかりません！", kPalettePath);
    return false;
  }
  cPaletteTable conversion{};
  if (!LoadPalette(kConversionPalettePath, conversion)) {
    message = base::Format("パレットの生成に失敗！\n%s が見つかりません！", kConversionPalettePath);
    return false;
  }
  colours.m_aEditorPalette = editor;
  colours.m_nTransparentIndex = 0;
  colours.m_nMaskIndex = MaskIndexOf(editor);
  colours.m_aConversionPalette = conversion;
  colours.m_TransparentColour = transparent;
  return true;
}

}  // namespace mn::media
