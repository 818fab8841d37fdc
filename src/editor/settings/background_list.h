#pragma once
// The background list of "基本設定": one line per background of the working copy
// ("○"/"‐" and " 色番号%d" or " %s"), with "挿入" (a new background before the selected
// line), "編集" (or a double click) and "削除".
#include <QListWidget>

#include "record/checked_container.h"
#include "stage/stage_background.h"
#include "ui/list_editor.h"

namespace mn::editor {

class cFormContext;
class cFormPageDialog;

class cBackgroundList {
 public:
  // The list widget goes into the page's background group; backgrounds is the working
  // copy's list.
  cBackgroundList(cFormPageDialog& page, record::cCheckedVector<stage::cStageBackground>& backgrounds,
                  cFormContext& context);
  // At every opening of the page.
  void Attach();
  // The buttons; false when nothing changed (cancelled, or no line selected).
  bool Insert();
  bool Edit();
  bool Delete();
  cListEditor& Editor() { return m_editor; }
  QListWidget* List() const { return m_pList; }

 private:
  void Edited();
  cFormPageDialog& m_page;
  record::cCheckedVector<stage::cStageBackground>& m_backgrounds;
  cFormContext& m_context;
  QListWidget* m_pList;
  cListEditor m_editor;
};

}  // namespace mn::editor
