#pragma once
// The window "使用箇所": every use of a target, or every use a change would touch, one
// line each with its place in words ("Stage2 (12,5) 歩く敵 › フロー 2 › ショット ›
// エフェクト"). The lines are made as they come into view, so a wall of a hundred
// thousand placed blocks opens at once. A double click (or "開く") ends the window with
// that use chosen; the caller opens its place.
#include <QString>
#include <optional>

#include "refs/project_index.h"
#include "refs/use_place.h"
#include "ui/dialog.h"

class QLabel;
class QListView;
class QPushButton;

namespace mn::editor {

inline constexpr const char* kUsesTitle = "使用箇所";

class cUsesWindow : public cDialog {
 public:
  // heading: what the uses are of ("効果音 003 足音").
  cUsesWindow(QWidget* owner, refs::cUses uses, const QString& heading);
  ~cUsesWindow() override;

  // Runs modally; the place of the use chosen, or none.
  std::optional<refs::cPlace> Run();
  // Shown from the middle of a change, no place can be opened: the list only informs.
  void SetOpenable(bool openable);

  int Rows() const;
  QString RowText(int row) const;
  QListView* List() const { return m_pList; }
  QLabel* Heading() const { return m_pHeading; }
  // The row as if double-clicked: the window ends with it chosen.
  void Choose(int row);

 private:
  class cModel;
  refs::cUses m_uses;
  cModel* m_pModel;
  QLabel* m_pHeading;
  QListView* m_pList;
  QPushButton* m_pOpen;
  bool m_bOpenable = true;
  int m_nChosen = -1;
};

// "N 箇所（M ファイル）".
QString UseCountText(const refs::cUses& uses);

}  // namespace mn::editor
