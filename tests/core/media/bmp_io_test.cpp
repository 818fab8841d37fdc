/*
 * Round-trips 8-bit and 24-bit images through EncodeBmp8, EncodeBmp24 and DecodeBmp, then feeds
 * DecodeBmp files built from the fixture's fields to check top-down rows and refusals. The refusal
 * table gives each bad file the code it must return. Every case also presets the image's width, so
 * a refused file is shown to leave the image untouched.
 */
#include <gtest/gtest.h>

#include "media/bmp_reader.h"
#include "media/bmp_writer.h"
#include "core/media/bmp_fixture.h"

namespace mn::media {
namespace {

using test::BmpBytes;
using test::BmpRows;
using test::cBmpFields;

TEST(BmpIo, EightBitRoundTripKeepsIndicesTableAndOddWidth) {
  // Every entry differs from its neighbours, so a table read back with entries shifted or swapped
  // would fail the comparison.
  cPaletteTable table{};
  for (int i = 0; i < 256; ++i)
    table[static_cast<std::size_t>(i)] = EntryOf(Rgb(i, 255 - i, i / 2));
  // 3 x 2: rows need one byte of padding each; the rows must come back top-down.
  const std::vector<std::uint8_t> pixels = {1, 2, 3, 4, 5, 6};
  const std::string bytes = EncodeBmp8(3, 2, pixels, table);
  // 14-byte file header, 40-byte info header, 256 entries of 4 bytes (1024), then two rows of 3
  // index bytes each padded to 4 (8).
  EXPECT_EQ(bytes.size(), 14u + 40u + 1024u + 8u);
  cBmpImage image;
  ASSERT_EQ(DecodeBmp(bytes, image), eBmpRead::kOk);
  EXPECT_EQ(image.m_nWidth, 3);
  EXPECT_EQ(image.m_nHeight, 2);
  EXPECT_EQ(image.m_nBits, 8);
  EXPECT_EQ(image.m_abPixels, pixels);
  EXPECT_EQ(image.m_aTable, table);
}

TEST(BmpIo, TwentyFourBitRoundTripAndBottomUpOrder) {
  // 1 x 2 picture: top pixel blue-green-red (1, 2, 3), bottom (4, 5, 6).
  const std::vector<std::uint8_t> pixels = {1, 2, 3, 4, 5, 6};
  // At 24 bits there is no colour table, so the pixel data starts at byte 54 (14 + 40), where the
  // check below cuts.
  const std::string bytes = EncodeBmp24(1, 2, pixels);
  // The file stores the bottom row first, each row padded to 4 bytes.
  EXPECT_EQ(bytes.substr(54), std::string("\x04\x05\x06\0\x01\x02\x03\0", 8));
  cBmpImage image;
  ASSERT_EQ(DecodeBmp(bytes, image), eBmpRead::kOk);
  EXPECT_EQ(image.m_abPixels, pixels);
}

TEST(BmpIo, NegativeHeightIsTopDown) {
  cBmpFields f;
  // A negative height marks the rows as stored top-down, so the two padded 2-byte rows come back
  // in file order, 7 8 then 9 10, with the padding dropped.
  f.m_nHeight = -2;
  cBmpImage image;
  ASSERT_EQ(DecodeBmp(BmpBytes(f, std::string("\x07\x08\0\0\x09\x0a\0\0", 8)), image), eBmpRead::kOk);
  EXPECT_EQ(image.m_abPixels, (std::vector<std::uint8_t>{7, 8, 9, 10}));
}

TEST(BmpIo, CorruptAndUnsupportedFilesAreRefused) {
  // Each 2-byte row is padded to 4 and "cd" is written first, giving the 8 bytes the default 2 x
  // 2, 8-bit fields expect.
  const std::string goodPixels = BmpRows({"ab", "cd"});
  struct Case {
    const char* m_szWhat;
    std::string m_bytes;
    eBmpRead m_expected;
  };
  // Builds a file from the default fields after one change, so each case differs from the good
  // file in a single field.
  auto with = [&](auto change, std::string pixels) {
    cBmpFields f;
    change(f);
    return BmpBytes(f, pixels);
  };
  const std::string good = BmpBytes(cBmpFields{}, goodPixels);
  // "last row missing" drops exactly one padded row (4 bytes); "colour table cut" keeps 54 + 100
  // bytes, i.e. 25 of the 256 entries; the 4-bit case has a full 16-entry table but is still
  // refused for its depth.
  const Case cases[] = {
      {"empty file", "", eBmpRead::kCorrupt},
      {"headers cut short", good.substr(0, 40), eBmpRead::kCorrupt},
      {"no signature", "XY" + good.substr(2), eBmpRead::kCorrupt},
      {"last row missing", good.substr(0, good.size() - 4), eBmpRead::kCorrupt},
      {"colour table cut", good.substr(0, 54 + 100), eBmpRead::kCorrupt},
      {"huge width", with([](cBmpFields& f) { f.m_nWidth = 0x7FFFFFFF; }, goodPixels), eBmpRead::kCorrupt},
      {"huge height", with([](cBmpFields& f) { f.m_nHeight = 40000; }, goodPixels), eBmpRead::kCorrupt},
      {"rows past the end", with([](cBmpFields& f) { f.m_nHeight = 3000; }, goodPixels), eBmpRead::kCorrupt},
      {"zero width", with([](cBmpFields& f) { f.m_nWidth = 0; }, goodPixels), eBmpRead::kCorrupt},
      {"pixel offset past the end", with([](cBmpFields& f) { f.m_nOffset = 0x7FFFFFF0; }, goodPixels), eBmpRead::kCorrupt},
      {"info size past the end", with([](cBmpFields& f) { f.m_nInfoSize = 100000; }, goodPixels), eBmpRead::kCorrupt},
      {"4 bits", with([](cBmpFields& f) { f.m_nBits = 4; f.m_nTableEntries = 16; }, goodPixels), eBmpRead::kUnsupportedDepth},
      {"32 bits", with([](cBmpFields& f) { f.m_nBits = 32; }, std::string(16, 'x')), eBmpRead::kUnsupportedDepth},
      {"run-length coded", with([](cBmpFields& f) { f.m_nCompression = 1; }, goodPixels), eBmpRead::kUnsupportedDepth},
  };
  for (const Case& c : cases) {
    cBmpImage image;
    // 99 is not a width any case could decode to, so a changed width shows a refused file wrote
    // into the image.
    image.m_nWidth = 99;
    EXPECT_EQ(DecodeBmp(c.m_bytes, image), c.m_expected) << c.m_szWhat;
    EXPECT_EQ(image.m_nWidth, 99) << c.m_szWhat << ": a refused file leaves the image alone";
  }
}

}  // namespace
}  // namespace mn::media
