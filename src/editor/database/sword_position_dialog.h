#pragma once
// "ソードの位置": the form of one position of a swing beside a picture of it, the
// sword cut from the type's bitmap over a character's frame at the position's offsets.
// The picture follows every change of the form, and dragging the sword in it sets the
// offsets.
#include <QWidget>
#include <functional>

#include "media/surface.h"
#include "model/database/sword_type.h"
#include "stage/sword_picture.h"
#include "ui/form_dialog.h"

namespace mn::editor {

class cFormContext;

// The picture, drawn twice its size.
class cSwordPositionView : public QWidget {
 public:
  cSwordPositionView(QWidget* parent, const stage::cGraphicSources& sources, const media::cSurface* sword,
                     const stage::cSwordCharacter& chara);
  // Shows pos (the dialog's working copy, read at every repaint).
  void Show(const model::cSwordPos* pos);
  const media::cSurface& Picture() const { return m_picture; }

  // A drag of the sword: the offsets it asks for.
  std::function<void(int offsetX, int offsetY)> m_fnDragged;

  static constexpr int kScale = 2;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Compose();
  stage::cGraphicSources m_sources;
  const media::cSurface* m_pSword;
  stage::cSwordCharacter m_chara;
  const model::cSwordPos* m_pPos = nullptr;
  media::cSurface m_picture;
  bool m_bDragging = false;
  QPoint m_dragFrom;  // in dots
  int m_nFromX = 0, m_nFromY = 0;
};

class cSwordPositionDialog : public cFormDialog {
 public:
  // type: the sword type whose bitmap ("左向き用") the picture cuts the sword from.
  cSwordPositionDialog(QWidget* owner, cFormContext& context, const model::cSwordType& type);
  void OnInitDialog() override;
  cSwordPositionView& View() { return *m_pView; }
  // Why the picture has no sword ("" when it has one).
  const QString& SwordProblem() const { return m_strSwordProblem; }

 private:
  void Dragged(int offsetX, int offsetY);
  media::cSurface m_sword;
  QString m_strSwordProblem;
  cSwordPositionView* m_pView = nullptr;
};

}  // namespace mn::editor
