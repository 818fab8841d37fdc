#pragma once
// "一覧": the pictures of one graphic kind in a grid; a click picks a number, a double
// click or OK takes it.
#include "media/surface.h"
#include "stage/entry_graphic.h"
#include "ui/ask_dialogs.h"

namespace mn::editor {

class cGraphicListDialog : public cOkCancelDialog {
 public:
  cGraphicListDialog(QWidget* owner, int kind, int first, int last, const stage::cGraphicSources& sources);
  // number in and out; true when a number was taken.
  bool Ask(int& number);
  int Selected() const { return m_nSelected; }
  // A click on the picture at (x, y) in its own pixels; a double click takes it.
  void ClickAt(int x, int y, bool doubleClick);
  const media::cSurface& Picture() const { return m_picture; }

 private:
  void Compose();
  int m_nKind;
  int m_nFirst;
  int m_nLast;
  int m_nSelected = 0;
  stage::cGraphicSources m_sources;
  media::cSurface m_picture;
  QWidget* m_pView = nullptr;
};

}  // namespace mn::editor
