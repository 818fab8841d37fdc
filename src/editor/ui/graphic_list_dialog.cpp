#include "ui/graphic_list_dialog.h"

#include <QMouseEvent>
#include <algorithm>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "stage/graphic_list.h"
#include "ui/surface_paint.h"

namespace mn::editor {
namespace {

class cPictureView : public QWidget {
 public:
  cPictureView(cGraphicListDialog& owner, QWidget* parent) : QWidget(parent), m_owner(owner) {}
  QSize sizeHint() const override { return {m_owner.Picture().Width(), m_owner.Picture().Height()}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    PaintSurface(painter, QPoint(0, 0), m_owner.Picture());
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) m_owner.ClickAt(event->pos().x(), event->pos().y(), false);
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) m_owner.ClickAt(event->pos().x(), event->pos().y(), true);
  }

 private:
  cGraphicListDialog& m_owner;
};

}  // namespace

cGraphicListDialog::cGraphicListDialog(QWidget* owner, int kind, int first, int last,
                                       const stage::cGraphicSources& sources)
    : cOkCancelDialog(nullptr, true), m_nKind(kind), m_nFirst(first), m_nLast(last), m_sources(sources) {
  if (owner) setParent(owner, windowFlags());
  setWindowTitle(QStringLiteral("グラフィック一覧"));
  auto* layout = new QVBoxLayout(this);
  auto* scroll = new QScrollArea(this);
  m_pView = new cPictureView(*this, scroll);
  Compose();
  m_pView->setFixedSize(m_picture.Width(), m_picture.Height());
  scroll->setWidget(m_pView);
  scroll->setMinimumWidth(std::min(m_picture.Width(), 12 * stage::kGraphicListCell) + 4);
  scroll->setMinimumHeight(m_picture.Height() + 24);
  layout->addWidget(scroll, 1);
  AddOkCancel(*this, layout);
}

void cGraphicListDialog::Compose() {
  stage::DrawGraphicList(m_picture, m_nKind, m_nFirst, m_nLast, m_nSelected, m_sources);
  if (m_pView) m_pView->update();
}

bool cGraphicListDialog::Ask(int& number) {
  m_nSelected = number;
  Compose();
  if (DoModal() != 1 || m_nSelected == 0) return false;
  number = m_nSelected;
  return true;
}

void cGraphicListDialog::ClickAt(int x, int y, bool doubleClick) {
  const int n = stage::GraphicListNumberAt(x, y, m_nFirst, m_nLast);
  if (n == 0) return;
  m_nSelected = n;
  Compose();
  if (doubleClick) OnCommand(kAskOk);
}

}  // namespace mn::editor
