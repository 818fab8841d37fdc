/*
 * Writes the application icon as one PNG for each size in kAppIconSizes plus one SVG, each into a
 * folder created on demand. Sizes 16 and 32 use their own drawings at scale 1. Larger sizes scale
 * the main icon by size divided by its width, e.g. 128 gives scale 2 for a 64-pixel-wide icon. The
 * first failed write stops the loop and leaves its message in error.
 */
#include "icon/app_icon.h"

#include <system_error>

#include "art/factory_palette.h"
#include "art/sheets.h"
#include "icon/png_file.h"
#include "icon/svg_file.h"
#include "record/atomic_file.h"

namespace mn::factory {
namespace {

// Creates the parent folders first; if that fails, error gets the folder path with the system
// message.
bool WriteIn(const std::filesystem::path& file, const std::string& bytes, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) {
    error = file.parent_path().string() + ": " + ec.message();
    return false;
  }
  return record::WriteFileAtomic(file, bytes, error);
}

}  // namespace

bool WriteAppIcons(const std::filesystem::path& folder, const std::string& name, std::string& error) {
  const media::cPaletteTable table = EditorPaletteTable();
  const cCanvas icon = DrawAppIcon();
  for (const int size : kAppIconSizes) {
    const std::string bytes = size == 16   ? EncodeIndexedPng(DrawSmallAppIcon(), table, 1)
                              : size == 32 ? EncodeIndexedPng(DrawMediumAppIcon(), table, 1)
                                           : EncodeIndexedPng(icon, table, size / icon.Width());
    const std::string dimension = std::to_string(size) + "x" + std::to_string(size);
    if (!WriteIn(folder / dimension / "apps" / (name + ".png"), bytes, error)) return false;
  }
  return WriteIn(folder / "scalable" / "apps" / (name + ".svg"), EncodePixelSvg(icon, table), error);
}

}  // namespace mn::factory
