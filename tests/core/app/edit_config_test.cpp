#include "app/edit_config.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "record/record_file.h"
#include "support/byte_layout.h"
#include "support/test_folder.h"

namespace mn::app {
namespace {
using test::cBytes;

// A placement record as a file of `version` stores it.
cBytes Placement(int version, int x, int y, int open) {
  cBytes b;
  b.I32(version >= 122 ? 6 : (version >= 72 ? 5 : 4));
  if (version >= 72) b.I32(1);
  b.I32(x).I32(y).I32(300).I32(200);
  if (version >= 122) b.I32(open);
  return b.I32(0);
}

TEST(EditConfig, Version150IsUpgraded) {
  // Version 150 stores fields 3-6 and 9-17 (13 numbers), the last stage, the template,
  // the palette file and the conversion folder, then 11 placements.
  cBytes file;
  file.I32(150).I32(13);
  file.I32(2);                                    // new-stage palette choice
  file.I32(1).I32(2).I32(3);                      // tab pages
  file.I32(0).I32(1).I32(1);                      // world map view
  file.I32(1).I32(0).I32(0).I32(1).I32(15).I32(0);  // conversion tool
  file.I32(4).Text("old.stg4_150").Text("tmpl").Text("").Text("bmp\\convert");
  for (int i = 0; i < kWindowSlotCount; ++i) file.Append(Placement(150, i == 1 ? -50 : 10, 20, i == 1 ? 0 : 1));
  test::cTestFolder folder;
  test::WriteFile("EditConfig.dat", file.Str());
  cEditConfig config;
  config.m_nStatusBarHeight = 99;
  config.m_nWidthDirection = 3;
  std::string error;
  ASSERT_TRUE(LoadEditConfig(config, "EditConfig.dat", 1024, 768, &error)) << error;
  EXPECT_EQ(config.m_nToolBarHeight, 28);
  EXPECT_EQ(config.m_nStatusBarHeight, 20);
  EXPECT_EQ(config.m_nWidthDirection, 0);
  EXPECT_EQ(config.m_nHeightDirection, 0);
  EXPECT_EQ(config.m_nNewStagePalette, 2);
  EXPECT_EQ(config.m_nItemTab, 3);
  EXPECT_EQ(config.m_strLastStage, "old.stg4_150");
  EXPECT_EQ(config.m_aPlacements[kPlaceCommonBlock].m_nX, 0);  // clamped from -50
  // One visibility per palette: the common block window's flag reaches its siblings.
  EXPECT_EQ(config.m_aPlacements[kPlaceCommonChara].m_nOpen, 0);
  EXPECT_EQ(config.m_aPlacements[kPlaceCommonItem].m_nOpen, 0);
  EXPECT_EQ(config.m_aPlacements[kPlaceStageChara].m_nOpen, 1);
}

TEST(EditConfig, OldVersionsWithoutPlacementsAndDiscardedTexts) {
  // Version 100: no placements; one discarded text before the last stage path.
  cBytes file;
  file.I32(100).I32(12).I32(0).I32(0).I32(0).I32(0).I32(1).I32(1).I32(1).I32(0).I32(0).I32(1).I32(15).I32(0);
  file.I32(3).Text("dropped").Text("last").Text("conv");
  test::cTestFolder folder;
  test::WriteFile("EditConfig.dat", file.Str());
  cEditConfig config;
  ASSERT_TRUE(LoadEditConfig(config, "EditConfig.dat", 1024, 768, nullptr));
  EXPECT_EQ(config.m_strLastStage, "last");
  EXPECT_EQ(config.m_convert.m_strFolder, "conv");
  EXPECT_EQ(config.m_convert.m_nUseTransparent, 1);
  EXPECT_EQ(config.m_convert.m_nLineOutput, 15);
  EXPECT_EQ(config.m_strTemplateStage, "data\\stg4\\Default.stg4_***");
  EXPECT_EQ(config.m_aPlacements[kPlaceStage].m_nStored, 0);
}

TEST(EditConfig, RoundTripIsByteIdenticalAndPlacementsClampToTheScreen) {
  test::cTestFolder folder;
  cEditConfig config;
  std::filesystem::create_directory("e_data");
  config.m_strLastStage = ".\\data\\stg4\\a.stg4_513";
  config.m_aPlacements[kPlaceWorldMap].m_nX = 5000;
  config.m_aPlacements[kPlaceWorldMap].m_nY = 4000;
  ASSERT_TRUE(record::SaveRecord(config, kEditConfigPath));
  const std::string first = test::ReadFile("e_data/EditConfig.dat");
  cEditConfig back;
  ASSERT_TRUE(LoadEditConfig(back, kEditConfigPath, 1920, 1080, nullptr));
  EXPECT_EQ(back.m_aPlacements[kPlaceWorldMap].m_nX, 1920);
  EXPECT_EQ(back.m_aPlacements[kPlaceWorldMap].m_nY, 1080);
  back.m_aPlacements[kPlaceWorldMap] = config.m_aPlacements[kPlaceWorldMap];
  ASSERT_TRUE(record::SaveRecord(back, kEditConfigPath));
  EXPECT_EQ(test::ReadFile("e_data/EditConfig.dat"), first);
  // Version, N and 17 numbers, M and four texts (the 22-byte last stage, the 26-byte
  // template, an empty path, "bmp\convert"), then 11 placements of N, 6 numbers and M.
  EXPECT_EQ(first.size(), 4u + 4 + 68 + 4 + (4 + 23) + (4 + 27) + 4 + (4 + 12) + 11 * 32);
}

}  // namespace
}  // namespace mn::app
