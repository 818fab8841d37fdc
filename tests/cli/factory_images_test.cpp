// Runs the factory into a fresh folder and loads its pictures the way the editor does
// at start-up: palettes, the 32 editor images, the palette sheets and the tool bars.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "media/bmp_reader.h"
#include "media/editor_colours.h"
#include "media/editor_images.h"
#include "record/atomic_file.h"
#include "support/test_folder.h"
#include "text/stored_path.h"

namespace mn::media {
namespace {

class FactoryImages : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_folder = new mn::test::cTestFolder;
    const std::string command = std::string(MILNESTA_FACTORY) + " " + s_folder->Path().string();
    s_nExit = std::system(command.c_str());
  }
  static void TearDownTestSuite() {
    delete s_folder;
    s_folder = nullptr;
  }
  void SetUp() override {
    ASSERT_EQ(s_nExit, 0);
    m_saved = EditorColours();
    std::string message;
    ASSERT_TRUE(InstallPalettes(EditorColours(), Rgb(0, 177, 0), message)) << message;
  }
  void TearDown() override { EditorColours() = m_saved; }

  static mn::test::cTestFolder* s_folder;
  static int s_nExit;
  cEditorColours m_saved;
};
mn::test::cTestFolder* FactoryImages::s_folder = nullptr;
int FactoryImages::s_nExit = -1;

cBmpImage ReadBmp(const char* stored) {
  std::string bytes, error;
  EXPECT_TRUE(record::ReadWholeFile(text::NativePath(stored), bytes, error)) << stored;
  cBmpImage image;
  EXPECT_EQ(DecodeBmp(bytes, image), eBmpRead::kOk) << stored;
  return image;
}

TEST_F(FactoryImages, PalettesKeepTheFixedColours) {
  const cEditorColours& c = EditorColours();
  for (const cPaletteTable* table : {&c.m_aEditorPalette, &c.m_aConversionPalette}) {
    EXPECT_EQ(ColourOf((*table)[0]), kBlack);
    EXPECT_EQ(ColourOf((*table)[255]), kWhite);
    // The conversion tool turns black into 52 and white into 31.
    EXPECT_EQ(ColourOf((*table)[52]), kBlack);
    EXPECT_EQ(ColourOf((*table)[31]), kWhite);
  }
  // Opaque mask pixels must be black so that the AND of a transparent copy clears them.
  EXPECT_EQ(ColourOf(c.m_aEditorPalette[static_cast<std::size_t>(c.m_nMaskIndex)]), kBlack);
  // The usable colours are all different.
  for (int i = 16; i <= 207; ++i)
    for (int j = i + 1; j <= 207; ++j)
      ASSERT_NE(c.ColourNumber(i), c.ColourNumber(j)) << i << " " << j;
  // Pixels (0, 0) and (0, 8) of the palette image show the 24-bit transparent colour.
  const cBmpImage palette = ReadBmp("bmp\\plt\\Palette.bmp");
  for (int y : {0, 8}) {
    const int index = palette.m_abPixels[static_cast<std::size_t>(y * palette.m_nWidth)];
    EXPECT_EQ(ColourOf(palette.m_aTable[static_cast<std::size_t>(index)]), Rgb(0, 177, 0)) << y;
  }
}

