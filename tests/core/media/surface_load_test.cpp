#include <gtest/gtest.h>

#include "core/media/bmp_fixture.h"
#include "media/bmp_writer.h"
#include "media/editor_colours.h"
#include "media/surface.h"
#include "support/test_folder.h"

namespace mn::media {
namespace {

using test::BmpBytes;
using test::BmpRows;
using test::cBmpFields;

// A known editor palette for every test: entry i = (i, 2i, 3i) mod 256, entry 15 black.
class SurfaceLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    m_saved = EditorColours();
    cEditorColours& c = EditorColours();
    for (int i = 0; i < 256; ++i)
      c.m_aEditorPalette[static_cast<std::size_t>(i)] = EntryOf(Rgb(i, (2 * i) & 255, (3 * i) & 255));
    c.m_aEditorPalette[15] = EntryOf(kBlack);
    c.m_nTransparentIndex = 0;
    c.m_nMaskIndex = MaskIndexOf(c.m_aEditorPalette);
    c.m_TransparentColour = Rgb(0, 177, 0);
  }
  void TearDown() override { EditorColours() = m_saved; }

  cEditorColours m_saved;
  mn::test::cTestFolder m_folder;
};

cSurfaceLoadSpec Spec(const std::string& path, bool transparent = false, int cw = 0, int ch = 0) {
  cSurfaceLoadSpec spec;
  spec.m_strPath = path;
  spec.m_bTransparent = transparent ? 1 : 0;
  spec.m_nMirrorWidth = cw;
  spec.m_nMirrorHeight = ch;
  return spec;
}

TEST_F(SurfaceLoad, BlankMarkerMakesWhiteSurfaceWithMask) {
  cSurfaceLoadSpec spec = Spec("E", true);
  spec.m_nBlankBits = 8;
  spec.m_nBlankWidth = 256;
  spec.m_nBlankHeight = 480;
  cSurface s;
  std::string message;
  ASSERT_TRUE(s.LoadSurface(spec, message));
  EXPECT_EQ(s.Width(), 256);
  EXPECT_EQ(s.Height(), 480);
  EXPECT_EQ(s.Bits(), 8);
  ASSERT_TRUE(s.HasMask());
  EXPECT_EQ(s.ColourAt(0, 0), kWhite);
  EXPECT_EQ(s.ColourAt(255, 479), kWhite);
  // The table of 8-bit surfaces: black, the editor palette, white.
  EXPECT_EQ(ColourOf(s.Table()[0]), kBlack);
  EXPECT_EQ(ColourOf(s.Table()[7]), Rgb(7, 14, 21));
  EXPECT_EQ(ColourOf(s.Table()[255]), kWhite);
}

TEST_F(SurfaceLoad, FailuresGiveTheMessageToShow) {
  mn::test::WriteFile("bmp/Four.bmp", BmpBytes({2, 2, 4, 0, 40, -1, 16}, BmpRows({"a", "b"})));
  mn::test::WriteFile("bmp/Cut.bmp", BmpBytes({}, BmpRows({"ab", "cd"})).substr(0, 60));
  struct Case {
    cSurfaceLoadSpec m_spec;
    const char* m_szMessage;
  };
  cSurfaceLoadSpec hugeBlank = Spec("E");
  hugeBlank.m_nBlankBits = 8;
  hugeBlank.m_nBlankWidth = 100000;
  hugeBlank.m_nBlankHeight = 100000;
  const Case cases[] = {
      {Spec("bmp\\Missing.bmp"), "bmp\\Missing.bmp が読み込めません！"},
      {Spec("bmp\\Four.bmp"),
       "bmp\\Four.bmp の読み込みに失敗しました！\n256色と24bit色以外の形式には対応していません。"},
      {Spec("bmp\\Cut.bmp"), "bmp\\Cut.bmp が読み込めません！"},
      {hugeBlank, "E が読み込めません！"},
  };
  for (const Case& c : cases) {
    cSurface s;
    s.CreateSurface(4, 4, 8, false);
    std::string message;
    EXPECT_FALSE(s.LoadSurface(c.m_spec, message));
    EXPECT_EQ(message, c.m_szMessage);
    EXPECT_TRUE(s.Empty()) << "a failed load leaves the surface empty";
  }
}

