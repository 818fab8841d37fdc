// The sheet of "一覧": which graphic kinds have cells to pick, what a pixel picks, where
// the numbers go and which cell is framed.
#include <gtest/gtest.h>

#include "model/entries/entry_base.h"
#include "stage/graphic_list.h"

namespace mn::stage {
namespace {

// Cells are offered only for an editable character sheet, and their range is clipped to start at
// 0, so -19..19 gives 0..19; every other case has no cells and a 0..0 range.
TEST(GraphicSheet, OnlyCharacterSheetsHaveCellsFromZeroOn) {
  const struct {
    int m_nKind;
    bool m_bEditable;
    int m_nCellMin, m_nCellMax;
    bool m_bCells;
    int m_nFirst, m_nLast;
  } cases[] = {
      {model::kGraphicChara, true, 0, 39, true, 0, 39},    // a block or item showing a character
      {model::kGraphicChara, true, -19, 19, true, 0, 19},  // a character's offset
      {model::kGraphicChara, false, 0, 39, false, 0, 0},
      {model::kGraphicBlock, false, 0, 0, false, 0, 0},
      {model::kGraphicExc, true, 0, 239, false, 0, 0},     // no sheet to show
  };
  for (const auto& c : cases) {
    const cGraphicSheet sheet = GraphicSheetFor(c.m_nKind, 1, 119, c.m_bEditable, c.m_nCellMin, c.m_nCellMax);
    EXPECT_EQ(sheet.m_bCells, c.m_bCells) << c.m_nKind << " " << c.m_nCellMin;
    EXPECT_EQ(sheet.m_nCellFirst, c.m_nFirst);
    EXPECT_EQ(sheet.m_nCellLast, c.m_nLast);
  }
}

// A cell sheet has a 32-pixel column of numbers and a 16-pixel band on top, then one 32-pixel row
// per number and one column per cell: x = 32+5*32+3, y = 16+2*32+31 is number 1+2 = 3, cell 5.
TEST(GraphicSheet, APixelPicksNumberAndCell) {
  const cGraphicSheet cells = GraphicSheetFor(model::kGraphicChara, 1, 119, true, 0, 39);
  // A numbers sheet runs down columns of 15 from number 0 at the top left: column 1, row 3 is
  // 1*15+3 = 18, column 7, row 14 is 119, and column 8 would begin at 120, past the last.
  const cGraphicSheet numbers = GraphicSheetFor(model::kGraphicBlock, 1, 119, false, 0, 0);
  // The mark sheet starts from 0 and, unlike a graphic sheet, accepts number 0 as a pick.
  const cGraphicSheet marks = GraphicSheetFor(model::kMarkSheet, 0, 119, false, 0, 0);
  const struct {
    const cGraphicSheet* m_pSheet;
    int m_nX, m_nY;
    int m_nNumber, m_nCell;
  } cases[] = {
      {&cells, 32 + 5 * 32 + 3, 16 + 2 * 32 + 31, 3, 5},
      {&cells, 32, 16, 1, 0},
      {&cells, 31, 16, -1, 0},            // the column of numbers
      {&cells, 40, 15, -1, 0},            // the band of cells
      {&cells, 32 + 40 * 32, 20, -1, 0},  // beyond the last cell
      {&cells, 40, 16 + 119 * 32, -1, 0},
      {&numbers, 32 + 2, 3 * 32, 18, 0},
      {&numbers, 5, 5, -1, 0},  // number 0 is no graphic
      {&numbers, 7 * 32 + 1, 14 * 32 + 1, 119, 0},
      {&numbers, 7 * 32 + 1, 0, 105, 0},
      {&numbers, 8 * 32, 0, -1, 0},
      {&marks, 5, 5, 0, 0},  // a mark number may be 0
  };
  for (const auto& c : cases) {
    const cGraphicPick pick = GraphicSheetPickAt(*c.m_pSheet, c.m_nX, c.m_nY);
    EXPECT_EQ(pick.m_nNumber, c.m_nNumber) << c.m_nX << "," << c.m_nY;
    EXPECT_EQ(pick.m_nCell, c.m_nCell) << c.m_nX << "," << c.m_nY;
    if (pick.m_nNumber < 0) continue;
    int x = 0, y = 0;
    // Round trip: the pixel GraphicSheetCellAt gives for a pick must pick the same number again.
    GraphicSheetCellAt(*c.m_pSheet, pick, x, y);
    EXPECT_EQ(GraphicSheetPickAt(*c.m_pSheet, x, y).m_nNumber, pick.m_nNumber);
  }
}

// A cell sheet labels its 20 cell columns along the top band and its 119 numbers down the left
// from the band's height; a numbers sheet puts one label per number at its cell's corner, number
// 16 being column 1, so x = 32+1.
TEST(GraphicSheet, NumbersAreWrittenAlongTheBandsOrInEveryCell) {
  const cGraphicSheet cells = GraphicSheetFor(model::kGraphicChara, 1, 119, true, 0, 19);
  const std::vector<cSheetLabel> bands = GraphicSheetLabels(cells);
  ASSERT_EQ(bands.size(), 20u + 119u);
  EXPECT_EQ(bands[0].m_strText, "0");
  EXPECT_EQ(bands[0].m_nY, 0);
  EXPECT_EQ(bands[19].m_strText, "19");
  EXPECT_EQ(bands[20].m_strText, "1");
  EXPECT_EQ(bands[20].m_nY, kGraphicListHeaderHeight);
  const std::vector<cSheetLabel> corners = GraphicSheetLabels(GraphicSheetFor(model::kGraphicItem, 1, 119, false, 0, 0));
  ASSERT_EQ(corners.size(), 119u);
  EXPECT_EQ(corners[15].m_strText, "16");
  EXPECT_EQ(corners[15].m_nX, 32 + 1);
}

TEST(GraphicSheet, TheChosenCellIsFramed) {
  const cGraphicSheet sheet = GraphicSheetFor(model::kGraphicChara, 1, 119, true, 0, 39);
  media::cSurface surface;
  DrawGraphicSheet(surface, sheet, {2, 4}, cGraphicSources{});
  // The surface is sized to the whole sheet: number column plus 40 cells wide, band plus 119 rows
  // high.
  EXPECT_EQ(surface.Width(), 32 + 40 * 32);
  EXPECT_EQ(surface.Height(), 16 + 119 * 32);
  // The choice {2, 4} is number 2, so row 1 below the band, and cell 4; the frame's edge is white
  // and, with no graphic sources, the inside is black.
  const int x = 32 + 4 * 32, y = 16 + 1 * 32;
  EXPECT_EQ(surface.ColourAt(x + 1, y + 10), media::kWhite);
  EXPECT_EQ(surface.ColourAt(x + 10, y + 10), media::kBlack);
  // Drawing again with cell 45, outside 0..39, draws no frame, so the earlier frame pixel comes
  // out black.
  DrawGraphicSheet(surface, sheet, {2, 45}, cGraphicSources{});  // a cell the sheet lacks
  EXPECT_EQ(surface.ColourAt(x + 1, y + 10), media::kBlack);
}

}  // namespace
}  // namespace mn::stage
