/*
 * Fills a test folder with an 8-bit sheet for each editor image and checks cEditorImages::Load and
 * LoadCharaExcBitmap. The tests cover which missing files are allowed and how mirrored copies are
 * built in strips. They also cover which surfaces get a mask, the messages for files that fail,
 * and that a failed Load keeps the surfaces already in use.
 */
#include "media/editor_images.h"

#include <gtest/gtest.h>

#include "media/bmp_writer.h"
#include "media/editor_colours.h"
#include "support/test_folder.h"
#include "text/stored_path.h"

namespace mn::media {
namespace {

// A 64 x 32 sheet whose pixel (x, y) holds x + 1 (never the see-through 0).
void WriteSheet(const std::string& stored, int width = 64) {
  // Every row is the same, so the order the encoder stores rows in does not change what any pixel
  // reads back.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * 32));
  for (std::size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = static_cast<std::uint8_t>(i % static_cast<std::size_t>(width) + 1);
  mn::test::WriteFile(text::NativePath(stored), EncodeBmp8(width, 32, pixels, cPaletteTable{}));
}

void WriteAllSheets() {
  for (int i = 0; i < kEditorImageCount; ++i) {
    const std::string path = EditorImageSpec(i).m_strPath;
    // Entries with the blank-surface path have no file to write.
    if (path != kBlankSurfacePath) WriteSheet(path);
  }
}

TEST(EditorImages, BackgroundsMayBeMissingOtherImagesMayNot) {
  mn::test::cTestFolder folder;
  WriteAllSheets();
  cEditorImages images;
  std::string message;
  // No stage background, a world background that does not exist: both are skipped.
  ASSERT_TRUE(images.Load("", "bmp\\Gone.bmp", message)) << message;
  EXPECT_TRUE(images.m_aSurfaces[kImageStageBack].Empty());
  EXPECT_TRUE(images.m_aSurfaces[kImageWorldBack].Empty());
  EXPECT_EQ(images.m_astrPaths[kImageWorldBack], "bmp\\Gone.bmp");
  // The odd character entries are the mirrored copies in 32-pixel strips.
  EXPECT_EQ(images.m_aSurfaces[2].IndexAt(0, 0), 1);
  // Each 32-pixel strip is flipped on its own: x = 0 takes source x = 31 (value 32), and x = 32
  // takes source x = 63 (value 64).
  EXPECT_EQ(images.m_aSurfaces[3].IndexAt(0, 0), 32);
  EXPECT_EQ(images.m_aSurfaces[3].IndexAt(32, 0), 64);
  EXPECT_TRUE(images.m_aSurfaces[kImageShot].HasMask());
  EXPECT_FALSE(images.m_aSurfaces[kImageBlock].HasMask());
  EXPECT_EQ(images.m_aSurfaces[30].Width(), 256);

  std::filesystem::remove(text::NativePath("bmp\\Shot.bmp"));
  // Copied before the failing load so the surfaces can be compared after it.
  cEditorImages before = images;
  EXPECT_FALSE(images.Load("", "", message));
  // The message names the stored path with backslashes, not the native path that was removed.
  EXPECT_EQ(message, "bmp\\Shot.bmp が読み込めません！");
  EXPECT_EQ(images.m_aSurfaces[kImageShot].Width(), before.m_aSurfaces[kImageShot].Width())
      << "a failed load keeps the images in use";
}

TEST(EditorImages, CharaExcBitmapMirrorsByGiantScale) {
  mn::test::cTestFolder folder;
  // A 128-pixel-wide sheet, wide enough for two 64-pixel strips.
  WriteSheet("bmp\\chara_sp\\Big.bmp", 128);
  cSurface plain, mirrored;
  std::string message;
  ASSERT_TRUE(LoadCharaExcBitmap("bmp\\chara_sp\\Big.bmp", true, 2, plain, mirrored, message));
  EXPECT_EQ(plain.IndexAt(0, 0), 1);
  // With the flag set and scale 2, strips are 64 wide: x = 0 takes source x = 63 (value 64), and x
  // = 64 takes source x = 127 (value 128).
  EXPECT_EQ(mirrored.IndexAt(0, 0), 64);   // 64-pixel strips for scale 2
  EXPECT_EQ(mirrored.IndexAt(64, 0), 128);
  ASSERT_TRUE(LoadCharaExcBitmap("bmp\\chara_sp\\Big.bmp", false, 2, plain, mirrored, message));
  // With the flag clear, the strips are 32 wide again despite scale 2: x = 0 takes source x = 31
  // (value 32).
  EXPECT_EQ(mirrored.IndexAt(0, 0), 32);
  EXPECT_FALSE(LoadCharaExcBitmap("bmp\\chara_sp\\No.bmp", false, 0, plain, mirrored, message));
  EXPECT_EQ(message, "bmp\\chara_sp\\No.bmp の読み込みに失敗！");
}

}  // namespace
}  // namespace mn::media
