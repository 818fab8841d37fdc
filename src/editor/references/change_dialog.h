#pragma once
// "参照の確認": asked before a change that makes references in use name something else
// (refs/change_warning.h): the question with the number of uses and files, "使用箇所"
// to see them (the question stays), "続ける" and "キャンセル".
#include <QString>

#include "refs/project_index.h"
#include "ui/dialog.h"

class QLabel;

namespace mn::editor {

class cChangeDialog : public cDialog {
 public:
  cChangeDialog(QWidget* owner, const QString& question, refs::cUses uses, const QString& heading);

  // True for "続ける".
  bool Ask();
  // "使用箇所": the uses, listed only (nothing can be opened in the middle of a change).
  void ShowUses();
  QLabel* Question() const { return m_pQuestion; }

 private:
  refs::cUses m_uses;
  QString m_strHeading;
  QLabel* m_pQuestion;
};

}  // namespace mn::editor
