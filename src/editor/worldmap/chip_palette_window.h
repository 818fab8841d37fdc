#pragma once
// "マップチップパレット": the world map's chips five to a row. A click picks a chip as a
// 1 x 1 brush; a one-cell pick in the map view shows its chip here as chosen. The
// status bar names the chosen chip.
#include "media/surface.h"
#include "ui/dialog.h"

class QStatusBar;

namespace mn::editor {

class cWorldMapWindow;

class cChipPaletteWindow : public cDialog {
 public:
  explicit cChipPaletteWindow(cWorldMapWindow& owner);

  const media::cSurface& Compose();
  int ScrollRow() const;
  void SetScrollRow(int row);
  // The chips or the choice changed: scroll range, status, redraw.
  void Refresh();

  void OnLButtonDown() override;
  void OnDraw(QPainter& painter) override;
  void OnViewScroll(Qt::Orientation orientation) override;
  void OnSize() override;

 protected:
  // The palette follows the window's palette mode; it is not closed on its own.
  void closeEvent(QCloseEvent* event) override;
  void reject() override {}
  void wheelEvent(QWheelEvent* event) override;

 private:
  cWorldMapWindow& m_owner;
  media::cSurface m_surface;
  QStatusBar* m_pStatus = nullptr;
};

}  // namespace mn::editor
