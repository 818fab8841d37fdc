/*
 * Exercises the world map editing tools through free functions and small state holders. A
 * right-drag chip pick copies a map rectangle into a brush, and painting stamps that brush back
 * onto the map. The left-button event brush chooses between placing and editing by its palette
 * options, and automatic world numbers fill gaps. Clipboard, delete and clear operations each
 * record an undo snapshot. A pick has to be begun before Finish, and Finish ends it, so a second
 * Finish fails. Every test builds its own cWorldMap, so the tests share no state.
 */
#include <gtest/gtest.h>

#include "worldmap/world_brush.h"
#include "worldmap/world_event_tool.h"

namespace mn::worldmap {
namespace {

// The free-memory callback reports 1e12 bytes, so no snapshot pushed in these tests is refused for
// lack of memory.
cWorldMapUndo Undo() {
  return cWorldMapUndo([] { return 1e12; });
}

TEST(WorldBrush, RightDragPicksTheRectangleFromItsTopLeft) {
  cWorldMap map;
  // (x + y) % 10 gives neighbouring cells different chips, all within the valid chips 0 to 9.
  for (int y = 0; y < map.m_nHeight; ++y)
    for (int x = 0; x < map.m_nWidth; ++x) map.SetCell(x, y, (x + y) % 10);
  cChipPick pick;
  cWorldBrush brush;
  pick.Begin(5, 5);
  // While picking, the frame spans both corners: from (5,5) to (3,7) the left is min(5,3) = 3 and
  // the top is min(5,7) = 5, and each side covers 3 cells inclusive.
  EXPECT_EQ(CursorFrame(pick, brush, false, 3, 7), (cCellRect{3, 5, 3, 3}));
  ASSERT_TRUE(pick.Finish(map, 3, 7, brush));
  EXPECT_FALSE(pick.Picking());
  // Finish ended the pick, so finishing again without a Begin is refused.
  EXPECT_FALSE(pick.Finish(map, 3, 7, brush));
  ASSERT_EQ(brush.Width(), 3);
  ASSERT_EQ(brush.Height(), 3);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_EQ(brush.ChipAt(j, i), map.Cell(3 + j, 5 + i));
  // With no pick running, the frame sits at the cursor with the brush's size; with the third
  // argument true it is a single cell.
  EXPECT_EQ(CursorFrame(pick, brush, false, 10, 1), (cCellRect{10, 1, 3, 3}));
  EXPECT_EQ(CursorFrame(pick, brush, true, 10, 1), (cCellRect{10, 1, 1, 1}));

  // A pick reaching past the map keeps its shape; those cells paint nothing.
  pick.Begin(21, 16);
  // Corners (21,16) and (18,13) give columns 18 to 21 and rows 13 to 16, so the brush is 4 x 4.
  ASSERT_TRUE(pick.Finish(map, 18, 13, brush));
  EXPECT_EQ(brush.Width(), 4);
  EXPECT_EQ(brush.ChipAt(1, 1), map.Cell(19, 14));
  // Brush column 3 is map column 21, which lies past the map.
  EXPECT_EQ(brush.ChipAt(3, 0), cWorldBrush::kNoChip);
  // A drag larger than the brush holds keeps its top-left 200 x 150.
  cWorldMap big;
  big.SetSize(300, 200);
  pick.Begin(299, 199);
  // The drag spans 300 x 200 cells and is cut to the 200 x 150 limit.
  ASSERT_TRUE(pick.Finish(big, 0, 0, brush));
  EXPECT_EQ(brush.Width(), 200);
  EXPECT_EQ(brush.Height(), 150);
}

TEST(WorldBrush, PaintWritesValidChipsInsideTheMap) {
  cWorldMap map;  // chips 0 ... 9
  cWorldBrush brush;
  // Values are in row order: (0,0) = 7, (1,0) = 10, (0,1) = kNoChip, (1,1) = 9.
  ASSERT_TRUE(brush.SetChips(2, 2, {7, 10, cWorldBrush::kNoChip, 9}));
  // At (19,13) only the brush's left column lands inside the map; true means at least one cell
  // changed.
  EXPECT_TRUE(PaintChips(map, brush, 19, 13));
  EXPECT_EQ(map.Cell(19, 13), 7);
  EXPECT_EQ(map.Cell(19, 14), 0);  // kNoChip
  EXPECT_FALSE(PaintChips(map, brush, 19, 13));  // nothing left to change
  EXPECT_TRUE(PaintChips(map, brush, 0, 0));
  EXPECT_EQ(map.Cell(1, 0), 0);  // 10 is not a chip of the list
  EXPECT_EQ(map.Cell(1, 1), 9);
  // 70 / 32 = 2 and 40 / 32 = 1, so with five chips a row this is chip 1 * 5 + 2 = 7.
  brush.SetChip(PaletteChipAt(70, 40));  // third column, second row of the palette
  EXPECT_EQ(brush.ChipAt(0, 0), 7);
  // A width of 201 is over the 200-cell limit, and the next call has 1 value for 4 cells; both
  // failures keep the one-cell brush.
  EXPECT_FALSE(brush.SetChips(201, 1, std::vector<std::int32_t>(201)));
  EXPECT_FALSE(brush.SetChips(2, 2, {1}));
  EXPECT_EQ(brush.Width(), 1);
}

TEST(WorldEventTool, LeftButtonInEventMode) {
  cWorldEvent worldTemplate;
  worldTemplate.m_strName = "t";
  struct cCase {
    const char* m_szName;
    cEventPaletteOptions m_options;
    bool m_bEventOnCell;
    eEventBrushAction m_eAction;
    bool m_bPushesUndo;
  };
  // The options are, in order, edit placed, edit before placing and automatic numbers. In the
  // editing cases the map is not changed, so no undo is pushed.
  const cCase cases[] = {
      {"plain", {}, false, eEventBrushAction::Placed, true},
      {"plain over an event", {}, true, eEventBrushAction::Placed, true},
      {"edit placed, empty cell", {true, false, false}, false, eEventBrushAction::Placed, true},
      {"edit placed", {true, false, false}, true, eEventBrushAction::EditPlaced, false},
      {"edit before placing", {false, true, false}, true, eEventBrushAction::EditBeforePlacing, false},
      {"both options, empty cell", {true, true, true}, false, eEventBrushAction::EditBeforePlacing, false},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.m_szName);
    cWorldMap map;
    if (c.m_bEventOnCell) map.PlaceEvent(cWorldEvent(), 2, 3);
    EXPECT_EQ(LeftPressPushesUndo(map, true, 2, 3, c.m_options), c.m_bPushesUndo);
    cWorldEvent prepared;
    EXPECT_EQ(ApplyEventBrush(map, &worldTemplate, 2, 3, c.m_options, prepared), c.m_eAction);
    // ASSERT_NE on two bools acts as an exclusive or: the cell holds an event unless it started
    // empty and nothing was placed.
    ASSERT_NE(map.EventAt(2, 3) != nullptr, !c.m_bEventOnCell && c.m_eAction != eEventBrushAction::Placed);
    if (c.m_eAction == eEventBrushAction::Placed) {
      EXPECT_EQ(map.EventAt(2, 3)->m_strName, "t");
    }
    if (c.m_eAction == eEventBrushAction::EditBeforePlacing) {
      EXPECT_EQ(prepared.m_nX, 2);
    }
    // Placing over an existing event replaces it, so the count stays at one.
    EXPECT_EQ(map.m_aEvents.size(), c.m_bEventOnCell || c.m_eAction == eEventBrushAction::Placed ? 1u : 0u);
  }
  cWorldMap map;
  cWorldEvent prepared;
  // A null template and a cell outside the map both leave the action as None.
  EXPECT_EQ(ApplyEventBrush(map, nullptr, 2, 3, {}, prepared), eEventBrushAction::None);
  EXPECT_EQ(ApplyEventBrush(map, &worldTemplate, 20, 3, {}, prepared), eEventBrushAction::None);
  EXPECT_TRUE(LeftPressPushesUndo(map, false, 2, 3, {true, true, true}));
}

TEST(WorldEventTool, AutomaticNumbersFillTheGapAndSkipTheReplacedEvent) {
  cWorldMap map;
  cEventPaletteOptions options{false, false, true};
  cWorldEvent prepared;
  // With automatic numbers the four placements become worlds 1 to 4.
  for (int x : {0, 1, 2, 3}) ApplyEventBrush(map, &map.m_aTemplates.At(0), x, 0, options, prepared);
  map.RemoveEventsAt(2, 0);  // worlds 1, 2 and 4 remain
  // World 3 is the lowest number now free.
  ApplyEventBrush(map, &map.m_aTemplates.At(0), 5, 5, options, prepared);
  EXPECT_EQ(map.EventAt(5, 5)->m_aPages.At(0).m_nWorldNumber, 3);
  // Placing over world 1 gives the new world number 1 again.
  ApplyEventBrush(map, &map.m_aTemplates.At(0), 0, 0, options, prepared);
  EXPECT_EQ(map.EventAt(0, 0)->m_aPages.At(0).m_nWorldNumber, 1);
  // Without the option the template's number is kept.
  ApplyEventBrush(map, &map.m_aTemplates.At(0), 7, 7, {}, prepared);
  EXPECT_EQ(map.EventAt(7, 7)->m_aPages.At(0).m_nWorldNumber, 0);
  // Worlds 1 to 4 are taken and the event at (7,7) has 0, so the next free number is 5.
  EXPECT_EQ(NewEventAt(map, 9, 9, true).m_aPages.At(0).m_nWorldNumber, 5);
}

TEST(WorldEventTool, CutCopyPasteDelete) {
  cWorldMap map;
  cWorldMapUndo undo = Undo();
  cWorldEventClipboard clipboard;
  cWorldEvent world;
  world.m_aPages.At(0).m_nWorldNumber = 1;
  world.m_strName = "w";
  map.PlaceEvent(world, 1, 1);

  EXPECT_FALSE(clipboard.Paste(map, undo, 2, 2, false));  // empty clipboard
  EXPECT_FALSE(clipboard.Copy(map, 5, 5));                 // no event there
  EXPECT_FALSE(clipboard.Filled());
  EXPECT_TRUE(clipboard.Copy(map, 1, 1));
  EXPECT_FALSE(undo.CanUndo());  // copying is no edit

  // Paste with automatic numbers: world 1 is taken, the copy becomes 2.
  EXPECT_TRUE(clipboard.Paste(map, undo, 3, 3, true));
  EXPECT_EQ(map.EventAt(3, 3)->m_aPages.At(0).m_nWorldNumber, 2);
  EXPECT_EQ(map.EventAt(3, 3)->m_strName, "w");
  EXPECT_TRUE(clipboard.Paste(map, undo, 4, 4, false));
  EXPECT_EQ(map.EventAt(4, 4)->m_aPages.At(0).m_nWorldNumber, 1);
  // Column 40 lies outside the map, so the paste is refused.
  EXPECT_FALSE(clipboard.Paste(map, undo, 40, 4, false));

  EXPECT_TRUE(clipboard.Cut(map, undo, 3, 3));
  EXPECT_EQ(map.EventAt(3, 3), nullptr);
  // The cut event stays on the clipboard, still numbered 2.
  EXPECT_EQ(clipboard.Event().m_aPages.At(0).m_nWorldNumber, 2);
  EXPECT_FALSE(clipboard.Cut(map, undo, 3, 3));

  EXPECT_TRUE(DeleteEventAt(map, undo, 4, 4));
  EXPECT_FALSE(DeleteEventAt(map, undo, 4, 4));
  // Only the original world at (1,1) remains.
  EXPECT_EQ(map.m_aEvents.size(), 1u);
  // Each edit took a snapshot: undo brings back the deleted, then the cut event.
  EXPECT_TRUE(undo.Undo(map));
  EXPECT_NE(map.EventAt(4, 4), nullptr);
  EXPECT_TRUE(undo.Undo(map));
  EXPECT_NE(map.EventAt(3, 3), nullptr);

  ClearAllEvents(map, undo);
  EXPECT_TRUE(map.m_aEvents.empty());
  map.SetCell(0, 0, 3);
  // Clearing the chips takes a snapshot first, so the undo below brings the chip back.
  ClearAllChips(map, undo);
  EXPECT_EQ(map.Cell(0, 0), 0);
  EXPECT_TRUE(undo.Undo(map));
  EXPECT_EQ(map.Cell(0, 0), 3);
}

}  // namespace
}  // namespace mn::worldmap
