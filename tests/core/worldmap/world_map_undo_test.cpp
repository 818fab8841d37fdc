#include <gtest/gtest.h>

#include "worldmap/world_map.h"
#include "worldmap/world_map_undo.h"

namespace mn::worldmap {
namespace {

constexpr double kPlenty = 1e12;

TEST(WorldMapUndo, ThreeLevelsWithRedo) {
  cWorldMap map;
  cWorldMapUndo undo([] { return kPlenty; });
  EXPECT_FALSE(undo.CanUndo());
  // Four edits: chip k at (k, 0); the first snapshot (the empty map) falls out.
  for (int k = 1; k <= 4; ++k) {
    ASSERT_TRUE(undo.Push(map));
    map.SetCell(k, 0, k);
    if (k == 2) map.PlaceEvent(cWorldEvent(), 5, 5);
  }
  EXPECT_EQ(undo.UndoCount(), 3u);
  EXPECT_TRUE(undo.Undo(map));
  EXPECT_EQ(map.Cell(4, 0), 0);
  EXPECT_EQ(map.Cell(3, 0), 3);
  EXPECT_TRUE(undo.Undo(map));
  EXPECT_TRUE(undo.Undo(map));
  EXPECT_FALSE(undo.CanUndo());  // three undos: the undo button is disabled
  EXPECT_FALSE(undo.Undo(map));
  EXPECT_EQ(map.Cell(1, 0), 1);  // the state after the first edit, not before it
  EXPECT_EQ(map.Cell(2, 0), 0);
  EXPECT_TRUE(map.m_aEvents.empty());  // the event came with the second edit

  EXPECT_EQ(undo.RedoCount(), 3u);
  EXPECT_TRUE(undo.Redo(map));
  EXPECT_EQ(map.Cell(2, 0), 2);
  EXPECT_EQ(map.m_aEvents.size(), 1u);
  EXPECT_TRUE(undo.Redo(map));
  EXPECT_TRUE(undo.Redo(map));
  EXPECT_FALSE(undo.CanRedo());
  EXPECT_EQ(map.Cell(4, 0), 4);

  // A new edit after an undo empties redo.
  EXPECT_TRUE(undo.Undo(map));
  EXPECT_TRUE(undo.CanRedo());
  undo.Push(map);
  EXPECT_FALSE(undo.CanRedo());
  undo.Reset();
  EXPECT_FALSE(undo.CanUndo());
}

TEST(WorldMapUndo, ASnapshotThatDoesNotFitInMemoryEmptiesTheHistory) {
  cWorldMap map;  // 32 x 15 cells: 1920 bytes
  map.PlaceEvent(cWorldEvent(), 1, 1);
  const std::size_t size = cWorldMapUndo::SnapshotBytes(map.m_anCells, map.m_aEvents);
  EXPECT_EQ(size, 4u * 32 * 15 + 76 + 16);
  double freeMemory = kPlenty;
  cWorldMapUndo undo([&freeMemory] { return freeMemory; });
  undo.Push(map);
  map.SetCell(0, 0, 3);
  undo.Push(map);
  map.SetCell(0, 0, 4);

  freeMemory = static_cast<double>(size);  // not below the free memory: refused
  EXPECT_FALSE(undo.Undo(map));
  EXPECT_FALSE(undo.CanUndo());
  EXPECT_EQ(map.Cell(0, 0), 4);  // nothing restored

  freeMemory = kPlenty;
  undo.Push(map);
  freeMemory = static_cast<double>(size + 1);
  EXPECT_TRUE(undo.Push(map));
  freeMemory = static_cast<double>(size);
  EXPECT_FALSE(undo.Push(map));
  EXPECT_EQ(undo.UndoCount(), 0u);
}

TEST(WorldMapUndo, AHistoryFromAnotherSizeIsDroppedNotRestored) {
  cWorldMap map;
  cWorldMapUndo undo([] { return kPlenty; });
  undo.Push(map);
  map.SetSize(40, 20);
  EXPECT_FALSE(undo.Undo(map));
  EXPECT_EQ(map.m_anCells.size(), 64u * 20);
  EXPECT_FALSE(undo.CanUndo());
}

}  // namespace
}  // namespace mn::worldmap