TEST_F(FactoryImages, EveryEditorImageLoadsWithItsSettings) {
  cEditorImages images;
  std::string message;
  ASSERT_TRUE(images.Load(kDefaultStageBack, kDefaultWorldBack, message)) << message;
  struct Size { int m_nIndex, m_nWidth, m_nHeight; bool m_bMask; };
  const Size sizes[] = {
      {0, 640, 480, false}, {1, 320, 480, false}, {2, 640, 480, true}, {17, 640, 480, true},
      {18, 256, 480, true}, {19, 128, 240, true}, {20, 128, 480, true}, {21, 256, 480, true},
      {22, 640, 480, false}, {23, 160, 320, true}, {24, 64, 320, true}, {25, 256, 128, true},
      {26, 256, 128, true}, {27, 256, 480, true}, {31, 256, 480, true},
  };
  for (const Size& s : sizes) {
    const cSurface& surface = images.m_aSurfaces[static_cast<std::size_t>(s.m_nIndex)];
    EXPECT_EQ(surface.Width(), s.m_nWidth) << s.m_nIndex;
    EXPECT_EQ(surface.Height(), s.m_nHeight) << s.m_nIndex;
    EXPECT_EQ(surface.HasMask(), s.m_bMask) << s.m_nIndex;
    EXPECT_EQ(surface.Bits(), 8) << s.m_nIndex;
  }
  // Sprite sheets are drawn in usable colour numbers only, 0 being see-through.
  for (int index = 1; index <= 26; ++index) {
    const cSurface& surface = images.m_aSurfaces[static_cast<std::size_t>(index)];
    for (std::uint8_t v : surface.ImageBytes())
      ASSERT_TRUE(v == 0 || (v >= 16 && v <= 207)) << "image " << index << " uses " << int{v};
  }
  // The hero's standing cell has a picture, and the mirrored copy is its mirror image.
  const cSurface& plain = images.m_aSurfaces[2];
  const cSurface& mirrored = images.m_aSurfaces[3];
  int drawn = 0;
  for (int y = 32; y < 64; ++y)
    for (int x = 0; x < 32; ++x) {
      drawn += plain.IndexAt(x, y) != 0;
      ASSERT_EQ(plain.IndexAt(x, y), mirrored.IndexAt(31 - x, y));
    }
  EXPECT_GT(drawn, 100);
  // Graphic 0 stays empty on the character sheet.
  for (int x = 0; x < 640; ++x) ASSERT_EQ(plain.IndexAt(x, 5), 0);
}

TEST_F(FactoryImages, PaletteSheetsAndToolBars) {
  cEditorImages images;
  std::string message;
  ASSERT_TRUE(images.Load(kDefaultStageBack, kDefaultWorldBack, message)) << message;
  cPalettePreviews previews;
  ASSERT_TRUE(ComposePalettePreviews(images, previews));
  EXPECT_EQ(previews.m_Chara.Width(), 256);
  // Shot 1 (column 0, cell 1) is centred in the 32 x 32 cell below the first.
  const cSurface& shots = images.m_aSurfaces[kImageShot];
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      ASSERT_EQ(previews.m_Shot.IndexAt(8 + x, 40 + y), shots.IndexAt(x, 16 + y));
  // Character sheet 2's standing cells form the second strip.
  EXPECT_EQ(previews.m_Chara.IndexAt(32 + 16, 32 * 3 + 20), images.m_aSurfaces[4].IndexAt(16, 32 * 3 + 20));

  struct Strip { const char* m_szPath; int m_nButtons; };
  const Strip strips[] = {{"e_bmp\\ToolBar_Pen.bmp", 5}, {"e_bmp\\ToolBar_PltEdit.bmp", 2},
                          {"e_bmp\\ToolBar_Palette.bmp", 3}, {"e_bmp\\ToolBar_TestPlay.bmp", 2},
                          {"e_bmp\\ToolBar_WorldPalette.bmp", 2}};
  for (const Strip& s : strips) {
    cSurfaceLoadSpec spec;
    spec.m_strPath = s.m_szPath;
    spec.m_bTransparent = 1;
    cSurface bar;
    ASSERT_TRUE(bar.LoadSurface(spec, message)) << message;
    EXPECT_EQ(bar.Width(), 16 * s.m_nButtons) << s.m_szPath;
    EXPECT_EQ(bar.Height(), 15) << s.m_szPath;
    for (int b = 0; b < s.m_nButtons; ++b) {
      int drawn = 0;
      for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 16; ++x) drawn += bar.IndexAt(16 * b + x, y) != 0;
      EXPECT_GT(drawn, 30) << s.m_szPath << " button " << b;
    }
  }
}

}  // namespace
}  // namespace mn::media
