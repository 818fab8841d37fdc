#pragma once
// A tabbed window of page dialogs with OK, Cancel and Apply. Each page is a cDialog
// that edits its own working copy; OK and Apply call OnApply of every page, Apply is
// enabled once a page reports a change. Modeless sheets are kept by the window manager.
#include <QDialog>
#include <functional>
#include <vector>

class QDialogButtonBox;
class QTabWidget;

namespace mn::editor {

class cDialog;

class cPropertySheet : public QDialog {
 public:
  cPropertySheet(QWidget* owner, bool modeless, const QString& caption);
  ~cPropertySheet() override;

  void AddPage(cDialog* page, const QString& title);
  // Opens the sheet with all pages. Modal: the result (1 OK, 0 Cancel), handed to every
  // page when non-zero. Modeless: 0 at once; the sheet stays open.
  int Run();
  cDialog* CurrentPage() const;
  int CurrentIndex() const;
  void SetCurSel(int index);
  // A line above the pages (what the pages edit, shared by all of them).
  void SetHeader(QWidget* header);
  void RedrawCurrentPage();
  // A page changed its data: Apply becomes available.
  void PageChanged(cDialog* page);
  bool ApplyEnabled() const;
  // What OK and Apply do after every page's OnApply (writing the files); false keeps
  // the sheet open with Apply available, so nothing the user entered is lost.
  void SetCommit(std::function<bool()> commit) { m_fnCommit = std::move(commit); }
  // OK / Apply / Cancel as the buttons do.
  bool Apply();
  void accept() override;
  void reject() override;

 protected:
  // Enter presses OK (a focused push button of a page is pressed instead) and Escape
  // Cancel, wherever the focus is; fields that take the keys themselves (a multi-line
  // text, an open list) keep them.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Close(int result);
  bool m_bModeless;
  bool m_bRunning = false;
  std::function<bool()> m_fnCommit;
  std::vector<cDialog*> m_apPages;
  QTabWidget* m_pTabs;
  QDialogButtonBox* m_pButtons;
};

}  // namespace mn::editor
