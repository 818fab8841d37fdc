/*
 * Shows a graphic sheet as one picture in a scroll area and lets the user pick a number on it.
 * Compose draws the sheet with the current selection into m_picture, and cPictureView paints that
 * picture with the sheet labels on top. Clicks on the view return to ClickAt, which maps pixels to
 * a pick, redraws, and confirms as OK on a double click. Ask seeds the selection and scrolls to
 * its cell, and it copies the result back only when the dialog ends with OK and a valid number.
 */
#include "ui/graphic_list_dialog.h"

#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/surface_paint.h"

namespace mn::editor {
namespace {

class cPictureView : public QWidget {
 public:
  cPictureView(cGraphicListDialog& owner, QWidget* parent) : QWidget(parent), m_owner(owner) {}
  // The view has exactly the picture's size, so its pixel coordinates are the sheet coordinates
  // that ClickAt expects.
  QSize sizeHint() const override { return {m_owner.Picture().Width(), m_owner.Picture().Height()}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    PaintSurface(painter, QPoint(0, 0), m_owner.Picture());
    QFont font = painter.font();
    font.setPixelSize(9);
    painter.setFont(font);
    for (const stage::cSheetLabel& label : m_owner.Labels()) {
      const QRect box(label.m_nX, label.m_nY, label.m_nWidth, label.m_nHeight);
      const QString text = QString::fromStdString(label.m_strText);
      // A dark outline keeps the number readable on any picture.
      painter.setPen(Qt::black);
      painter.drawText(box.translated(1, 1), Qt::AlignLeft | Qt::AlignTop, text);
      painter.setPen(Qt::white);
      painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
    }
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

cGraphicListDialog::cGraphicListDialog(QWidget* owner, const stage::cGraphicSheet& sheet,
                                       const stage::cGraphicSources& sources)
    : cOkCancelDialog(nullptr, true), m_sheet(sheet), m_sources(sources) {
  // The dialog is built without a parent and then reparented with its current window flags passed
  // along, because setParent without flags resets them.
  if (owner) setParent(owner, windowFlags());
  setWindowTitle(QStringLiteral("グラフィック一覧"));
  auto* layout = new QVBoxLayout(this);
  m_pScroll = new QScrollArea(this);
  m_pView = new cPictureView(*this, m_pScroll);
  // Labels are computed once from the sheet alone; only the picture depends on the selection and
  // is redrawn by Compose.
  m_labels = stage::GraphicSheetLabels(m_sheet);
  // The view is sized from the picture, so the picture must be drawn before setFixedSize.
  Compose();
  m_pView->setFixedSize(m_picture.Width(), m_picture.Height());
  m_pScroll->setWidget(m_pView);
  // Wide enough for twenty cells and tall enough for fifteen, the size of one sheet.
  m_pScroll->setMinimumWidth(std::min(m_picture.Width(), 20 * stage::kGraphicListCell + 40) + 24);
  // Each minimum is the picture's size capped at a cell-based size, plus 24. If a cell were 32
  // pixels, the height would be min(H, 15*32+20) + 24, which is 524 for a tall picture.
  m_pScroll->setMinimumHeight(std::min(m_picture.Height(), 15 * stage::kGraphicListCell + 20) + 24);
  layout->addWidget(m_pScroll, 1);
  AddOkCancel(*this, layout);
}

void cGraphicListDialog::Compose() {
  stage::DrawGraphicSheet(m_picture, m_sheet, m_selected, m_sources);
  if (m_pView) m_pView->update();
}

bool cGraphicListDialog::Ask(stage::cGraphicPick& pick) {
  m_selected = pick;
  Compose();
  int x = 0, y = 0;
  // x and y receive the pixel position of the selected cell; the lambda captures their values.
  stage::GraphicSheetCellAt(m_sheet, m_selected, x, y);
  // Once the dialog is laid out, the chosen cell is brought into view.
  QTimer::singleShot(0, this, [this, x, y] {
    m_pScroll->ensureVisible(x + stage::kGraphicListCell / 2, y + stage::kGraphicListCell / 2, 64, 64);
  });
  // Any DoModal result other than 1, or a selection with a negative number, returns false and
  // leaves pick untouched.
  if (DoModal() != 1 || m_selected.m_nNumber < 0) return false;
  pick.m_nNumber = m_selected.m_nNumber;
  // On a sheet without cells, the caller's cell is kept as it came in.
  if (m_sheet.m_bCells) pick.m_nCell = m_selected.m_nCell;
  return true;
}

void cGraphicListDialog::ClickAt(int x, int y, bool doubleClick) {
  const stage::cGraphicPick pick = stage::GraphicSheetPickAt(m_sheet, x, y);
  // A click outside any numbered cell leaves the selection unchanged.
  if (pick.m_nNumber < 0) return;
  m_selected = pick;
  Compose();
  // The double click confirms through OnCommand(kAskOk), after the selection has been updated and
  // redrawn.
  if (doubleClick) OnCommand(kAskOk);
}

}  // namespace mn::editor
