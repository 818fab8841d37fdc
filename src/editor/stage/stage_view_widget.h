#pragma once
// The stage window's view: composes the visible part of the current stage on a core
// surface and puts it on the screen. Nothing is cached between paints except the
// editor images.
#include <QWidget>

#include "media/surface.h"

namespace mn::app {
class cProject;
}

namespace mn::editor {

class cStageViewWidget : public QWidget {
  Q_OBJECT
 public:
  explicit cStageViewWidget(app::cProject& project, QWidget* parent = nullptr);
  // The composed picture of the last paint (for tests and screenshots).
  const media::cSurface& Composed() const { return m_surface; }
  void Compose();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  app::cProject& m_project;
  media::cSurface m_surface;
  int m_nFirstColumn = 0;
  int m_nFirstRow = 0;
};

}  // namespace mn::editor
