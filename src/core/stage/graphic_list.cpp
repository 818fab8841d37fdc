/*
 * Lays out a sheet of numbered graphics for picking. Plain sheets run the numbers down columns of
 * kGraphicListRows. Character sheets with editable cells become a grid of numbers by cells, with
 * header bands for labels. GraphicSheetFor builds the layout, and drawing, hit-testing and
 * labelling all place cells through GraphicSheetCellAt, so they agree on where each pick sits.
 * DrawGraphicSheet recreates the surface at the sheet's full size and frames the selected pick.
 */
#include "stage/graphic_list.h"

#include <algorithm>

#include "model/entries/entry_base.h"

namespace mn::stage {
namespace {

constexpr media::cColour kBackground = media::Rgb(0, 0, 0);
constexpr media::cColour kFrame = media::Rgb(255, 255, 255);
constexpr int kCell = kGraphicListCell;

// Header bands exist only in the cell grid, where they offset every cell.
int Left(const cGraphicSheet& sheet) { return sheet.m_bCells ? kGraphicListHeaderWidth : 0; }
int Top(const cGraphicSheet& sheet) { return sheet.m_bCells ? kGraphicListHeaderHeight : 0; }
int Columns(const cGraphicSheet& sheet) {
  // Plain sheets are sized to hold 0 through last even when first is higher; with 10 rows per
  // column, last 25 needs 3 columns.
  return sheet.m_bCells ? sheet.m_nCellLast - sheet.m_nCellFirst + 1 : std::max(sheet.m_nLast, 0) / kGraphicListRows + 1;
}
int Rows(const cGraphicSheet& sheet) {
  // An empty range, with last below first, gives zero rows.
  return sheet.m_bCells ? std::max(sheet.m_nLast - sheet.m_nFirst + 1, 0) : kGraphicListRows;
}

}  // namespace

cGraphicSheet GraphicSheetFor(int kind, int first, int last, bool cellEditable, int cellMin, int cellMax) {
  cGraphicSheet sheet;
  sheet.m_nKind = kind;
  sheet.m_nFirst = first;
  sheet.m_nLast = last;
  // The grid applies only to character graphics with editable cells and a cell range that is
  // non-empty once cellMin is raised to 0.
  sheet.m_bCells = kind == model::kGraphicChara && cellEditable && cellMax >= std::max(cellMin, 0);
  if (sheet.m_bCells) {
    sheet.m_nCellFirst = std::max(cellMin, 0);
    sheet.m_nCellLast = cellMax;
  }
  return sheet;
}

void GraphicSheetCellAt(const cGraphicSheet& sheet, const cGraphicPick& pick, int& x, int& y) {
  if (sheet.m_bCells) {
    x = Left(sheet) + (pick.m_nCell - sheet.m_nCellFirst) * kCell;
    y = Top(sheet) + (pick.m_nNumber - sheet.m_nFirst) * kCell;
  } else {
    // The plain layout ignores first, so a number's position never moves with the start of the
    // range.
    x = (pick.m_nNumber / kGraphicListRows) * kCell;
    y = (pick.m_nNumber % kGraphicListRows) * kCell;
  }
}

void DrawGraphicSheet(media::cSurface& surface, const cGraphicSheet& sheet, const cGraphicPick& selected,
                      const cGraphicSources& sources) {
  surface.CreateSurface(Left(sheet) + Columns(sheet) * kCell, Top(sheet) + Rows(sheet) * kCell, 32, false);
  surface.FillColour(kBackground);
  int x = 0, y = 0;
  for (int n = sheet.m_nFirst; n <= sheet.m_nLast; ++n) {
    if (!sheet.m_bCells) {
      GraphicSheetCellAt(sheet, {n, 0}, x, y);
      // Graphic kind -1 matches no case and graphic number 1 passes the zero check, so only mark n
      // is drawn.
      if (sheet.m_nKind == model::kMarkSheet)  // the mark alone, over no graphic
        DrawEntryGraphic(surface, x, y, model::kKindBlock, -1, 1, 0, nullptr, 1, n, 0, sources);
      else
        DrawEntryGraphic(surface, x, y, model::kKindBlock, sheet.m_nKind, n, 0, nullptr, 0, 0, 0, sources);
      continue;
    }
    for (int cell = sheet.m_nCellFirst; cell <= sheet.m_nCellLast; ++cell) {
      GraphicSheetCellAt(sheet, {n, cell}, x, y);
      DrawEntryGraphic(surface, x, y, model::kKindBlock, sheet.m_nKind, n, cell, nullptr, 0, 0, 0, sources);
    }
  }
  // No frame is drawn when the selection lies outside the drawn range.
  if (selected.m_nNumber < sheet.m_nFirst || selected.m_nNumber > sheet.m_nLast) return;
  if (sheet.m_bCells && (selected.m_nCell < sheet.m_nCellFirst || selected.m_nCell > sheet.m_nCellLast)) return;
  GraphicSheetCellAt(sheet, selected, x, y);
  surface.SetPen(0, 2, kFrame);
  surface.DrawFrame(x + 1, y + 1, kCell - 2, kCell - 2);
  surface.RestorePen();
}

cGraphicPick GraphicSheetPickAt(const cGraphicSheet& sheet, int x, int y) {
  x -= Left(sheet);
  y -= Top(sheet);
  // Clicks in the header bands or beyond the grid pick nothing.
  if (x < 0 || y < 0 || x >= Columns(sheet) * kCell || y >= Rows(sheet) * kCell) return {};
  cGraphicPick pick;
  if (sheet.m_bCells) {
    pick.m_nNumber = sheet.m_nFirst + y / kCell;
    pick.m_nCell = sheet.m_nCellFirst + x / kCell;
  } else {
    // This inverts the plain layout; positions holding numbers below first are rejected by the
    // range check below.
    pick.m_nNumber = (x / kCell) * kGraphicListRows + y / kCell;
  }
  if (pick.m_nNumber < sheet.m_nFirst || pick.m_nNumber > sheet.m_nLast) return {};
  return pick;
}

std::vector<cSheetLabel> GraphicSheetLabels(const cGraphicSheet& sheet) {
  std::vector<cSheetLabel> labels;
  int x = 0, y = 0;
  if (!sheet.m_bCells) {
    for (int n = sheet.m_nFirst; n <= sheet.m_nLast; ++n) {
      GraphicSheetCellAt(sheet, {n, 0}, x, y);
      // Plain labels sit in a 10-pixel strip at the top of each cell.
      labels.push_back({x + 1, y, kCell - 1, 10, std::to_string(n)});
    }
    return labels;
  }
  for (int cell = sheet.m_nCellFirst; cell <= sheet.m_nCellLast; ++cell) {
    GraphicSheetCellAt(sheet, {sheet.m_nFirst, cell}, x, y);
    // Column headers go in the top band, one per cell; row headers follow in the left band, one
    // per number.
    labels.push_back({x + 2, 0, kCell - 2, kGraphicListHeaderHeight, std::to_string(cell)});
  }
  for (int n = sheet.m_nFirst; n <= sheet.m_nLast; ++n) {
    GraphicSheetCellAt(sheet, {n, sheet.m_nCellFirst}, x, y);
    labels.push_back({2, y, kGraphicListHeaderWidth - 2, kCell, std::to_string(n)});
  }
  return labels;
}

}  // namespace mn::stage
