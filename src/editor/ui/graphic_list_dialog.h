#pragma once
// "一覧": the sheet of one graphic kind with its numbers written on it; a click picks a
// number (and, on a character sheet, a cell), a double click or OK takes it.
#include <QScrollArea>

#include "media/surface.h"
#include "stage/graphic_list.h"
#include "ui/ask_dialogs.h"

namespace mn::editor {

class cGraphicListDialog : public cOkCancelDialog {
 public:
  cGraphicListDialog(QWidget* owner, const stage::cGraphicSheet& sheet, const stage::cGraphicSources& sources);
  // pick in and out (the cell only counts on a sheet with cells); true when taken.
  bool Ask(stage::cGraphicPick& pick);
  const stage::cGraphicPick& Selected() const { return m_selected; }
  // A click on the sheet at (x, y) in its own pixels; a double click takes it.
  void ClickAt(int x, int y, bool doubleClick);
  const media::cSurface& Picture() const { return m_picture; }
  const std::vector<stage::cSheetLabel>& Labels() const { return m_labels; }

 private:
  void Compose();
  stage::cGraphicSheet m_sheet;
  stage::cGraphicPick m_selected;
  stage::cGraphicSources m_sources;
  media::cSurface m_picture;
  std::vector<stage::cSheetLabel> m_labels;
  QScrollArea* m_pScroll = nullptr;
  QWidget* m_pView = nullptr;
};

}  // namespace mn::editor
