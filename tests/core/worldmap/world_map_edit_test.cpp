/*
 * Checks cWorldMap's own editing rules without any file or window: the defaults of a new map, the
 * row pitch chosen for a width, resizing that keeps the cells both sizes share, Validate's repairs
 * after a shrink, refusal of bad sizes and out-of-range cells, the one-event-per-cell placement
 * rule and how free world numbers are found and handed out. Each test builds its own map, so no
 * state passes between them. Number gives every cell the chip x + 100y, so a moved or lost cell
 * shows in its value, and World makes an event whose first page has a chosen type and world
 * number.
 */
#include <gtest/gtest.h>

#include "text/cp932.h"
#include "worldmap/world_map.h"

namespace mn::worldmap {
namespace {

TEST(WorldMap, NewMapDefaults) {
  cWorldMap map;
  EXPECT_EQ(map.m_strName, text::Cp932("ワールド"));
  EXPECT_EQ(map.m_nWidth, 20);
  EXPECT_EQ(map.m_nHeight, 15);
  // Width 20 rounds up to pitch 32 (shift 5, as 1 << 5 = 32), so the cells hold 32 x 15 = 480
  // entries, padding included.
  EXPECT_EQ(map.m_nPitch, 32);
  EXPECT_EQ(map.m_nPitchShift, 5);
  EXPECT_EQ(map.m_anCells.size(), 32u * 15);
  EXPECT_EQ(map.m_nStartX, 9);
  EXPECT_EQ(map.m_nStartY, 7);
  EXPECT_EQ(map.m_nBackColor, 16);
  ASSERT_EQ(map.m_aChips.size(), 10u);
  EXPECT_EQ(map.m_aChips.At(4).m_nBlocked, 1);
  EXPECT_EQ(map.m_aChips.At(4).m_strName, text::Cp932("通行不可"));
  EXPECT_EQ(map.m_aChips.At(5).m_nBlocked, 0);
  EXPECT_EQ(map.m_aChips.At(9).m_nImage, 9);
  EXPECT_EQ(map.m_aChips.At(9).m_strName, text::Cp932("通行可"));
  EXPECT_TRUE(map.m_aEvents.empty());
  ASSERT_EQ(map.m_aTemplates.size(), 1u);
  EXPECT_EQ(map.m_aTemplates.At(0).m_strName, text::Cp932("デフォルト"));
  EXPECT_EQ(map.m_aTemplates.At(0).m_aPages.size(), 1u);
}

TEST(WorldMap, PitchIsTheSmallestPowerOfTwoAtLeastTheWidth) {
  const struct {
    int m_nWidth, m_nPitch, m_nShift;
  } cases[] = {{1, 1, 0}, {2, 2, 1}, {20, 32, 5}, {32, 32, 5}, {33, 64, 6}, {200, 256, 8}};
  for (const auto& c : cases) {
    EXPECT_EQ(PitchFor(c.m_nWidth), c.m_nPitch) << c.m_nWidth;
    EXPECT_EQ(PitchShiftFor(c.m_nWidth), c.m_nShift) << c.m_nWidth;
  }
}

// Every cell of the map gets a chip number made from its position.
void Number(cWorldMap& map) {
  for (int y = 0; y < map.m_nHeight; ++y)
    for (int x = 0; x < map.m_nWidth; ++x) map.SetCell(x, y, x + 100 * y);
}

TEST(WorldMap, ResizeKeepsOverlappingCellsAndValidateDropsWhatFallsOutside) {
  const struct {
    int m_nFromW, m_nFromH, m_nToW, m_nToH, m_nPitch;
  } cases[] = {{20, 15, 10, 10, 16}, {30, 15, 40, 20, 64}, {20, 15, 33, 12, 64}, {64, 15, 1, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.m_nFromW << "x" << c.m_nFromH << " -> " << c.m_nToW << "x" << c.m_nToH);
    cWorldMap map;
    ASSERT_TRUE(map.SetSize(c.m_nFromW, c.m_nFromH));
    Number(map);
    ASSERT_TRUE(map.SetSize(c.m_nToW, c.m_nToH));
    EXPECT_EQ(map.m_nPitch, c.m_nPitch);
    EXPECT_EQ(map.m_anCells.size(), static_cast<std::size_t>(c.m_nPitch * c.m_nToH));
    for (int y = 0; y < c.m_nToH; ++y)
      for (int x = 0; x < c.m_nToW; ++x) {
        // Only cells inside both sizes keep x + 100y; in the 30 x 15 to 40 x 20 case, cell (35, 2)
        // is new and reads 0.
        const bool kept = x < c.m_nFromW && y < c.m_nFromH;
        ASSERT_EQ(map.Cell(x, y), kept ? x + 100 * y : 0) << x << "," << y;
      }
  }
}

TEST(WorldMap, ShrinkingMovesTheStartAndRemovesEventsOutside) {
  cWorldMap map;
  // Number writes chips up to 19 + 100 x 14 = 1419, so 2000 chips keep every cell valid and
  // Validate reports only the start and the events.
  map.m_aChips.resize(2000);  // the numbered cells stay valid chips
  Number(map);
  map.m_nStartX = 15;
  map.m_nStartY = 12;
  // After the shrink to 10 x 10, events at (10, 3), (3, 10) and (19, 14) lie outside; (9, 9) and
  // (0, 0) remain.
  for (auto [x, y] : {std::pair{9, 9}, {10, 3}, {3, 10}, {19, 14}, {0, 0}}) map.PlaceEvent(cWorldEvent(), x, y);
  ASSERT_TRUE(map.SetSize(10, 10));
  EXPECT_EQ(map.Validate().size(), 4u);  // the start and three events
  EXPECT_EQ(map.m_nStartX, 9);
  EXPECT_EQ(map.m_nStartY, 9);
  ASSERT_EQ(map.m_aEvents.size(), 2u);
  EXPECT_NE(map.EventAt(9, 9), nullptr);
  EXPECT_NE(map.EventAt(0, 0), nullptr);
  EXPECT_EQ(map.Cell(9, 9), 909);
  // The first Validate already made its repairs, so a second call finds nothing.
  EXPECT_TRUE(map.Validate().empty());
}

TEST(WorldMap, BadSizesChangeNothing) {
  cWorldMap map;
  map.SetCell(2, 2, 3);
  // A zero or negative side, or one past kMaxWorldSide, is refused and leaves width, pitch and
  // cells as they were.
  for (auto [w, h] : {std::pair{0, 10}, {10, 0}, {-1, 10}, {10, -5}, {kMaxWorldSide + 1, 1}}) {
    EXPECT_FALSE(map.SetSize(w, h)) << w << "x" << h;
    EXPECT_EQ(map.m_nWidth, 20);
    EXPECT_EQ(map.m_nPitch, 32);
    EXPECT_EQ(map.Cell(2, 2), 3);
  }
  // Reads outside the map give -1; (20, 0) is outside although it lies within the pitch of 32.
  EXPECT_EQ(map.Cell(-1, 0), -1);
  EXPECT_EQ(map.Cell(20, 0), -1);
  // Row 15 is one past the last row of the 15-high map.
  EXPECT_FALSE(map.SetCell(0, 15, 1));
}

cWorldEvent World(int number, std::int32_t type = kEventWorld) {
  cWorldEvent event;
  event.m_aPages.At(0).m_nType = type;
  event.m_aPages.At(0).m_nWorldNumber = number;
  return event;
}

TEST(WorldMap, OneEventPerCell) {
  cWorldMap map;
  map.PlaceEvent(World(1), 4, 4);
  // Pushing straight into the list skips PlaceEvent's rule, so two events share (4, 4); placing at
  // that cell then replaces both, leaving two events in all.
  map.m_aEvents.push_back(World(2));  // a second event on (4, 4), as a damaged file may hold
  map.m_aEvents.back().m_nX = map.m_aEvents.back().m_nY = 4;
  map.PlaceEvent(World(5), 6, 6);
  cWorldEvent replacement = World(3);
  replacement.m_nX = 99;  // the position is the cell's, not the copy's
  ASSERT_TRUE(map.PlaceEvent(replacement, 4, 4));
  ASSERT_EQ(map.m_aEvents.size(), 2u);
  ASSERT_NE(map.EventAt(4, 4), nullptr);
  EXPECT_EQ(map.EventAt(4, 4)->m_aPages.At(0).m_nWorldNumber, 3);
  EXPECT_EQ(map.EventAt(4, 4)->m_nX, 4);
  // Placing an event of the list on another cell copies it first.
  ASSERT_TRUE(map.PlaceEvent(*map.EventAt(6, 6), 4, 4));
  EXPECT_EQ(map.EventAt(4, 4)->m_aPages.At(0).m_nWorldNumber, 5);
  EXPECT_FALSE(map.PlaceEvent(World(1), 20, 0));
  EXPECT_TRUE(map.RemoveEvent(map.EventAt(6, 6)));
  // replacement is the caller's local copy, not an element of the list, so RemoveEvent refuses it.
  EXPECT_FALSE(map.RemoveEvent(&replacement));
  EXPECT_TRUE(map.RemoveEventsAt(4, 4));
  EXPECT_FALSE(map.RemoveEventsAt(4, 4));
  EXPECT_TRUE(map.m_aEvents.empty());
}

TEST(WorldMap, WorldNumbers) {
  cWorldMap map;
  EXPECT_EQ(map.NextFreeWorldNumber(nullptr), 1);
  map.PlaceEvent(World(1), 0, 0);
  map.PlaceEvent(World(2), 1, 0);
  map.PlaceEvent(World(4), 2, 0);
  map.PlaceEvent(World(3, kEventRoad), 3, 0);  // a road's number does not count
  // Numbers 1, 2 and 4 are taken by world pages; 3 is held only by a road, so 3 is the first free
  // number.
  EXPECT_EQ(map.NextFreeWorldNumber(nullptr), 3);
  // The event about to be replaced does not hold its number.
  EXPECT_EQ(map.NextFreeWorldNumber(map.EventAt(0, 0)), 1);

  cWorldEvent event = World(77);
  event.m_aPages.push_back(World(88, kEventRoad).m_aPages.At(0));
  event.m_aPages.push_back(World(99, kEventWorld).m_aPages.At(0));
  // Each world page gets the first free number, 3, while the road page keeps its 88.
  map.AssignWorldNumbers(event, nullptr);
  EXPECT_EQ(event.m_aPages.At(0).m_nWorldNumber, 3);
  EXPECT_EQ(event.m_aPages.At(1).m_nWorldNumber, 88);
  EXPECT_EQ(event.m_aPages.At(2).m_nWorldNumber, 3);

  cWorldMap full;
  full.SetSize(200, 150);
  // Numbers 1 to kMaxWorldNumber each sit on cell (n % 200, n / 200), leaving none free, so the
  // result is 0; leaving out the event at (100, 2), which holds 500, frees 500.
  for (int n = 1; n <= kMaxWorldNumber; ++n) full.PlaceEvent(World(n), n % 200, n / 200);
  EXPECT_EQ(full.NextFreeWorldNumber(nullptr), 0);
  EXPECT_EQ(full.NextFreeWorldNumber(full.EventAt(500 % 200, 500 / 200)), 500);
}

}  // namespace
}  // namespace mn::worldmap
