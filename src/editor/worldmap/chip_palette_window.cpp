/*
 * Draws the world map's chips into an off-screen surface sized to the view and paints it, scrolled
 * by whole rows through the vertical view scroll bar. Refresh sets the scroll range from the chip
 * rows and the visible rows, names the selected chip in the status bar and repaints. A left click
 * maps the cursor to a chip, picks it in the owner's session and refreshes the owner. Close
 * requests are ignored, and wheel turns go to the scroll bar.
 */
#include "worldmap/chip_palette_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScrollBar>
#include <QStatusBar>
#include <algorithm>

#include "app/project.h"
#include "text/cp932.h"
#include "ui/surface_paint.h"
#include "worldmap/world_map_view.h"
#include "worldmap/world_map_window.h"

namespace mn::editor {
namespace {

constexpr int kViewWidth = worldmap::kChipsPerRow * worldmap::kWorldCell;
constexpr int kDefaultRows = 8;
constexpr int kMaxRows = 15;

}  // namespace

cChipPaletteWindow::cChipPaletteWindow(cWorldMapWindow& owner) : cDialog(nullptr, false), m_owner(owner) {
  // CustomizeWindowHint with only WindowTitleHint gives a caption without the usual system
  // buttons.
  setParent(&owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(QStringLiteral("マップチップパレット"));
  setObjectName(QStringLiteral("ChipPaletteWindow"));
  cLayoutInput layout;
  layout.m_nClientWidth = kViewWidth;
  layout.m_nClientHeight = kDefaultRows * worldmap::kWorldCell;
  // The view is exactly one row of chips wide, with minimum and maximum width pinned to it, so
  // only the height varies, from one row up to kMaxRows rows.
  layout.m_nMinWidth = kViewWidth;
  layout.m_nMinHeight = worldmap::kWorldCell;
  layout.m_nMaxWidth = kViewWidth;
  layout.m_nMaxHeight = kMaxRows * worldmap::kWorldCell;
  layout.m_nStatusMode = 1;
  layout.m_nViewScroll = kViewScrollV;
  SetLayout(layout);
  m_pStatus = AddStatusBar();
  Create(0, false);
}

int cChipPaletteWindow::ScrollRow() const {
  const QScrollBar* bar = ViewScrollBar(Qt::Vertical);
  return bar ? bar->value() : 0;
}

void cChipPaletteWindow::SetScrollRow(int row) {
  if (QScrollBar* bar = ViewScrollBar(Qt::Vertical)) bar->setValue(row);
}

const media::cSurface& cChipPaletteWindow::Compose() {
  const int w = std::max(1, ViewRect().width());
  const int h = std::max(1, ViewRect().height());
  // The surface is recreated only when the view size changes. max(1, ...) keeps a zero-sized view
  // from asking for an empty surface.
  if (m_surface.Width() != w || m_surface.Height() != h) m_surface.CreateSurface(w, h, 32, false);
  const worldmap::cWorldMapSession& session = m_owner.Session();
  worldmap::DrawChipPalette(m_surface, session.Map(),
                            &m_owner.Project().m_images->m_aSurfaces[media::kImageWorldChip], ScrollRow(),
                            session.SelectedChip());
  return m_surface;
}

void cChipPaletteWindow::Refresh() {
  const worldmap::cWorldMapSession& session = m_owner.Session();
  if (QScrollBar* bar = ViewScrollBar(Qt::Vertical)) {
    // Counts the rows that fit fully, at least one. The range ends where the last row reaches the
    // bottom: 20 rows with 8 visible scroll from 0 to 12.
    const int visible = std::max(1, ViewRect().height() / worldmap::kWorldCell);
    bar->setRange(0, std::max(0, worldmap::ChipPaletteRows(session.Map()) - visible));
    bar->setPageStep(visible);
  }
  const int chip = session.SelectedChip();
  QString status;
  // An invalid selection leaves the status empty. The chip name is stored as CP932 and converted
  // for display.
  if (session.Map().ValidChip(chip)) {
    const worldmap::cWorldChip& selected = session.Map().m_aChips[static_cast<std::size_t>(chip)];
    status = QString::asprintf("%d : %s", chip, text::Cp932ToUtf8(selected.m_strName).c_str());
  }
  if (m_pStatus) m_pStatus->showMessage(status);
  update();
}

void cChipPaletteWindow::OnLButtonDown() {
  const int chip = worldmap::ChipPaletteAt(m_owner.Session().Map(), Mouse().m_nX, Mouse().m_nY, ScrollRow());
  // A negative result means the click hit no chip, so nothing is picked.
  if (chip < 0) return;
  m_owner.Session().PickChip(chip);
  m_owner.Refresh();
}

void cChipPaletteWindow::OnDraw(QPainter& painter) { PaintSurface(painter, ViewRect().topLeft(), Compose()); }

void cChipPaletteWindow::OnViewScroll(Qt::Orientation) { update(); }

void cChipPaletteWindow::OnSize() {
  cDialog::OnSize();
  Refresh();
}

void cChipPaletteWindow::closeEvent(QCloseEvent* event) { event->ignore(); }

void cChipPaletteWindow::wheelEvent(QWheelEvent* event) {
  if (QScrollBar* bar = ViewScrollBar(Qt::Vertical)) QApplication::sendEvent(bar, event);
}

}  // namespace mn::editor
