/*
 * Shows a swing's sword position as a picture beside its form and lets a drag of the sword change
 * the offsets. The dialog loads the type's left-facing bitmap into m_sword, or keeps the reason it
 * could not, and builds a view that composes that sword over a character frame into m_picture. The
 * view holds only a pointer to the dialog's working record, handed over in OnInitDialog. A change
 * hook recomposes the picture after every form change. A drag turns mouse pixels into picture
 * dots, asks DraggedSwordOffset for the offsets and calls back into Dragged, which writes the
 * record and notifies the form, whose hook then redraws.
 */
#include "database/sword_position_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "app/project.h"
#include "database/sword_page.h"
#include "model/database/database_forms.h"
#include "text/cp932.h"
#include "ui/form_context.h"
#include "ui/surface_paint.h"

namespace mn::editor {
namespace {

// The character a swing is shown against: the first character of the common palette
// with a graphic (the factory's hero), in its first frame.
stage::cSwordCharacter CharacterOf(const app::cProject& project) {
  // The first non-empty character of the common palette wins, shown in frame 0.
  for (const model::cEdChara& chara : project.m_commonPalette.m_listCharas)
    if (!chara.IsEmpty()) return {chara.m_nGraphicKind, chara.m_nGraphicNo, 0};
  // With no usable character, graphic number 1 of the character kind stands in.
  return {model::kGraphicChara, 1, 0};
}

}  // namespace

cSwordPositionView::cSwordPositionView(QWidget* parent, const stage::cGraphicSources& sources,
                                       const media::cSurface* sword, const stage::cSwordCharacter& chara)
    : QWidget(parent), m_sources(sources), m_pSword(sword), m_chara(chara) {
  // Scaled picture plus a one-pixel frame on each side, matching the translate(1, 1) in
  // paintEvent: a view width W becomes 2W + 2 pixels at kScale 2.
  setFixedSize(stage::kSwordViewWidth * kScale + 2, stage::kSwordViewHeight * kScale + 2);
  // paintEvent fills the whole rect itself, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::OpenHandCursor);
  // The picture is composed at its unscaled size; scaling happens only when it is painted.
  m_picture.CreateSurface(stage::kSwordViewWidth, stage::kSwordViewHeight, 32, false);
}

void cSwordPositionView::Show(const model::cSwordPos* pos) {
  // The record is read again at every Compose, not copied, so it must outlive the view's use of
  // it.
  m_pPos = pos;
  Compose();
}

void cSwordPositionView::Compose() {
  // Without a position the previous picture stays, but a repaint is still requested.
  if (m_pPos) stage::DrawSwordPicture(m_picture, *m_pPos, m_pSword, m_chara, m_sources);
  update();
}

void cSwordPositionView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The dark fill shows only as the one-pixel border around the picture.
  painter.fillRect(rect(), palette().dark());
  painter.translate(1, 1);
  painter.scale(kScale, kScale);
  PaintSurface(painter, QPoint(0, 0), m_picture);
}

void cSwordPositionView::mousePressEvent(QMouseEvent* event) {
  if (!m_pPos || event->button() != Qt::LeftButton) return;
  // Widget pixels become picture dots: drop the border, then divide by kScale, which QPoint rounds
  // to nearest. Pixel (12, 8) gives (11, 7) / 2 = (6, 4).
  const QPoint dot = (event->position().toPoint() - QPoint(1, 1)) / kScale;
  // A sword of no size is grabbed by its corner.
  stage::cViewRect grab = stage::SwordRectInView(*m_pPos);
  // The grab box is the sword's rect grown by 2 dots on every side, and its size is clamped at 0
  // first. An empty sword at (10, 20) can then be grabbed in the 4 by 4 box from (8, 18).
  grab.m_nX -= 2;
  grab.m_nY -= 2;
  grab.m_nWidth = std::max(grab.m_nWidth, 0) + 4;
  grab.m_nHeight = std::max(grab.m_nHeight, 0) + 4;
  if (!grab.Contains(dot.x(), dot.y())) return;
  // Start dot and start offsets are kept so every move is measured from the press, not from the
  // last move, and rounding never accumulates.
  m_bDragging = true;
  m_dragFrom = dot;
  m_nFromX = m_pPos->m_nOffsetX;
  m_nFromY = m_pPos->m_nOffsetY;
  setCursor(Qt::ClosedHandCursor);
}

