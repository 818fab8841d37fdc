#pragma once
// The stage window's view: composes the visible part of the current stage on a core
// surface and puts it on the screen. Nothing is cached between paints except the
// editor images.
#include <QSize>
#include <QWidget>
#include <functional>

#include "media/surface.h"
#include "stage/stage_view.h"

namespace mn::app {
class cProject;
}

namespace mn::editor {

class cStageViewWidget : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kCell = 32;

  explicit cStageViewWidget(app::cProject& project, QWidget* parent = nullptr);
  // The game screen's size: a new stage window shows exactly one screen.
  QSize sizeHint() const override { return {640, 480}; }
  // The composed picture of the last paint (for tests and screenshots).
  const media::cSurface& Composed() const { return m_surface; }
  void Compose();

  // The scroll position: the first visible column and row.
  int FirstColumn() const { return m_nFirstColumn; }
  int FirstRow() const { return m_nFirstRow; }
  void SetFirstCell(int column, int row);
  // Whole cells that fit.
  int VisibleColumns() const { return width() / kCell; }
  int VisibleRows() const { return height() / kCell; }
  // The stage cell under a point of the view (outside the view too, while dragging).
  QPoint CellAt(const QPoint& position) const;

  // Where the tool frame's state comes from at every paint; none: no frame.
  void SetToolSource(std::function<stage::cViewToolState()> source) { m_fnToolSource = std::move(source); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  app::cProject& m_project;
  media::cSurface m_surface;
  int m_nFirstColumn = 0;
  int m_nFirstRow = 0;
  std::function<stage::cViewToolState()> m_fnToolSource;
};

}  // namespace mn::editor
