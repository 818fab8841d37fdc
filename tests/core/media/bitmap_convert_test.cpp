// The bitmap conversion tool's function at the byte level: the colour rules, the output
// layout, refused files and replacing the input in place.
#include "media/bitmap_convert.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "core/media/bmp_fixture.h"
#include "support/test_folder.h"

namespace mn::media {
namespace {

using test::BmpBytes;
using test::BmpRows;
using test::cBmpFields;

// Both palettes as test data: the conversion palette a grey ramp (entry i = (i, i, i)),
// so that the grey source entry i is nearest to index i; the editor palette distinct.
cConvertPalettes Palettes() {
  cConvertPalettes p;
  for (int i = 0; i < 256; ++i) {
    p.m_aConversion[static_cast<std::size_t>(i)] = EntryOf(Rgb(i, i, i));
    p.m_aEditor[static_cast<std::size_t>(i)] = EntryOf(Rgb(255 - i, i / 2, 7));
  }
  return p;
}

cConvertSettings Plain() {
  cConvertSettings s;
  s.m_nUseTransparent = 0;
  return s;
}

// One row of source pixels 0, 3, 100, 255, 210, 16 and one padding byte 0xEE per row
// of 3 pixels (a 3 x 2 picture; the fixture's table is the grey ramp).
std::string Source() {
  return BmpBytes(cBmpFields{3, 2, 8}, std::string("\x00\x03\x64\xEE\xFF\xD2\x10\xEE", 8));
}

std::string Pixels(const std::string& converted) { return converted.substr(14 + 40 + 1024); }

TEST(BitmapConvert, ColourRules) {
  struct cCase {
    const char* m_szWhat;
    cConvertSettings m_settings;
    std::string m_strPixels;  // rows as stored, padding included
  };
  cConvertSettings transparent = Plain();
  transparent.m_nUseTransparent = 1;
  transparent.m_nTransparent = 0;
  cConvertSettings line = Plain();
  line.m_nReplaceLine = 1;
  line.m_nLineSource = 3;
  line.m_nLineOutput = 12;
  cConvertSettings both = line;
  both.m_nUseTransparent = 1;
  both.m_nTransparent = 3;
  const cCase cases[] = {
      {"nearest 0 -> 52, 3 -> 16, 255 -> 31, 210 -> 16, 16..207 kept", Plain(), std::string("\x34\x10\x64\xEE\x1F\x10\x10\xEE", 8)},
      {"the transparent number becomes 0 whatever its colour", transparent, std::string("\x00\x10\x64\xEE\x1F\x10\x10\xEE", 8)},
      {"the line colour becomes the output number", line, std::string("\x34\x0C\x64\xEE\x1F\x10\x10\xEE", 8)},
      {"transparent wins over the line colour", both, std::string("\x34\x00\x64\xEE\x1F\x10\x10\xEE", 8)},
  };
  for (const cCase& c : cases) {
    std::string out;
    std::string reason;
    ASSERT_EQ(ConvertBitmapBytes(Source(), c.m_settings, Palettes(), out, reason), eConvert::kOk) << c.m_szWhat;
    EXPECT_EQ(Pixels(out), c.m_strPixels) << c.m_szWhat;
  }
}

TEST(BitmapConvert, HeadersAsReadAndTheTableFromBothPalettes) {
  const std::string in = Source();
  std::string out;
  std::string reason;
  ASSERT_EQ(ConvertBitmapBytes(in, Plain(), Palettes(), out, reason), eConvert::kOk);
  EXPECT_EQ(out.size(), in.size());
  EXPECT_EQ(out.substr(0, 54), in.substr(0, 54));
  const cPaletteTable table = ConvertedTable(Palettes());
  for (int i : {0, 9, 16, 207, 240, 255})
    EXPECT_EQ(table[static_cast<std::size_t>(i)], Palettes().m_aConversion[static_cast<std::size_t>(i)]) << i;
  for (int i : {10, 15, 208, 239})
    EXPECT_EQ(table[static_cast<std::size_t>(i)], Palettes().m_aEditor[static_cast<std::size_t>(i)]) << i;
  EXPECT_EQ(std::memcmp(out.data() + 54, table.data(), 1024), 0);

  // A file with 16 table entries and a gap before its rows: the output places its rows
  // after a table of 256 and says so in its headers.
  cBmpFields small{3, 2, 8};
  small.m_nTableEntries = 16;
  small.m_nOffset = 14 + 40 + 64 + 8;
  std::string gap = BmpBytes(small, std::string(8, '\x01') + std::string("\x00\x03\x64\xEE\xFF\xD2\x10\xEE", 8));
  gap.replace(14 + 32, 4, std::string("\x10\0\0\0", 4));  // 16 colours used
  ASSERT_EQ(ConvertBitmapBytes(gap, Plain(), Palettes(), out, reason), eConvert::kOk);
  EXPECT_EQ(out.size(), 54u + 1024u + 8u);
  EXPECT_EQ(out.substr(10, 4), std::string("\x36\x04\0\0", 4));       // rows at 1078
  EXPECT_EQ(out.substr(2, 4), std::string("\x3E\x04\0\0", 4));        // 1086 bytes
  EXPECT_EQ(out.substr(14 + 32, 4), std::string("\x00\x01\0\0", 4));  // 256 colours
  // Values past the 16 stored entries have no colour of their own: black, nearest 0.
  EXPECT_EQ(Pixels(out), std::string("\x34\x10\x34\xEE\x34\x34\x34\xEE", 8));
}

TEST(BitmapConvert, RefusedFilesKeepTheirOutputUnwritten) {
  std::string in = Source();
  struct cCase {
    const char* m_szWhat;
    std::string m_bytes;
    eConvert m_result;
  };
  cBmpFields topDown{3, -2, 8};
  std::string negativeButWhole = BmpBytes(topDown, BmpRows({"abc", "def"}));
  std::string offsetPast = in;
  offsetPast.replace(10, 4, std::string("\xFF\xFF\0\0", 4));
  std::string widthPast = in;
  widthPast.replace(18, 4, std::string("\x00\x01\0\0", 4));  // 256 wide: rows past the end
  const cCase cases[] = {
      {"24 bits", BmpBytes(cBmpFields{1, 1, 24}, std::string(4, '\0')), eConvert::kNotEightBits},
      {"rows cut off", in.substr(0, in.size() - 3), eConvert::kUnreadable},
      {"headers cut off", in.substr(0, 30), eConvert::kUnreadable},
      {"pixel offset past the end", offsetPast, eConvert::kUnreadable},
      {"width larger than the rows", widthPast, eConvert::kUnreadable},
      {"a negative height with whole rows", negativeButWhole, eConvert::kOk},
  };
  for (const cCase& c : cases) {
    std::string out = "untouched";
    std::string reason;
    EXPECT_EQ(ConvertBitmapBytes(c.m_bytes, Plain(), Palettes(), out, reason), c.m_result) << c.m_szWhat;
    if (c.m_result != eConvert::kOk) {
      EXPECT_EQ(out, "untouched") << c.m_szWhat;
    }
    if (c.m_result == eConvert::kUnreadable) {
      EXPECT_FALSE(reason.empty()) << c.m_szWhat;
    }
  }
}

TEST(BitmapConvert, FilesInPlaceAndIntoTheFolderWithTheMessagesOfEachFailure) {
  mn::test::cTestFolder folder;
  mn::test::WriteFile("bmp/a.bmp", Source());
  mn::test::WriteFile("bmp/b.bmp", Source().substr(0, 70));
  mn::test::WriteFile("bmp/deep.bmp", BmpBytes(cBmpFields{1, 1, 24}, std::string(4, '\0')));
  cConvertSettings settings = Plain();
  EXPECT_EQ(ConvertedPath("bmp\\a.bmp", settings), "bmp\\convert\\a.bmp");
  settings.m_strFolder = "out\\";
  EXPECT_EQ(ConvertedPath("bmp\\a.bmp", settings), "out\\a.bmp");

  std::vector<cConvertResult> results;
  const int converted = ConvertBitmaps({"bmp\\a.bmp", "bmp\\b.bmp", "bmp\\missing.bmp", "bmp\\deep.bmp"}, settings,
                                       Palettes(), [&](const cConvertResult& r) {
                                         results.push_back(r);
                                         return true;
                                       });
  EXPECT_EQ(converted, 1);
  ASSERT_EQ(results.size(), 4u);
  EXPECT_EQ(results[0].m_strOut, "out\\a.bmp");
  EXPECT_EQ(Pixels(mn::test::ReadFile("out/a.bmp")), std::string("\x34\x10\x64\xEE\x1F\x10\x10\xEE", 8));
  EXPECT_EQ(results[1].m_strMessage, "bmp\\b.bmp のロードに失敗！\n（カラーテーブルがファイルの終わりを越えています）");
  EXPECT_EQ(results[2].m_strMessage, "bmp\\missing.bmp のロードに失敗！");
  EXPECT_EQ(results[3].m_strMessage, "bmp\\deep.bmp は256色ではありません！");
  EXPECT_FALSE(std::filesystem::exists("out/b.bmp"));

  // In place: the input is replaced by its conversion; a file that fails stays as it was.
  settings.m_nSameAsInput = 1;
  std::string message;
  ASSERT_TRUE(ConvertBitmap(ConvertedPath("bmp\\a.bmp", settings), "bmp\\a.bmp", settings, Palettes(), message));
  EXPECT_EQ(mn::test::ReadFile("bmp/a.bmp"), mn::test::ReadFile("out/a.bmp"));
  EXPECT_FALSE(ConvertBitmap("bmp\\b.bmp", "bmp\\b.bmp", settings, Palettes(), message));
  EXPECT_EQ(mn::test::ReadFile("bmp/b.bmp"), Source().substr(0, 70));

  // An output that cannot be written.
  EXPECT_FALSE(ConvertBitmap("bmp\\a.bmp\\x.bmp", "bmp\\a.bmp", Plain(), Palettes(), message));
  EXPECT_EQ(message, "bmp\\a.bmp\\x.bmp のオープンに失敗！");
}

}  // namespace
}  // namespace mn::media
