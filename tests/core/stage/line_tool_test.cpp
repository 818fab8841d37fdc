// The line walk (exact cells, both directions, the stamp limit) and the rectangle's
// cycling brush cells.
#include <gtest/gtest.h>

#include "edit_fixture.h"
#include "stage/line_tool.h"

namespace mn::stage {
namespace {
using namespace test;
using cCells = std::vector<std::pair<int, int>>;

// Each case lists every cell the walk visits, in order and with both endpoints included. In the
// first case, from (0, 0) to (5, 2), x is the long axis, so there is one cell per x step, and y
// rises at x = 2 and again at x = 4. The second case runs the same line backwards and expects the
// same cells in reverse order. A walk whose two ends are the same point gives just that one cell.
TEST(StageLine, WalkCells) {
  struct cCase {
    int m_nX0, m_nY0, m_nX1, m_nY1;
    cCells m_cells;
  };
  const cCase cases[] = {
      {0, 0, 5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
      {5, 2, 0, 0, {{5, 2}, {4, 2}, {3, 1}, {2, 1}, {1, 0}, {0, 0}}},
      {0, 0, 1, 4, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}}},
      {3, 3, 3, 0, {{3, 3}, {3, 2}, {3, 1}, {3, 0}}},
      {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {4, 4, 4, 4, {{4, 4}}},
  };
  for (const cCase& c : cases)
    EXPECT_EQ(LineWalk(c.m_nX0, c.m_nY0, c.m_nX1, c.m_nY1), c.m_cells) << c.m_nX0 << "," << c.m_nY0 << " -> "
                                                                       << c.m_nX1 << "," << c.m_nY1;
}

// A 300-cell horizontal line is cut after 200 cells, so its last cell is (199, 0). The stage is
// 512 wide so that the edge cannot be what stops DrawLine. The stage then holds exactly 200
// blocks, and column 200 stays empty.
TEST(StageLine, StopsAfterTwoHundredStamps) {
  const cCells cells = LineWalk(0, 0, 300, 0);
  ASSERT_EQ(cells.size(), 200u);
  EXPECT_EQ(cells.back(), std::make_pair(199, 0));

  cStage stage;
  stage.SetSize(512, 16, 0, 0);
  DrawLine(stage, 0, 3, 300, 3, BlockBrush(1, 1), {}, nullptr);
  EXPECT_EQ(stage.m_layerBlocks.CountSet(), 200);
  EXPECT_EQ(BlockAt(stage, 199, 3), 1);
  EXPECT_EQ(BlockAt(stage, 200, 3), 0);
}

// The line cells get brush row 0 in turn, wrapping after three: 1 2 3 1 2 3 for (0,0) to (5,2).
// Both the undo callback and the return value report only the block layer.
TEST(StageLine, CyclesBrushRowZeroAndRecordsTheCurrentLayer) {
  cStage stage;
  int undoFlags = 0;
  // 3 x 2 brush: row 0 is 1 2 3, row 1 (never used by the line) 4 5 6.
  const int touched = DrawLine(stage, 0, 0, 5, 2, BlockBrush(3, 2), {kPaletteTypeBlock, false},
                               [&](int flags) { undoFlags = flags; });
  EXPECT_EQ(undoFlags, kLayerBlocks);
  EXPECT_EQ(touched, kLayerBlocks);
  const int expected[6][3] = {{0, 0, 1}, {1, 0, 2}, {2, 1, 3}, {3, 1, 1}, {4, 2, 2}, {5, 2, 3}};
  for (const auto& e : expected) EXPECT_EQ(BlockAt(stage, e[0], e[1]), e[2]) << e[0] << "," << e[1];
  EXPECT_EQ(stage.m_layerBlocks.CountSet(), 6);

  // With the modifier set, the undo flags become kLayerAll even though the current palette type is
  // items.
  DrawLine(stage, 0, 5, 1, 5, BlockBrush(1, 1), {kPaletteTypeItem, true}, [&](int flags) { undoFlags = flags; });
  EXPECT_EQ(undoFlags, kLayerAll);
}

// The corners are taken in either order, so x runs 0..4 and y runs 1..3. Each cell takes brush
// cell ((x - 0) mod 2, (y - 1) mod 2). Each compared row is 20 columns plus a newline, hence 21 *
// 5 characters.
TEST(StageRectangle, CyclesBrushCellsAndStopsAtTheEdge) {
  cStage stage;
  // Corners given bottom-right first; the brush 2 x 2 (1 2 / 3 4) repeats from the
  // top-left corner.
  DrawRectangle(stage, 4, 3, 0, 1, BlockBrush(2, 2), {}, nullptr);
  EXPECT_EQ(BlockRows(stage).substr(0, 21 * 5),
            "....................\n"
            "12121...............\n"
            "34343...............\n"
            "12121...............\n"
            "....................\n");
  cStage edge;
  // This rectangle runs past the right and bottom edges, and only the 4 cells inside the default
  // stage are set.
  DrawRectangle(edge, 18, 13, 30, 30, BlockBrush(1, 1), {}, nullptr);
  EXPECT_EQ(edge.m_layerBlocks.CountSet(), 4);
}

}  // namespace
}  // namespace mn::stage
