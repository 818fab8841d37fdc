/*
 * Holds the fixed table of editor images, read by index through EditorImageEntry. An entry's index
 * is its place in kImages: Back.bmp at 0, Block.bmp at 1, then each character sheet followed by
 * its mirrored copy. The helpers fill the same fields differently for each kind of entry.
 */
#include "app/project_layout.h"

namespace mn::app {
namespace {

// Plain and Clear differ only in the second field.
constexpr cEditorImageEntry Plain(const char* path) { return {path, false, 0, 0, 0, 0}; }
constexpr cEditorImageEntry Clear(const char* path) { return {path, true, 0, 0, 0, 0}; }
// Mirrored also sets the third field to 32, the column width the comment below names.
constexpr cEditorImageEntry Mirrored(const char* path) { return {path, true, 32, 0, 0, 0}; }
// Each Blank entry uses the same path and the same fixed numbers.
constexpr cEditorImageEntry Blank() { return {"E", true, 0, 8, 256, 480}; }

// Character sheets appear twice: as drawn (facing left) and mirrored by 32-pixel
// columns (facing right).
constexpr std::array<cEditorImageEntry, kEditorImageCount> kImages = {
    Plain("bmp\\Back.bmp"),
    Plain("bmp\\Block.bmp"),
    Clear("bmp\\Character1.bmp"), Mirrored("bmp\\Character1.bmp"),
    Clear("bmp\\Character2.bmp"), Mirrored("bmp\\Character2.bmp"),
    Clear("bmp\\Character3.bmp"), Mirrored("bmp\\Character3.bmp"),
    Clear("bmp\\Character4.bmp"), Mirrored("bmp\\Character4.bmp"),
    Clear("bmp\\Character5.bmp"), Mirrored("bmp\\Character5.bmp"),
    Clear("bmp\\Character6.bmp"), Mirrored("bmp\\Character6.bmp"),
    Clear("bmp\\Character7.bmp"), Mirrored("bmp\\Character7.bmp"),
    Clear("bmp\\Character8.bmp"), Mirrored("bmp\\Character8.bmp"),
    Clear("bmp\\Item.bmp"),
    Clear("bmp\\Item_Mini.bmp"),
    Clear("bmp\\Shot.bmp"),
    Clear("bmp\\Mark.bmp"),
    Plain("bmp\\WorldBack.bmp"),
    Clear("bmp\\WorldMapChip.bmp"),
    Clear("bmp\\WorldEvent.bmp"),
    Clear("bmp\\Symbol.bmp"),
    Clear("bmp\\Accessory.bmp"),
    Blank(), Blank(), Blank(), Blank(), Blank(),
};

}  // namespace

const cEditorImageEntry& EditorImageEntry(int index) {
  // There is no bounds check: index must be below kEditorImageCount.
  return kImages[static_cast<std::size_t>(index)];
}

}  // namespace mn::app