void cSwordPositionView::mouseMoveEvent(QMouseEvent* event) {
  if (!m_bDragging) return;
  const QPoint dot = (event->position().toPoint() - QPoint(1, 1)) / kScale;
  // The total movement since the press goes in, together with the offsets the drag started from.
  const auto [x, y] = stage::DraggedSwordOffset(m_nFromX, m_nFromY, dot.x() - m_dragFrom.x(), dot.y() - m_dragFrom.y());
  // The callback fires only when the offsets actually differ, so moves within one dot do not touch
  // the form. m_pPos is set here because a drag starts only with a position.
  if (m_fnDragged && (x != m_pPos->m_nOffsetX || y != m_pPos->m_nOffsetY)) m_fnDragged(x, y);
}

void cSwordPositionView::mouseReleaseEvent(QMouseEvent*) {
  // A release of any button ends the drag.
  m_bDragging = false;
  setCursor(Qt::OpenHandCursor);
}

cSwordPositionDialog::cSwordPositionDialog(QWidget* owner, cFormContext& context, const model::cSwordType& type)
    : cFormDialog(owner, QString::fromUtf8(kSwordPositionTitle), model::SwordPosForm(), record::PlainRules(),
                  &context) {
  const app::cProject& project = context.Project();
  // With no left-facing bitmap, m_sword stays unloaded and the note below the picture shows the
  // problem instead of the hint.
  if (type.m_strBmpLeft.empty()) {
    m_strSwordProblem = QStringLiteral("ビットマップ（左向き用）が指定されていません");
  } else {
    media::cSurfaceLoadSpec spec;
    spec.m_strPath = type.m_strBmpLeft;
    // The bitmap is loaded with transparency on.
    spec.m_bTransparent = 1;
    std::string message;
    // A failed load keeps its message as the problem text shown under the picture.
    if (!m_sword.LoadSurface(spec, message)) m_strSwordProblem = QString::fromStdString(message);
  }
  // The view gets a pointer to m_sword even when loading failed.
  m_pView = new cSwordPositionView(this, app::GraphicSourcesOf(project), &m_sword, CharacterOf(project));
  // Drags in the view are routed back to Dragged.
  m_pView->m_fnDragged = [this](int x, int y) { Dragged(x, y); };
  // The picture beside the form, with a line on what it shows.
  auto* row = new QHBoxLayout();
  auto* column = new QVBoxLayout();
  column->addWidget(m_pView);
  auto* note = new QLabel(m_strSwordProblem.isEmpty()
                              ? QStringLiteral("左向きの場合（ソードをドラッグすると位置のズレが変わります）")
                              : m_strSwordProblem,
                          this);
  note->setWordWrap(true);
  column->addWidget(note);
  column->addStretch(1);
  // The form goes to the left of the picture.
  QWidget* form = Layout()->itemAt(0)->widget();
  Layout()->removeWidget(form);
  row->addWidget(form);
  row->addLayout(column);
  Layout()->insertLayout(0, row);
}

void cSwordPositionDialog::OnInitDialog() {
  // The base OnInitDialog runs first so that Work() holds the working record.
  cFormDialog::OnInitDialog();
  // If the working record is not a cSwordPos, pos is null: the view shows nothing and ignores the
  // mouse.
  auto* pos = dynamic_cast<model::cSwordPos*>(Work());
  m_pView->Show(pos);
  // Every control change recomposes the picture from the same working record.
  AddChangeHook([this, pos](cControl*) { m_pView->Show(pos); });
}

void cSwordPositionDialog::Dragged(int offsetX, int offsetY) {
  auto* pos = dynamic_cast<model::cSwordPos*>(Work());
  // Without a cSwordPos working record, a drag changes nothing.
  if (!pos) return;
  pos->m_nOffsetX = offsetX;
  pos->m_nOffsetY = offsetY;
  // The numbers show the new offsets and the form runs its rules; the hook redraws.
  Form().MemberChanged(Form().IndexOf("m_nOffsetX"));
  Form().MemberChanged(Form().IndexOf("m_nOffsetY"));
}

}  // namespace mn::editor
