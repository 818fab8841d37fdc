#pragma once
// The picture of "一覧": the sheet of one graphic kind, so that a graphic is picked by
// its picture. Without cells every number of the kind is one 32 x 32 cell laid out as
// the sheets are (number n in column n / 15, row n % 15). With cells (a character
// sheet) every number is a row and every cell a column, under a band of cell numbers
// and beside a column of graphic numbers, and a click picks number and cell together.
// The chosen cell is framed. Numbers are texts the front end draws where the labels say.
#include <string>
#include <vector>

#include "media/surface.h"
#include "stage/entry_graphic.h"

namespace mn::stage {

inline constexpr int kGraphicListRows = 15;
inline constexpr int kGraphicListCell = 32;
// The band of cell numbers and the column of graphic numbers of a sheet with cells.
inline constexpr int kGraphicListHeaderHeight = 16;
inline constexpr int kGraphicListHeaderWidth = 32;

struct cGraphicSheet {
  int m_nKind = 0;
  int m_nFirst = 1;  // numbers first..last
  int m_nLast = 0;
  bool m_bCells = false;  // a column per cell cellFirst..cellLast
  int m_nCellFirst = 0;
  int m_nCellLast = 0;
};

// The sheet "一覧" shows for a graphic kind whose numbers run first..last; cellMin..
// cellMax is the range the cell (or a character's offset) may take, editable or not.
// Only the character sheets have cells to pick, from 0 on (an offset's negative part
// has no picture of its own).
// kind may be model::kMarkSheet, the marks of a mark number.
cGraphicSheet GraphicSheetFor(int kind, int first, int last, bool cellEditable, int cellMin, int cellMax);

struct cGraphicPick {
  int m_nNumber = -1;  // -1: nothing
  int m_nCell = 0;
};

// A number to write: its text, left-aligned at (x, y) within width x height pixels.
struct cSheetLabel {
  int m_nX, m_nY, m_nWidth, m_nHeight;
  std::string m_strText;
};

// surface is created at the sheet's size. A selected pick inside the sheet is framed.
void DrawGraphicSheet(media::cSurface& surface, const cGraphicSheet& sheet, const cGraphicPick& selected,
                      const cGraphicSources& sources);
// What the pixel (x, y) picks; number -1 outside the sheet's numbers and cells.
cGraphicPick GraphicSheetPickAt(const cGraphicSheet& sheet, int x, int y);
// The top-left pixel of a pick's cell (to bring it into view).
void GraphicSheetCellAt(const cGraphicSheet& sheet, const cGraphicPick& pick, int& x, int& y);
// The numbers: cell and graphic numbers along the bands of a sheet with cells, else the
// number of every cell in its corner.
std::vector<cSheetLabel> GraphicSheetLabels(const cGraphicSheet& sheet);

}  // namespace mn::stage
