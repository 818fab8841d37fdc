/*
 * Tests how cSurface draws lines, grids and frames with its pen, copies sprites through their
 * masks with clipping and nearest-pixel stretching, and picks colours for fills and the 32-bit
 * export. Black gives a surface cleared to black, and Painted reads back its non-black pixels, so
 * drawing tests compare exact pixel sets. The SurfaceBlit fixture swaps the global editor palette
 * for entries (i, i, 0), so an 8-bit index can be read back from a colour, and it restores the
 * saved palette after each test.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "media/editor_colours.h"
#include "media/surface.h"

namespace mn::media {
namespace {

using cPoints = std::set<std::pair<int, int>>;

// The pixels of a 24-bit surface that are not black.
cPoints Painted(const cSurface& s) {
  // Only pixels unequal to kBlack are collected, so the surface must be cleared to black first, as
  // Black does; the std::set keeps points ordered, so comparisons ignore drawing order.
  cPoints points;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if (s.ColourAt(x, y) != kBlack) points.insert({x, y});
  return points;
}

cSurface Black(int w, int h, int bits = 24) {
  cSurface s;
  EXPECT_TRUE(s.CreateSurface(w, h, bits, false));
  s.FillColour(kBlack);
  return s;
}

TEST(SurfaceDraw, GridLinesSitAtCellEdgesAndTheLastPixel) {
  cSurface s = Black(12, 8);
  s.DrawGrid(0, 0, 10, 7, 4, 3, kWhite);
  std::set<int> columns, rows;
  // A painted pixel names a line only if its whole column over rows 0..6, or its whole row over
  // columns 0..9, is white, so partial runs are not counted as lines.
  for (const auto& [x, y] : Painted(s)) {
    bool fullColumn = true, fullRow = true;
    for (int j = 0; j < 7; ++j) fullColumn = fullColumn && s.ColourAt(x, j) == kWhite;
    for (int i = 0; i < 10; ++i) fullRow = fullRow && s.ColourAt(i, y) == kWhite;
    if (fullColumn) columns.insert(x);
    if (fullRow) rows.insert(y);
  }
  // Vertical: 0, 4, 8 (k = 0 .. 10 / 4) and 9 (x + w - 1); horizontal: 0, 3, 6 and 6.
  EXPECT_EQ(columns, (std::set<int>{0, 4, 8, 9}));
  EXPECT_EQ(rows, (std::set<int>{0, 3, 6}));
  // Lines span the area and stop there: nothing at x = 10, 11 or y = 7.
  for (const auto& [x, y] : Painted(s)) EXPECT_TRUE(x < 10 && y < 7) << x << "," << y;
  EXPECT_EQ(s.Pen().m_Colour, kBlack) << "the pen is restored";

  cSurface none = Black(8, 8);
  // A cell width of 0 draws nothing, not even the horizontal lines or the closing edges.
  none.DrawGrid(0, 0, 8, 8, 0, 4, kWhite);
  EXPECT_TRUE(Painted(none).empty());
}

TEST(SurfaceDraw, FrameCoversBothEdgesAndWidePensGrowInward) {
  cSurface s = Black(10, 10);
  ASSERT_TRUE(s.SetPen(kPenSolid, 1, kWhite));
  // With a 1-pixel pen, DrawFrame(2, 3, 4, 2) paints x 2..6 and y 3..5: both x and x + w are
  // drawn, so the frame is w + 1 by h + 1 pixels.
  s.DrawFrame(2, 3, 4, 2);
  cPoints expected;
  for (int x = 2; x <= 6; ++x) expected.insert({x, 3}), expected.insert({x, 5});
  expected.insert({2, 4});
  expected.insert({6, 4});
  EXPECT_EQ(Painted(s), expected);

  // A 2-pixel pen: each line covers its own pixel and the one before it.
  cSurface wide = Black(10, 10);
  ASSERT_TRUE(wide.SetPen(kPenSolid, 2, kWhite));
  // The end point y = 6 is left out, and the extra pen pixel sits before each point in x and in y,
  // so points y 2..5 cover rows 1..5 in columns 4 and 5.
  wide.DrawLine(5, 2, 5, 6);
  cPoints line;
  for (int y = 1; y <= 5; ++y) line.insert({4, y}), line.insert({5, y});
  EXPECT_EQ(Painted(wide), line);
  wide.RestorePen();
  EXPECT_EQ(wide.Pen().m_nWidth, 1);
}

TEST(SurfaceDraw, DottedPenSkipsEveryOtherPixelAndMakesTextTransparent) {
  cSurface s = Black(10, 1);
  EXPECT_FALSE(s.TransparentText());
  ASSERT_TRUE(s.SetPen(kPenDot, 1, kWhite));
  EXPECT_TRUE(s.TransparentText());
  s.DrawLine(0, 0, 9, 0);
  EXPECT_EQ(Painted(s), (cPoints{{0, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0}}));
  EXPECT_FALSE(s.SetPen(7, 1, kWhite));
  EXPECT_FALSE(s.SetPen(kPenSolid, 0, kWhite));
}

class SurfaceBlit : public ::testing::Test {
 protected:
  // With entry i = (i, i, 0), the red and green of ColourAt give back the index: for example,
  // index 40 shows as Rgb(40, 40, 0).
  void SetUp() override {
    m_saved = EditorColours();
    for (int i = 0; i < 256; ++i)
      EditorColours().m_aEditorPalette[static_cast<std::size_t>(i)] = EntryOf(Rgb(i, i, 0));
  }
  void TearDown() override { EditorColours() = m_saved; }
  cEditorColours m_saved;
};

// A 2 x 1 sprite: pixel 0 see-through (index 0), pixel 1 index 40; mask as the loader
// builds it (255 see-through, 0 opaque).
cSurface Sprite() {
  cSurface s;
  EXPECT_TRUE(s.CreateSurface(2, 1, 8, true));
  *s.Pixel(0, 0) = 0;
  *s.Pixel(1, 0) = 40;
  *s.MaskPixel(0, 0) = 255;
  *s.MaskPixel(1, 0) = 0;
  return s;
}

TEST_F(SurfaceBlit, TransparentCopyKeepsBackgroundWhereMaskIsWhite) {
  const cSurface sprite = Sprite();
  for (int bits : {8, 24, 32}) {
    cSurface dest;
    ASSERT_TRUE(dest.CreateSurface(4, 1, bits, false));
    // On the 8-bit surface 100 is the index itself; on 24 and 32 bits it becomes palette entry
    // 100, which is Rgb(100, 100, 0).
    dest.FillColourNumber(100);
    dest.BlitTransparent(1, 0, 2, 1, sprite, 0, 0);
    EXPECT_EQ(dest.ColourAt(1, 0), Rgb(100, 100, 0)) << bits;
    EXPECT_EQ(dest.ColourAt(2, 0), Rgb(40, 40, 0)) << bits;
    // Opaque: the see-through pixel is copied as black.
    dest.BlitTransparent(1, 0, 2, 1, sprite, 0, 0, true);
    EXPECT_EQ(dest.ColourAt(1, 0), kBlack) << bits;
  }
}

TEST_F(SurfaceBlit, CopiesAreClippedAtBothSurfaces) {
  const cSurface sprite = Sprite();
  cSurface dest;
  ASSERT_TRUE(dest.CreateSurface(3, 3, 8, false));
  // At x = -1, source column 0 falls off the left edge, and column 1 (index 40) lands at x = 0.
  dest.BlitTransparent(-1, 0, 2, 1, sprite, 0, 0, true);   // left part outside
  EXPECT_EQ(dest.IndexAt(0, 0), 40);
  // From source x = 1 only one column is left, so a single pixel is copied to (2, 2); x = 1 keeps
  // the 255 the new surface started with.
  dest.BlitTransparent(2, 2, 5, 5, sprite, 1, 0, true);    // source runs out
  EXPECT_EQ(dest.IndexAt(2, 2), 40);
  EXPECT_EQ(dest.IndexAt(1, 2), 255);
  // The same on true-colour surfaces, which take the sheet's colours a row at a time.
  for (int bits : {24, 32}) {
    cSurface wide;
    ASSERT_TRUE(wide.CreateSurface(4, 1, bits, false));
    wide.FillColourNumber(100);
    wide.BlitTransparent(-1, 0, 2, 1, sprite, 0, 0, true);
    EXPECT_EQ(wide.ColourAt(0, 0), Rgb(40, 40, 0)) << bits;
    EXPECT_EQ(wide.ColourAt(1, 0), Rgb(100, 100, 0)) << bits;
    wide.BlitTransparent(2, 0, 3, 1, sprite, 1, 0, true);  // the sheet ends after one column
    EXPECT_EQ(wide.ColourAt(2, 0), Rgb(40, 40, 0)) << bits;
    EXPECT_EQ(wide.ColourAt(3, 0), Rgb(100, 100, 0)) << bits;
  }
}

TEST_F(SurfaceBlit, StretchSamplesNearestPixel) {
  cSurface src;
  ASSERT_TRUE(src.CreateSurface(2, 2, 8, false));
  *src.Pixel(0, 0) = 1;
  *src.Pixel(1, 0) = 2;
  *src.Pixel(0, 1) = 3;
  *src.Pixel(1, 1) = 4;
  cSurface big;
  ASSERT_TRUE(big.CreateSurface(4, 4, 8, false));
  // Each source pixel fills a 2 x 2 block: (1, 1) samples (0, 0), (2, 1) samples (1, 0) and (3, 3)
  // samples (1, 1).
  big.StretchTransparent(0, 0, 4, 4, src, 0, 0, 2, 2);
  EXPECT_EQ(big.IndexAt(1, 1), 1);
  EXPECT_EQ(big.IndexAt(2, 1), 2);
  EXPECT_EQ(big.IndexAt(3, 3), 4);
  cSurface small;
  ASSERT_TRUE(small.CreateSurface(1, 1, 8, false));
  small.StretchTransparent(0, 0, 1, 1, big, 0, 0, 4, 4);
  EXPECT_EQ(small.IndexAt(0, 0), 1);
}

TEST_F(SurfaceBlit, FillsUseThePaletteColourOrNearestEntry) {
  cSurface s;
  ASSERT_TRUE(s.CreateSurface(2, 2, 8, false));
  s.FillColourNumber(77);
  EXPECT_EQ(s.IndexAt(1, 1), 77);
  s.FillColour(Rgb(200, 203, 0));
  EXPECT_EQ(s.IndexAt(0, 0), 201);
  cSurface t;
  ASSERT_TRUE(t.CreateSurface(1, 1, 24, false));
  t.FillColourNumber(77);
  EXPECT_EQ(t.ColourAt(0, 0), Rgb(77, 77, 0));
  // What the screen gets: 0xFFRRGGBB, 8-bit pixels through the colour table.
  EXPECT_EQ(ExportRgb32(t), (std::vector<std::uint32_t>{0xFF4D4D00u}));
  // 77 is 0x4D and 201 is 0xC9, so each word is 0xFF followed by red, green and blue; after the
  // fill every pixel of s holds 201, element 3 included.
  EXPECT_EQ(ExportRgb32(s)[3], 0xFFC9C900u);
}

}  // namespace
}  // namespace mn::media
