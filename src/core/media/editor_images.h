#pragma once
// The 32 pictures the editor draws its views with (backgrounds, block, character, item,
// shot and mark sheets, world map pictures, blank work surfaces), the sheets the palette
// windows show, and the two surfaces of each character-exclusive bitmap.
#include <array>
#include <string>

#include "media/surface.h"

namespace mn::media {

inline constexpr int kEditorImageCount = 32;
inline constexpr int kImageStageBack = 0;
inline constexpr int kImageBlock = 1;
inline constexpr int kImageCharaFirst = 2;   // 2, 4, ... 16 as loaded; 3, 5, ... 17 mirrored
inline constexpr int kImageItem = 18;
inline constexpr int kImageItemMini = 19;
inline constexpr int kImageShot = 20;
inline constexpr int kImageMark = 21;
inline constexpr int kImageWorldBack = 22;
inline constexpr int kImageWorldChip = 23;
inline constexpr int kImageWorldEvent = 24;
inline constexpr int kImageSymbol = 25;
inline constexpr int kImageAccessory = 26;

inline constexpr const char* kDefaultStageBack = "bmp\\Back.bmp";
inline constexpr const char* kDefaultWorldBack = "bmp\\WorldBack.bmp";

// The load settings of image index; entries 0 and 22 take the given background paths.
cSurfaceLoadSpec EditorImageSpec(int index, const std::string& stageBack = kDefaultStageBack,
                                 const std::string& worldBack = kDefaultWorldBack);

class cEditorImages {
 public:
  std::array<cSurface, kEditorImageCount> m_aSurfaces;
  std::array<std::string, kEditorImageCount> m_astrPaths;

  // Loads all 32 in index order. An empty background path leaves that surface empty;
  // a background that cannot be loaded is ignored. Any other failure stops the load with
  // the message to show ("%s が読み込めません！" ...) and keeps the images as they were.
  bool Load(const std::string& stageBack, const std::string& worldBack, std::string& message);
};

// The sheets of the palette windows, composed once the editor images are loaded.
struct cPalettePreviews {
  cSurface m_Block;      // the block sheet
  cSurface m_Chara;      // cell 0 of each character sheet, 32 pixels per sheet
  cSurface m_Item;       // the first frame column of each 64-pixel item column
  cSurface m_Shot;       // shots centred in 32 x 32 cells, 30 per 64 pixels
  cSurface m_WorldChip;  // the world map chips
};
bool ComposePalettePreviews(const cEditorImages& images, cPalettePreviews& previews);

// The two surfaces of one character-exclusive bitmap row: as loaded and mirrored.
struct cExcBitmapPair {
  int m_nRow = 0;
  cSurface m_Plain;
  cSurface m_Mirrored;
};

// Loads a character-exclusive bitmap as it is and as the mirrored copy for characters
// facing right (column strips 32 dots wide, or 32 x scale for a giant).
bool LoadCharaExcBitmap(const std::string& path, bool giant, int giantScale, cSurface& plain,
                        cSurface& mirrored, std::string& message);

}  // namespace mn::media
