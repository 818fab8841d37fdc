#pragma once
// A drawing surface: a widget that shows an image its owner composes (the view of a
// drawing window, a preview). The owner draws into Image() and calls Update().
#include <QImage>
#include <QWidget>

#include "ui/control.h"

namespace mn::editor {

class cSurfaceWidget : public QWidget {
 public:
  explicit cSurfaceWidget(QWidget* parent = nullptr);
  QImage m_image;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class cSurfaceCtrl : public cControl {
 public:
  // width and height 0: the widget's own size. Otherwise the widget takes that size,
  // keeping its top-left corner.
  void Attach(cDialog& owner, cSurfaceWidget* widget, int id, int width = 0, int height = 0);
  QImage& Image() { return m_pSurface->m_image; }
  void SetImage(const QImage& image);
  void Update() { m_pSurface->update(); }
  cSurfaceWidget* Surface() const { return m_pSurface; }

 private:
  cSurfaceWidget* m_pSurface = nullptr;
};

}  // namespace mn::editor
