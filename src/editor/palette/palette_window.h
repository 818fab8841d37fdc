#pragma once
// One palette window: the entries of one list (block, character or item) of the common
// or the stage palette, eight to a row. A left click picks the entry as the brush; a
// right click edits it or opens the menu of list operations, as the right-click mode
// says; from the keyboard the arrow keys move the selection, Enter picks it and Alt+E
// opens the menu. The tool bar chooses the placement tool and the right-click mode,
// which all six windows share.
#include <QString>
#include <vector>

#include "media/surface.h"
#include "ui/command_table.h"
#include "stage/palette_picture.h"
#include "ui/dialog.h"

class QAction;
class QMenu;
class QMenuBar;
class QStatusBar;
class QToolButton;

namespace mn::editor {

class cPaletteWindows;

class cPaletteWindow : public cDialog {
 public:
  // palette: model::kPaletteCommon or kPaletteStage; kind: model::kKindBlock ...
  cPaletteWindow(cPaletteWindows& owner, int palette, int kind, QWidget* toolOwner);
  ~cPaletteWindow() override;

  int Palette() const { return m_nPalette; }
  int Kind() const { return m_nKind; }
  static QString TitleOf(int palette, int kind);

  // The entry the list operations act on (the last one clicked in this window).
  int Selected() const { return m_nSelected; }
  void SetSelected(int index);
  int ScrollRow() const;
  void SetScrollRow(int row);
  int EntryCount() const;
  // The entry under view position (x, y), or -1.
  int EntryAtView(int x, int y) const;

  // Composes the picture at the view's size (also what paint shows).
  const media::cSurface& Compose();
  QString StatusText() const;
  cCommandTable& Commands() { return m_commands; }
  QMenu* EditMenu() const { return m_pEditMenu; }
  bool SendCommand(int command);

  // The list or the tool state changed: scroll range, status, tool buttons, redraw.
  void Refresh();
  // Starts or stops this window's animation with the idle loop.
  void UpdateAnimating();
  void OnFrame() override;

  void OnCommand(int command) override;
  // The arrow keys move the selection, Enter picks it as the brush; the other keys
  // scroll as in every window.
  void OnKeyDown(int qtKey, bool ctrlHeld) override;
  void OnLButtonDown() override;
  void OnRButtonDown() override;
  void OnDraw(QPainter& painter) override;
  void OnViewScroll(Qt::Orientation orientation) override;
  void OnSize() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Escape leaves a tool window open (a dialog would end).
  void reject() override {}
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void BuildToolBar();
  void BuildMenu();
  void SyncToolButtons();
  // Moves the selection by step entries and scrolls it into view.
  void MoveSelection(int step);
  stage::cPaletteMarks Marks() const;
  // The palette this window shows (the common one or the stage's).
  const model::cPaletteLists& Lists() const;

  cPaletteWindows& m_owner;
  int m_nPalette;
  int m_nKind;
  int m_nSelected = 1;
  int m_nTick = 0;
  bool m_bAnimating = false;
  media::cSurface m_surface;
  cCommandTable m_commands;
  QMenuBar* m_pMenus = nullptr;
  QMenu* m_pEditMenu = nullptr;
  QToolButton* m_pMenuButton = nullptr;
  QStatusBar* m_pStatus = nullptr;
  std::vector<std::pair<int, QAction*>> m_aToolActions;
};

}  // namespace mn::editor
