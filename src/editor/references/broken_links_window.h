#pragma once
// The window "リンク切れ": every reference of the project that points at nothing (a file
// or stage file that is not there, a row or entry beyond its table), one line each with
// its place, what it points at and why that is nothing. "再検査" asks the index again;
// a double click (or "開く") ends the window with that place chosen.
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "refs/broken_links.h"
#include "refs/use_place.h"
#include "ui/dialog.h"

class QLabel;
class QListWidget;

namespace mn::editor {

inline constexpr const char* kBrokenLinksTitle = "リンク切れ";

class cBrokenLinksWindow : public cDialog {
 public:
  // index: the project's index as it is now (asked again by "再検査").
  cBrokenLinksWindow(QWidget* owner, std::function<refs::cProjectIndex()> index);
  ~cBrokenLinksWindow() override;

  std::optional<refs::cPlace> Run();
  // Asks the index again and lists what is broken now.
  void Recheck();

  int Rows() const;
  QString RowText(int row) const;
  QLabel* Heading() const { return m_pHeading; }
  void Choose(int row);

 private:
  std::function<refs::cProjectIndex()> m_fnIndex;
  refs::cProjectIndex m_index;  // holds the parts the links point into
  std::vector<refs::cBrokenLink> m_links;
  QLabel* m_pHeading;
  QListWidget* m_pList;
  int m_nChosen = -1;
};

}  // namespace mn::editor
