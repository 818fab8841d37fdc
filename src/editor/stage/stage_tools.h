#pragma once
// What the mouse does on the stage: the mouse cell, the five tools of the palette
// windows' tool bar on the left button, the region copy on the right button with the
// keys that act on the dragged region, and the parameter edit of a placed object.
// Input comes in stage cells, so the rules run without a window; the view turns mouse
// events into these calls.
#include <functional>

#include "stage/stage_view.h"

class QWidget;

namespace mn::editor {

class cStageSession;

class cStageTools {
 public:
  explicit cStageTools(cStageSession& session);

  // Where dialogs are owned, the entry editor's among them.
  void SetDialogParent(QWidget* parent) { m_pDialogParent = parent; }

  // Every mouse message first sets the cell under the mouse.
  void SetMouseCell(int x, int y);
  int MouseX() const { return m_nMouseX; }
  int MouseY() const { return m_nMouseY; }

  void Move(bool leftHeld, bool rightHeld);
  void LeftDown();
  void LeftUp();
  void RightDown();
  void RightUp();
  void RightDoubleClick();
  // D (cut), Q (delete) and R (turn the characters about) while a region is dragged.
  // True when the key acted.
  bool RegionKey(int qtKey);
  // A button drag is in progress (the view scrolls when it leaves the view).
  bool Dragging() const { return m_bLeftDrag || m_bRightDrag; }
  // The stage was replaced: drags and the edited cell are forgotten.
  void Reset();

  // The tool frame's state for the view.
  stage::cViewToolState ViewState() const;

 private:
  void EditObjectAt();

  cStageSession& m_session;
  QWidget* m_pDialogParent = nullptr;
  int m_nMouseX = 0;
  int m_nMouseY = 0;
  // The left button's drag of the line and rectangle tools, and the pen's stroke.
  bool m_bLeftDrag = false;
  int m_nLeftTool = 0;
  int m_nLeftX = 0;
  int m_nLeftY = 0;
  // The right button's region.
  bool m_bRightDrag = false;
  int m_nRightX = 0;
  int m_nRightY = 0;
  bool m_bHasEditCell = false;
  int m_nEditX = 0;
  int m_nEditY = 0;
};

}  // namespace mn::editor
