/*
 * Writes two 8-bit palette images into a test folder and checks InstallPalettes. On success it
 * fills both tables, the transparent and mask indices and the transparent colour. On failure it
 * returns false with a message naming the first file it could not use, and leaves the object as it
 * was.
 */
#include "media/editor_colours.h"

#include <gtest/gtest.h>

#include "media/bmp_writer.h"
#include "support/test_folder.h"

namespace mn::media {
namespace {

// Entry i is (i, seed, 255 - i), so tables built with different seeds never compare equal.
cPaletteTable Table(int seed) {
  cPaletteTable t{};
  for (int i = 0; i < 256; ++i) t[static_cast<std::size_t>(i)] = EntryOf(Rgb(i, seed, 255 - i));
  return t;
}

void WritePalette(const char* path, const cPaletteTable& table) {
  mn::test::WriteFile(path, EncodeBmp8(8, 8, std::vector<std::uint8_t>(64, 0), table));
}

TEST(EditorColours, InstallReadsBothTablesAndFindsTheMaskIndex) {
  mn::test::cTestFolder folder;
  cPaletteTable editor = Table(1);
  // Entry 3 of Table(1) is (3, 1, 252); the test expects the mask index to be the lower index 3,
  // not 15.
  editor[15] = EntryOf(Rgb(3, 1, 252));  // equals entry 3
  WritePalette("bmp/plt/Palette.bmp", editor);
  WritePalette("bmp/plt/Palette2.bmp", Table(2));
  cEditorColours colours;
  std::string message;
  ASSERT_TRUE(InstallPalettes(colours, Rgb(1, 2, 3), message)) << message;
  EXPECT_EQ(colours.m_aEditorPalette, editor);
  EXPECT_EQ(colours.m_aConversionPalette, Table(2));
  EXPECT_EQ(colours.m_nTransparentIndex, 0);
  EXPECT_EQ(colours.m_nMaskIndex, 3);
  EXPECT_EQ(colours.m_TransparentColour, Rgb(1, 2, 3));
  // Entry 20 of the editor table: (20, 1, 255 - 20).
  EXPECT_EQ(colours.ColourNumber(20), Rgb(20, 1, 235));
  const cPaletteTable surface = colours.SurfaceTable();
  EXPECT_EQ(ColourOf(surface[0]), kBlack);
  EXPECT_EQ(ColourOf(surface[255]), kWhite);
}

TEST(EditorColours, MissingImageNamesItAndChangesNothing) {
  mn::test::cTestFolder folder;
  cEditorColours colours;
  std::string message;
  EXPECT_FALSE(InstallPalettes(colours, kWhite, message));
  EXPECT_EQ(message, "パレットの生成に失敗！\nbmp\\plt\\Palette.bmp が見つかりません！");

  WritePalette("bmp/plt/Palette.bmp", Table(1));
  // This file exists but does not decode as an image, yet the message is the same as for a missing
  // file.
  mn::test::WriteFile("bmp/plt/Palette2.bmp", "BM too short");
  EXPECT_FALSE(InstallPalettes(colours, kWhite, message));
  EXPECT_EQ(message, "パレットの生成に失敗！\nbmp\\plt\\Palette2.bmp が見つかりません！");
  // Palette.bmp was readable on this call, but the table stays all zero and the transparent colour
  // keeps its default, so nothing is stored unless both images load.
  EXPECT_EQ(colours.m_aEditorPalette, cPaletteTable{});
  EXPECT_EQ(colours.m_TransparentColour, Rgb(0, 177, 0));
}

}  // namespace
}  // namespace mn::media