TEST_F(SurfaceLoad, EightBitKeepsIndicesWhateverTheFileTableSays) {
  // The fixture's colour table is grey (i, i, i); the surface shows the editor's colours.
  mn::test::WriteFile("a.bmp", BmpBytes({}, BmpRows({std::string("\x05\x00", 2), "\x07\x09"})));
  cSurface s;
  std::string message;
  ASSERT_TRUE(s.LoadSurface(Spec("a.bmp", true), message)) << message;
  EXPECT_EQ(s.IndexAt(0, 0), 5);
  EXPECT_EQ(s.IndexAt(1, 1), 9);
  EXPECT_EQ(s.ColourAt(0, 1), Rgb(7, 14, 21));
  // Mask: index 0 is see-through (white), everything else the opaque mask index.
  EXPECT_EQ(*s.MaskPixel(1, 0), 255);
  EXPECT_EQ(*s.MaskPixel(0, 0), 0);
  EXPECT_EQ(s.MaskColourAt(0, 0), kBlack);
}

TEST_F(SurfaceLoad, TwentyFourBitTransparentColourBecomesBlackWithWhiteMask) {
  // Left pixel the transparent colour (0, 177, 0), right pixel (10, 20, 30).
  const std::vector<std::uint8_t> pixels = {0, 177, 0, 30, 20, 10};
  mn::test::WriteFile("t.bmp", EncodeBmp24(2, 1, pixels));
  cSurface s;
  std::string message;
  ASSERT_TRUE(s.LoadSurface(Spec("t.bmp", true), message)) << message;
  EXPECT_EQ(s.Bits(), 24);
  EXPECT_EQ(s.ColourAt(0, 0), kBlack);
  EXPECT_EQ(s.MaskColourAt(0, 0), kWhite);
  EXPECT_EQ(s.ColourAt(1, 0), Rgb(10, 20, 30));
  EXPECT_EQ(s.MaskColourAt(1, 0), kBlack);
}

// A sheet whose pixel (x, y) holds x + 128 * (y % 2) style values cannot fit a byte; use
// x for the column and y for the row in two separate sheets instead.
std::vector<std::uint8_t> Ramp(int w, int h, bool byColumn) {
  std::vector<std::uint8_t> p(static_cast<std::size_t>(w * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p[static_cast<std::size_t>(y * w + x)] = static_cast<std::uint8_t>(byColumn ? x : y);
  return p;
}

TEST_F(SurfaceLoad, MirroringPerCell) {
  cPaletteTable table{};
  mn::test::WriteFile("cols.bmp", EncodeBmp8(128, 64, Ramp(128, 64, true), table));
  mn::test::WriteFile("rows.bmp", EncodeBmp8(128, 64, Ramp(128, 64, false), table));
  std::string message;

  // Width only: each of the four 32-pixel strips is mirrored left-right.
  cSurface s;
  ASSERT_TRUE(s.LoadSurface(Spec("cols.bmp", false, 32), message));
  for (int strip = 0; strip < 4; ++strip)
    for (int x = 0; x < 32; ++x)
      ASSERT_EQ(s.IndexAt(strip * 32 + x, 17), strip * 32 + 31 - x) << strip << "," << x;

  // Height only: each 16-pixel row strip is mirrored top-bottom, columns unchanged.
  ASSERT_TRUE(s.LoadSurface(Spec("rows.bmp", false, 0, 16), message));
  EXPECT_EQ(s.IndexAt(5, 0), 15);
  EXPECT_EQ(s.IndexAt(5, 16), 31);
  EXPECT_EQ(s.IndexAt(5, 63), 48);

  // Both: each 32 x 16 cell is turned by 180 degrees.
  ASSERT_TRUE(s.LoadSurface(Spec("cols.bmp", false, 32, 16), message));
  EXPECT_EQ(s.IndexAt(0, 0), 31);
  EXPECT_EQ(s.IndexAt(33, 20), 62);
  ASSERT_TRUE(s.LoadSurface(Spec("rows.bmp", false, 32, 16), message));
  EXPECT_EQ(s.IndexAt(0, 0), 15);
  EXPECT_EQ(s.IndexAt(100, 17), 30);

  // A width that does not divide the sheet leaves the rest as it is.
  ASSERT_TRUE(s.LoadSurface(Spec("cols.bmp", false, 48), message));
  EXPECT_EQ(s.IndexAt(0, 0), 47);
  EXPECT_EQ(s.IndexAt(96, 0), 96);
}

}  // namespace
}  // namespace mn::media
