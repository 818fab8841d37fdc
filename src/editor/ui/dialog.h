#pragma once
// Every editor window is a dialog: it edits a working copy of its records through
// bound controls, runs modal (DoModal) or modeless (Create), and while it runs may
// hide or disable the other modeless windows. A dialog object lives for the whole run;
// its window is open between DoModal / Create and End.
#include <functional>
#include <vector>

#include "ui/auto_scroll.h"
#include "ui/window.h"

class QScrollBar;

namespace mn::editor {

class cControl;
class cListEditor;
class cPropertySheet;

class cDialog : public cWindow {
 public:
  using cWindow::cWindow;
  ~cDialog() override;

  // Runs the dialog modally; 0 without opening anything while its window is open.
  int DoModal(int flags = 0);
  // Opens the dialog modeless; nothing happens while its window is open.
  void Create(int flags, bool show);
  // Stores result, forgets the controls and closes the window.
  void End(int result);
  bool IsOpen() const { return m_bOpen; }

  // Concrete dialogs attach their controls here (base first). Runs at every opening.
  virtual void OnInitDialog();
  // Routes list commands to the list controls; concrete dialogs call this first.
  void OnCommand(int command) override;
  // A key for the dialog: the view scroll keys, then (modal) every control's OnKeyDown.
  virtual void OnKeyDown(int qtKey, bool ctrlHeld);
  // Refresh every list control (a child dialog edited what they show).
  virtual void RedrawList();
  // Asks the parent window to refresh its lists.
  void RequestParentRedraw();
  // OK or Apply of a property sheet that holds this dialog as a page.
  virtual void OnApply() {}

  // A bound control stored a value the user changed. The base commits the detail
  // record of every list, marks the data modified and tells a sheet the page changed.
  virtual void OnControlChanged(cControl& control);
  // The user moved a list's selection: the detail record was reloaded.
  virtual void OnListSelectionChanged(cListEditor& list);
  // A list operation (cut, paste, ...) succeeded.
  virtual void OnListEdited(cListEditor& list);

  void RegisterControl(cControl* control);
  void UnregisterControl(cControl* control);
  const std::vector<cControl*>& Controls() const { return m_apControls; }
  void RefreshAll();
  void RefreshAllBut(const cControl* except);
  void StoreAll();

  QScrollBar* ViewScrollBar(Qt::Orientation orientation) const;
  void SetFocusTarget(QWidget* target) { m_pFocusTarget = target; }
  // While a button is held: samples the mouse (forced, so positions outside the view
  // count) and scrolls the view bars when it is beyond an edge. True when they moved.
  bool AutoScrollView();
  // Scrolling the view: the base redraws.
  virtual void OnViewScroll(Qt::Orientation /*orientation*/) { update(); }

  // Called after every change a control or list reported, with the control that
  // changed (null after a list's selection moved or a list operation). Forms check
  // their rules here. Hooks are dropped at every opening, with the controls.
  using cChangeHook = std::function<void(cControl* changed)>;
  void AddChangeHook(cChangeHook hook) { m_afnChangeHooks.push_back(std::move(hook)); }

  bool Modified() const { return m_bModified; }
  void SetModified(bool modified) { m_bModified = modified; }
  // The sheet this dialog runs in as a page, or null.
  cPropertySheet* m_pSheet = nullptr;

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* event) override;
  // A dialog shown inside another window (a property-sheet page) leaves Enter and
  // Escape to that window, whose OK and Cancel they press.
  void keyPressEvent(QKeyEvent* event) override;
  void OnSize() override;

 private:
  void ApplyCreateFlags(bool running);
  void RunChangeHooks(cControl* changed);
  void CommitListDetails();
  std::vector<cChangeHook> m_afnChangeHooks;
  void CreateViewScrollBars();
  bool m_bOpen = false;
  bool m_bModified = false;
  std::vector<cControl*> m_apControls;
  QScrollBar* m_pHScroll = nullptr;
  QScrollBar* m_pVScroll = nullptr;
  QWidget* m_pFocusTarget = nullptr;
  cAutoScroll m_autoScroll;
};

}  // namespace mn::editor
