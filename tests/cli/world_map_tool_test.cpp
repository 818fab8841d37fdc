/*
 * Checks the tool's convert and dump on a hand-built version-208 world map, and checks that the
 * factory's world map has four numbered worlds on road cells reachable from the start. WorldMap208
 * lays out the file bytes and the tool upgrades them. The result is read back with the record
 * loaders. Reachable walks the loaded map outwards from its start cell.
 */
#include <gtest/gtest.h>

#include <deque>

#include "cli/tool_run.h"
#include "record/record_file.h"
#include "support/byte_layout.h"
#include "support/test_folder.h"
#include "text/cp932.h"
#include "worldmap/world_map.h"

namespace mn::test {
namespace {

const std::string kTool = MILNESTA_TOOL;
const std::string kFactory = MILNESTA_FACTORY;

// A version-208 map of 3 x 2 cells (pitch 4) with one world whose page has no score.
std::string WorldMap208() {
  cBytes file;
  // cBytes writes the values in file order; changing one shifts every later offset, and the
  // truncation check below cuts from the end of the whole length.
  file.I32(208).I32(8).I32(3).I32(2).I32(4).I32(2).I32(7).I32(0).I32(16).I32(0).I32(2).Text("m").Text("");
  file.I32(1).I32(3).I32(0).I32(0).I32(0).I32(2).Text("").Text("g");
  file.I32(8);
  for (int i = 0; i < 8; ++i) file.I32(0);
  file.I32(1).I32(2).I32(2).I32(1).I32(1).Text("e");
  file.I32(1).I32(10).I32(0).I32(0).I32(3).I32(0).I32(0).I32(0).I32(0).I32(0).I32(0).I32(0);
  file.I32(2).Text("").Text("data\\stg4\\a.stg4_208");
  file.I32(0);
  return file.Str();
}

TEST(ToolWorldMap, ConvertUpgradesAndDumpShowsTheMap) {
  cTestFolder folder;
  WriteFile("WorldMap.dat", WorldMap208());
  // The output carries version 513, as the check on m_nVersion below confirms.
  cRunResult run = RunProgram(kTool + " convert WorldMap.dat WorldMap513.dat --kind WorldMap");
  ASSERT_EQ(run.m_nExitCode, 0) << run.m_strOut;
  worldmap::cWorldMap map;
  record::cOpenedFile file;
  ASSERT_TRUE(record::OpenNativeForRead("WorldMap513.dat", file, nullptr));
  EXPECT_EQ(file.m_nVersion, 513);
  ASSERT_TRUE(record::ReadRecordBytes(map, file, nullptr));
  EXPECT_EQ(map.m_nStartX, 2);  // validated on the way
  ASSERT_NE(map.EventAt(2, 1), nullptr);
  EXPECT_EQ(map.EventAt(2, 1)->m_aPages.At(0).m_nWorldNumber, 3);
  EXPECT_EQ(map.EventAt(2, 1)->m_aPages.At(0).m_nTotalScore, 0);
  EXPECT_TRUE(map.m_aTemplates.empty());

  run = RunProgram(kTool + " dump WorldMap.dat");
  ASSERT_EQ(run.m_nExitCode, 0) << run.m_strOut;
  EXPECT_NE(run.m_strOut.find("\"m_nWorldNumber\": 3"), std::string::npos) << run.m_strOut;
  EXPECT_NE(run.m_strOut.find("\"m_strStageFile\": \"data\\\\stg4\\\\a.stg4_208\""), std::string::npos);

  std::string corrupt = WorldMap208();
  // Cutting the last 10 bytes leaves the reader short inside the file, which dump must report with
  // the file name and a byte offset.
  corrupt.resize(corrupt.size() - 10);
  WriteFile("WorldMap.dat", corrupt);
  run = RunProgram(kTool + " dump WorldMap.dat");
  EXPECT_NE(run.m_nExitCode, 0);
  EXPECT_NE(run.m_strOut.find("WorldMap.dat: byte offset"), std::string::npos) << run.m_strOut;
}

// The cells reachable on foot from the start: passable chips, 4-neighbour steps.
std::vector<bool> Reachable(const worldmap::cWorldMap& map) {
  // seen is indexed y * width + x; a cell is marked only when it is first popped, so a cell pushed
  // twice is skipped on its second pop.
  std::vector<bool> seen(static_cast<std::size_t>(map.m_nWidth * map.m_nHeight));
  std::deque<std::pair<int, int>> open{{map.m_nStartX, map.m_nStartY}};
  while (!open.empty()) {
    auto [x, y] = open.front();
    open.pop_front();
    // Cells outside the map and blocked cells are dropped when popped rather than when pushed, so
    // the start cell is checked the same way.
    if (!map.Inside(x, y) || map.m_aChips.At(map.Cell(x, y)).m_nBlocked) continue;
    const std::size_t i = static_cast<std::size_t>(y * map.m_nWidth + x);
    if (seen[i]) continue;
    seen[i] = true;
    // Each passable cell pushes all four neighbours, so the queue can hold up to four entries per
    // reached cell.
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) open.push_back({x + dx, y + dy});
  }
  return seen;
}

TEST(FactoryWorldMap, FourNumberedWorldsReachableByRoad) {
  cTestFolder folder;
  // The factory writes into out, and the test then works from inside it so that the stored
  // backslash path resolves.
  cRunResult run = RunProgram(kFactory + " out");
  ASSERT_EQ(run.m_nExitCode, 0) << run.m_strOut;
  std::filesystem::current_path("out");
  worldmap::cWorldMap map;
  std::string error;
  ASSERT_TRUE(record::LoadRecord(map, "default\\WorldMap.dat", &error)) << error;
  // An empty repair list means that the loader changed nothing while reading.
  EXPECT_TRUE(map.ReadRepairs().empty());
  EXPECT_EQ(map.m_aChips.size(), 15u);
  const std::vector<bool> reachable = Reachable(map);
  // Counts worlds in event order: the nth world event must have number n, appear after world n - 1
  // and start Stage n, e.g. the first has 1, 0 and Stage1.
  int expected = 1;
  for (const worldmap::cWorldEvent& event : map.m_aEvents) {
    const worldmap::cWorldEventPage& page = event.m_aPages.At(0);
    if (page.m_nType != worldmap::kEventWorld) continue;
    SCOPED_TRACE(text::Cp932ToUtf8(page.m_strWorldName));
    EXPECT_EQ(page.m_nWorldNumber, expected);
    EXPECT_EQ(page.m_nAppearWorld, expected - 1);
    EXPECT_EQ(page.m_strStageFile, "data\\stg4\\Stage" + std::to_string(expected) + ".stg4_513");
    EXPECT_EQ(map.Cell(event.m_nX, event.m_nY), 6);  // on the road
    EXPECT_TRUE(reachable[static_cast<std::size_t>(event.m_nY * map.m_nWidth + event.m_nX)]);
    ++expected;
  }
  // expected ends at 5, so exactly four world events were seen, and the next free number follows
  // them.
  EXPECT_EQ(expected, 5);
  EXPECT_EQ(map.NextFreeWorldNumber(nullptr), 5);
  ASSERT_EQ(map.m_aTemplates.size(), 4u);
  EXPECT_EQ(map.m_aTemplates.At(0).m_strName, text::Cp932("デフォルト"));
}

}  // namespace
}  // namespace mn::test
