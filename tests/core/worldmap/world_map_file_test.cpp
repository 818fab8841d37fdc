#include <gtest/gtest.h>

#include <filesystem>

#include "record/record_file.h"
#include "support/test_folder.h"
#include "text/cp932.h"
#include "worldmap/world_map_file.h"
#include "world_map_layout.h"

namespace mn::worldmap {
namespace {
using test::cBytes;
using test::cMapLayout;

// Reads bytes as the file "WorldMap.dat" into map; the error text when refused.
bool ReadBytes(cWorldMap& map, const cBytes& bytes, std::string* error = nullptr) {
  record::cOpenedFile file;
  file.m_strName = "WorldMap.dat";
  file.m_bytes = bytes.Str();
  // The version is taken from the first four bytes, read as a native int32, as the file's header
  // holds it.
  file.m_nVersion = *reinterpret_cast<const std::int32_t*>(bytes.Str().data());
  return record::ReadRecordBytes(map, file, error);
}

TEST(WorldMapFile, PagesStoreTheTotalScoreOnlyAfterVersion208) {
  // Version 208 is the last without a score; 209 and 513 store one.
  for (int version : {208, 209, 513}) {
    SCOPED_TRACE(version);
    cMapLayout layout;
    layout.m_nVersion = version;
    // PageBytes writes world number 12 and score 300, and its fixed members give the variable
    // value -7 and the comparison 4 that are checked below.
    layout.m_events.push_back(test::EventBytes(2, 1, {test::PageBytes(version, 0, 12, 300, "data\\stg4\\a.stg4_513")}));
    cWorldMap map;
    map.m_aEvents.push_back(cWorldEvent());
    map.m_aEvents.back().m_aPages.At(0).m_nTotalScore = 99;  // a read never keeps old values
    std::string error;
    ASSERT_TRUE(ReadBytes(map, layout.Bytes(), &error)) << error;
    ASSERT_EQ(map.m_aEvents.size(), 1u);
    const cWorldEventPage& page = map.m_aEvents.At(0).m_aPages.At(0);
    // A version-208 page has no score in the file, so the read gives 0 instead of the 99 set
    // beforehand.
    EXPECT_EQ(page.m_nTotalScore, version > 208 ? 300 : 0);
    EXPECT_EQ(page.m_nWorldNumber, 12);
    EXPECT_EQ(page.m_nVariableValue, -7);
    EXPECT_EQ(page.m_nCompare, 4);
    EXPECT_EQ(page.m_strStageFile, "data\\stg4\\a.stg4_513");
    EXPECT_EQ(map.m_aEvents.At(0).m_nX, 2);
    // The layout numbers cells 0, 1, 0, 1 at pitch 4, so (1, 1) is index 5 and reads 1; chip 1's
    // blocked flag reads 1 because the layout writes i % 2 for chip i.
    EXPECT_EQ(map.Cell(1, 1), 1);
    EXPECT_EQ(map.m_aChips.At(1).m_nBlocked, 1);
  }
}

TEST(WorldMapFile, CorruptFilesAreRefusedWithFileAndOffset) {
  struct cCase {
    const char* m_szName;
    cBytes m_bytes;
    std::string m_strMessage;
  };
  cMapLayout wrongCount;
  wrongCount.m_nCellCount = 3 * 2;  // width x height, not pitch x height
  cMapLayout hugeCount;
  hugeCount.m_nCellCount = 0;
  std::string huge = hugeCount.Bytes().Str();
  // Cell count at its offset: 4 + 4 + 32 + 4 + 4 ("map") + 22 (path) + 4 + 2 chips.
  const std::size_t countAt = 4 + 4 + 32 + 4 + 8 + 22 + 4 + 2 * (4 + 12 + 4 + 4 + 9);
  // The largest int32 as the cell count promises far more cells than the bytes hold.
  const std::int32_t big = 0x7fffffff;
  huge.replace(countAt, 4, reinterpret_cast<const char*>(&big), 4);
  cMapLayout badPitch;
  // Pitch 2 is smaller than the width 3.
  badPitch.m_nPitch = 2;
  badPitch.m_nShift = 1;
  cMapLayout hugeSize;
  // Width and pitch are both 2^20 with a matching shift and no cells, so only the size itself is
  // out of range.
  hugeSize.m_nWidth = 1 << 20;
  hugeSize.m_nPitch = 1 << 20;
  hugeSize.m_nShift = 20;
  hugeSize.m_nCellCount = 0;
  cMapLayout zeroHeight;
  zeroHeight.m_nHeight = 0;
  cMapLayout scoreIn208;  // a version-208 page has no score member to store
  scoreIn208.m_nVersion = 208;
  scoreIn208.m_events.push_back(test::EventBytes(0, 0, {test::PageBytes(209, 0, 1, 5, "")}));
  const std::string whole = cMapLayout().Bytes().Str();
  // Each message is matched as a substring; the first case gives the whole text: offset countAt,
  // and 6 cells against pitch 4 x height 2 = 8.
  const cCase cases[] = {
      {"cell count is not pitch x height", wrongCount.Bytes(),
       "WorldMap.dat: byte offset " + std::to_string(countAt) + ": the cell count 6 is not pitch 4 x height 2"},
      {"cell count past the end", cBytes().Raw(huge.data(), huge.size()), "the cell count 2147483647 is more than"},
      {"pitch that does not fit the width", badPitch.Bytes(), "pitch 2 and pitch shift 1 is not valid"},
      {"absurd width", hugeSize.Bytes(), "the world map size 1048576 x 2"},
      {"zero height", zeroHeight.Bytes(), "the world map size 3 x 0"},
      {"score stored by version 208", scoreIn208.Bytes(), "the record stores 11 numeric members; version 208 has 10"},
      {"truncated inside the templates", cBytes().Raw(whole.data(), whole.size() - 3), "the file ends inside"},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.m_szName);
    cWorldMap map;
    map.m_strName = "live";
    std::string error;
    EXPECT_FALSE(ReadBytes(map, c.m_bytes, &error));
    EXPECT_NE(error.find("WorldMap.dat: byte offset "), std::string::npos) << error;
    EXPECT_NE(error.find(c.m_strMessage), std::string::npos) << error;
  }
}

TEST(WorldMapFile, ACorruptLoadLeavesTheLiveMapAsItWas) {
  test::cTestFolder folder;
  cMapLayout layout;
  // Five cells instead of the 4 x 2 = 8 that the header calls for.
  layout.m_nCellCount = 5;
  test::WriteFile("data/WorldMap.dat", layout.Bytes().Str());
  cWorldMap map;
  map.SetCell(3, 3, 7);
  std::string error;
  EXPECT_FALSE(ReloadWorldMap(map, &error));
  // ReloadWorldMap reads data\WorldMap.dat and names it with a backslash; the refused read keeps
  // cell (3, 3) and width 20.
  EXPECT_NE(error.find("data\\WorldMap.dat: byte offset"), std::string::npos) << error;
  EXPECT_EQ(map.Cell(3, 3), 7);
  EXPECT_EQ(map.m_nWidth, 20);
}

TEST(WorldMapFile, WrittenReadWrittenIsByteIdentical) {
  test::cTestFolder folder;
  std::filesystem::create_directory("data");
  cWorldMap map;
  map.SetSize(30, 17);
  map.SetCell(29, 16, 9);
  map.SetCell(0, 0, 4);
  map.m_strBackImage = "bmp\\WorldBack.bmp";
  map.m_aChips.At(3).m_nReserved = 77;  // reserved values travel unchanged
  map.m_aChips.At(3).m_strReserved = "r";
  cWorldEvent world;
  world.m_strName = text::Cp932("はじまりの村");
  world.m_aPages.At(0).m_nWorldNumber = 1;
  world.m_aPages.At(0).m_nTotalScore = -999999;
  world.m_aPages.At(0).m_strStageFile = "data\\stg4\\Stage1.stg4_513";
  world.m_aPages.push_back(cWorldEventPage());
  world.m_aPages.back().m_nType = kEventRoad;
  map.PlaceEvent(world, 4, 5);
  ASSERT_TRUE(SaveWorldMap(map));
  const std::string first = test::ReadFile("data/WorldMap.dat");
  cWorldMap back;
  back.ClearEvents();
  ASSERT_TRUE(ReloadWorldMap(back));
  // Width 30 gives pitch 32 again after the read.
  EXPECT_EQ(back.m_nPitch, 32);
  EXPECT_EQ(back.Cell(29, 16), 9);
  ASSERT_NE(back.EventAt(4, 5), nullptr);
  EXPECT_EQ(back.EventAt(4, 5)->m_aPages.size(), 2u);
  ASSERT_TRUE(SaveWorldMap(back));
  // The second save must equal the first byte for byte, reserved chip values included.
  EXPECT_EQ(test::ReadFile("data/WorldMap.dat"), first);
  // Version; base record: 8 numbers, "ワールド" (8 bytes) and the 17-byte path; 10 chips
  // of 3 numbers, a reserved text ("r" for chip 3) and "通行不可" or "通行可"; 32 x 17
  // cells; one event "はじまりの村" (12 bytes) with a page of 11 numbers, an empty
  // name and a 25-byte stage, and a page with empty texts; the template "デフォルト".
  const std::size_t base = 4 + 32 + 4 + (4 + 9) + (4 + 18);
  const std::size_t chips = 4 + 10 * (4 + 12 + 4 + 4) + 2 + 5 * (4 + 9) + 5 * (4 + 7);
  const std::size_t cells = 4 + 32 * 17 * 4;
  const std::size_t emptyPage = 4 + 44 + 4 + 4 + 4;
  const std::size_t events = 4 + (4 + 8 + 4 + (4 + 13)) + 4 + (emptyPage + 26) + emptyPage;
  const std::size_t templates = 4 + (4 + 8 + 4 + (4 + 11)) + 4 + emptyPage;
  // Sums the sections on top of the version's four bytes; by this arithmetic a non-empty text
  // counts its four-byte length, its characters and one more byte (the 17-byte path counts 4 +
  // 18), while an empty text counts only its length.
  EXPECT_EQ(first.size(), 4 + base + chips + cells + events + templates);
}

TEST(WorldMapFile, StartUpFallsBackToTheFactoryCopyAndWritesItBack) {
  test::cTestFolder folder;
  std::filesystem::create_directories("data");
  cMapLayout factory;
  factory.m_nStartX = 5;  // outside the 3-wide map: repaired and reported
  factory.m_events.push_back(test::EventBytes(1, 0, {test::PageBytes(513, 0, 1, 0, "")}));
  test::WriteFile("default/WorldMap.dat", factory.Bytes().Str());
  test::WriteFile("data/WorldMap.dat", std::string("\x01\x02\x00\x00", 4));  // version only

  cWorldMap map;
  record::cLoadWarnings warnings;
  EXPECT_EQ(LoadWorldMap(map, warnings), record::eLoadSource::Default);
  EXPECT_EQ(map.m_nWidth, 3);
  EXPECT_EQ(map.m_nStartX, 2);
  // Of the three warnings, the first is the failed data read and the last is the start moved from
  // (5, 1) to (2, 1), the last column of the 3-wide map.
  ASSERT_EQ(warnings.List().size(), 3u);
  EXPECT_NE(warnings.List()[0].find("data\\WorldMap.dat: byte offset 4"), std::string::npos) << warnings.List()[0];
  EXPECT_EQ(warnings.List()[2], "default\\WorldMap.dat: initial position (5,1) moved to (2,1)");

  // Written back: the next start reads data\ and warns of nothing.
  cWorldMap again;
  record::cLoadWarnings none;
  // The first load wrote the repaired factory map to data\, so this load reads it without any
  // warning.
  EXPECT_EQ(LoadWorldMap(again, none), record::eLoadSource::Data);
  EXPECT_TRUE(none.Empty());
  EXPECT_EQ(again.m_nWidth, 3);
  ASSERT_NE(again.EventAt(1, 0), nullptr);

  // Neither file readable: a new map's defaults, written to data\.
  std::filesystem::remove("data/WorldMap.dat");
  std::filesystem::remove("default/WorldMap.dat");
  cWorldMap fresh;
  fresh.SetSize(50, 50);
  // With neither file present, the map takes a new map's defaults, so width 20 replaces the 50 set
  // beforehand, and the result is written to data\.
  EXPECT_EQ(LoadWorldMap(fresh, warnings), record::eLoadSource::Defaults);
  EXPECT_EQ(fresh.m_nWidth, 20);
  EXPECT_TRUE(std::filesystem::exists("data/WorldMap.dat"));
}

TEST(WorldMapFile, ReadingRepairsWhatLiesOutsideTheMap) {
  cMapLayout layout;
  layout.m_nStartX = -4;
  layout.m_nChips = 1;  // cells hold 0 and 1: chip 1 no longer exists
  // Of the three events, x = 3 equals the width and y = -1 is negative; only the one at (2, 1)
  // stays.
  layout.m_events.push_back(test::EventBytes(3, 0, {}));   // x = width
  layout.m_events.push_back(test::EventBytes(0, -1, {}));  // negative
  layout.m_events.push_back(test::EventBytes(2, 1, {}));
  cWorldMap map;
  ASSERT_TRUE(ReadBytes(map, layout.Bytes()));
  EXPECT_EQ(map.m_nStartX, 0);
  ASSERT_EQ(map.m_aEvents.size(), 1u);
  EXPECT_EQ(map.m_aEvents.At(0).m_nX, 2);
  EXPECT_TRUE(map.m_aEvents.At(0).m_aPages.empty());
  EXPECT_EQ(map.Cell(1, 0), 0);
  EXPECT_EQ(map.ReadRepairs().size(), 4u);
  // Cells holding 1 sit at odd indexes 1, 3, 5 and 7 of the 4 x 2 pitch grid; 3 and 7 fall in
  // column 3, past the width of 3, so only 2 cells are repaired.
  EXPECT_EQ(map.ReadRepairs().back(), "2 cells with an unknown chip set to chip 0");
}

}  // namespace
}  // namespace mn::worldmap
