// Writes the editor's pictures: the two palette images, the sprite sheets, backgrounds,
// world map pictures and the tool bar strips, all drawn by the art/ toolkit.
#include <string>

#include "art/factory_palette.h"
#include "art/sheets.h"
#include "media/bmp_writer.h"
#include "steps/sheet_layout.h"
#include "steps/steps.h"

namespace mn::factory {
namespace {

// Encodes the canvas as an 8-bit BMP with the given palette table and writes it. On failure the
// path is put before the writer's message, so the error names the file.
bool Save(const char* path, const cCanvas& canvas, const media::cPaletteTable& table,
          std::string& error) {
  const std::string bytes = media::EncodeBmp8(canvas.Width(), canvas.Height(), canvas.Pixels(), table);
  if (!media::SaveBmpFile(path, bytes, error)) {
    error = std::string(path) + ": " + error;
    return false;
  }
  return true;
}

}  // namespace

// Writes the pictures one after another and stops at the first failed save; files already written
// stay in place.
bool WriteImages(std::string& error) {
  // The editor table colours every picture except Palette2.
  const media::cPaletteTable editor = EditorPaletteTable();
  const cCanvas palette = DrawPaletteImage();
  if (!Save("bmp\\plt\\Palette.bmp", palette, editor, error)) return false;
  // The same drawn palette image is saved with the conversion table, so the two files differ only
  // in their colour tables.
  if (!Save("bmp\\plt\\Palette2.bmp", palette, ConversionPaletteTable(), error)) return false;

  if (!Save("bmp\\Block.bmp", DrawBlockSheet(), editor, error)) return false;
  static const char* const kCharaPaths[kCharaSheets] = {
      "bmp\\Character1.bmp", "bmp\\Character2.bmp", "bmp\\Character3.bmp",
      "bmp\\Character4.bmp", "bmp\\Character5.bmp", "bmp\\Character6.bmp",
      "bmp\\Character7.bmp", "bmp\\Character8.bmp"};
  // Sheet n is drawn by DrawCharaSheet(n) and saved under the n-th path; e.g. sheet 0 becomes
  // Character1.bmp.
  for (int sheet = 0; sheet < kCharaSheets; ++sheet)
    if (!Save(kCharaPaths[sheet], DrawCharaSheet(sheet), editor, error)) return false;
  // The item canvas is kept because the mini sheet is drawn from it.
  const cCanvas items = DrawItemSheet();
  if (!Save("bmp\\Item.bmp", items, editor, error)) return false;
  if (!Save("bmp\\Item_Mini.bmp", DrawItemMiniSheet(items), editor, error)) return false;
  if (!Save("bmp\\Shot.bmp", DrawShotSheet(), editor, error)) return false;
  if (!Save("bmp\\Mark.bmp", DrawMarkSheet(), editor, error)) return false;
  if (!Save("bmp\\WorldMapChip.bmp", DrawWorldChipSheet(), editor, error)) return false;
  if (!Save("bmp\\WorldEvent.bmp", DrawWorldEventSheet(), editor, error)) return false;
  if (!Save("bmp\\Symbol.bmp", DrawSymbolSheet(), editor, error)) return false;
  if (!Save("bmp\\Accessory.bmp", DrawAccessorySheet(), editor, error)) return false;
  if (!Save("bmp\\Back.bmp", DrawStageBack(), editor, error)) return false;
  if (!Save("bmp\\WorldBack.bmp", DrawWorldBack(), editor, error)) return false;

  static const char* const kToolBars[] = {
      "e_bmp\\ToolBar_Pen.bmp", "e_bmp\\ToolBar_PltEdit.bmp", "e_bmp\\ToolBar_Palette.bmp",
      "e_bmp\\ToolBar_TestPlay.bmp", "e_bmp\\ToolBar_WorldPalette.bmp"};
  // Tool bar i is drawn by DrawToolBar(i) and saved under the i-th name, five in all.
  for (int i = 0; i < 5; ++i)
    if (!Save(kToolBars[i], DrawToolBar(i), editor, error)) return false;
  return true;
}

}  // namespace mn::factory
