#pragma once
// The world map window's view: composes the visible part of the map on a core surface
// and puts it on the screen with the world numbers written over it.
#include <QSize>
#include <QWidget>
#include <vector>

#include "media/surface.h"
#include "media/view_text.h"

namespace mn::app {
class cProject;
}
namespace mn::worldmap {
class cWorldMapSession;
}

namespace mn::editor {

class cWorldMapViewWidget : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kCell = 32;

  cWorldMapViewWidget(app::cProject& project, const worldmap::cWorldMapSession& session, QWidget* parent = nullptr);
  // One game screen of cells.
  QSize sizeHint() const override { return {640, 480}; }
  void Compose();
  // The picture and the texts of the last composition (tests, screenshots).
  const media::cSurface& Composed() const { return m_surface; }
  const std::vector<media::cViewText>& Texts() const { return m_aTexts; }

  // The scroll position: the first visible column and row.
  int FirstColumn() const { return m_nFirstColumn; }
  int FirstRow() const { return m_nFirstRow; }
  void SetFirstCell(int column, int row);
  int VisibleColumns() const { return width() / kCell; }
  int VisibleRows() const { return height() / kCell; }
  // The cursor cell of a mouse position: the position kept inside the view, in cells,
  // plus the scroll position.
  QPoint CursorCellAt(const QPoint& position) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  app::cProject& m_project;
  const worldmap::cWorldMapSession& m_session;
  media::cSurface m_surface;
  std::vector<media::cViewText> m_aTexts;
  int m_nFirstColumn = 0;
  int m_nFirstRow = 0;
};

}  // namespace mn::editor
