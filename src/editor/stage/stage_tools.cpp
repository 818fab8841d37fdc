/*
 * Turns mouse cells and button events into stage edits through the session. SetMouseCell must come
 * before every other call, because every handler reads the stored mouse cell. On the left button,
 * the pen stamps on press and on each move, line and rectangle remember the press cell and draw on
 * release, and fill and edit act at once. On the right button, the press starts a region that the
 * drag resizes and the release copies into the brush, unless a D, Q or R key has already acted on
 * it. ViewState hands the drag state to the view for the tool frame.
 */
#include "stage/stage_tools.h"

#include <QApplication>
#include <cstdlib>

#include "app/project.h"
#include "entries/entry_editor.h"
#include "stage/edit_lookup.h"
#include "stage/flood_fill.h"
#include "stage/line_tool.h"
#include "stage/region.h"
#include "stage/stage_session.h"
#include "stage/stamping.h"
#include "ui/message_box.h"

namespace mn::editor {
namespace {

// The wait cursor while a line, rectangle or fill is applied.
class cWaitCursor {
 public:
  // The destructor restores the cursor, so it comes back even when the wrapped operation throws.
  cWaitCursor() { SetWaitCursor(); }
  ~cWaitCursor() { QApplication::restoreOverrideCursor(); }
  // A copy would restore the override cursor twice.
  cWaitCursor(const cWaitCursor&) = delete;
  cWaitCursor& operator=(const cWaitCursor&) = delete;
};

}  // namespace

cStageTools::cStageTools(cStageSession& session) : m_session(session) {}

void cStageTools::SetMouseCell(int x, int y) {
  m_nMouseX = x;
  m_nMouseY = y;
}

void cStageTools::Reset() {
  m_bLeftDrag = false;
  m_bRightDrag = false;
  m_bHasEditCell = false;
}

void cStageTools::Move(bool leftHeld, bool rightHeld) {
  stage::cStage& stage = m_session.Project().m_stage;
  // With the region tool only the right drag matters, and the left drag state is left untouched.
  if (m_session.Tool() == stage::kToolRegion) {
    // The brush takes the size of the dragged region as it grows.
    if (m_bRightDrag && rightHeld)
      m_session.Brush().SetSize(std::abs(m_nMouseX - m_nRightX) + 1, std::abs(m_nMouseY - m_nRightY) + 1);
  } else if (m_bLeftDrag && !leftHeld) {
    m_bLeftDrag = false;  // the release went elsewhere (a dialog took it)
  } else if (m_bLeftDrag && m_nLeftTool == stage::kToolPen && m_session.Tool() == stage::kToolPen) {
    stage::PenStamp(stage, m_nMouseX, m_nMouseY, m_session.Brush(), m_session.EditState());
    m_session.StageEdited();
  }
  // Every move redraws, so the tool frame follows the mouse even when nothing was edited.
  m_session.ViewChanged();
}

void cStageTools::LeftDown() {
  const int tool = m_session.Tool();
  stage::cStage& stage = m_session.Project().m_stage;
  switch (tool) {
    case stage::kToolPen:
      // Only the press passes the undo hook; the stamps on later moves do not.
      stage::PenPress(stage, m_nMouseX, m_nMouseY, m_session.Brush(), m_session.EditState(), m_session.UndoHook());
      m_session.StageEdited();
      m_session.PalettesEdited();
      break;
    case stage::kToolLine:
    // Line and rectangle draw nothing yet; the press cell is stored below and used by LeftUp.
    case stage::kToolRectangle:
      m_session.ViewChanged();
      break;
    // Fill completes within the press and records no drag.
    case stage::kToolFill: {
      stage::cFillResult result;
      {
        cWaitCursor wait;
        result = stage::FloodFill(stage, m_nMouseX, m_nMouseY, m_session.Brush(), m_session.PaletteType(),
                                  m_session.UndoHook());
      }
      if (result.m_bOutOfMemory) {
        ReportOutOfMemory();
        return;
      }
      m_session.StageEdited();
      return;
    }
    case stage::kToolEdit:
      EditObjectAt();
      return;
    default:
      return;  // a region copy is in progress
  }
  // Only the pen, line and rectangle cases reach this point.
  m_bLeftDrag = true;
  m_nLeftTool = tool;
  m_nLeftX = m_nMouseX;
  m_nLeftY = m_nMouseY;
}

void cStageTools::LeftUp() {
  const int tool = m_session.Tool();
  if (tool == stage::kToolRegion) return;
  // A drag begun with another tool is dropped without drawing.
  const bool dragged = m_bLeftDrag && m_nLeftTool == tool;
  m_bLeftDrag = false;
  if (!dragged || (tool != stage::kToolLine && tool != stage::kToolRectangle)) return;
  stage::cStage& stage = m_session.Project().m_stage;
  {
    cWaitCursor wait;
    if (tool == stage::kToolLine)
      stage::DrawLine(stage, m_nLeftX, m_nLeftY, m_nMouseX, m_nMouseY, m_session.Brush(), m_session.EditState(),
                      m_session.UndoHook());
    else
      stage::DrawRectangle(stage, m_nLeftX, m_nLeftY, m_nMouseX, m_nMouseY, m_session.Brush(),
                           m_session.EditState(), m_session.UndoHook());
  }
  m_session.StageEdited();
}

// The press starts a region whatever the tool; RightUp copies only under the region tool.
void cStageTools::RightDown() {
  m_bRightDrag = true;
  m_nRightX = m_nMouseX;
  m_nRightY = m_nMouseY;
  m_session.BeginRegion();
  m_session.ViewChanged();
}

void cStageTools::RightUp() {
  if (m_session.Tool() != stage::kToolRegion) return;
  if (m_bRightDrag) {
    const stage::cStage& stage = m_session.Project().m_stage;
    // ClampRegion takes the two corners in any order, the press cell and the current cell.
    stage::CopyRegionToBrush(stage, stage::ClampRegion(stage, m_nRightX, m_nRightY, m_nMouseX, m_nMouseY),
                             m_session.Brush(), m_session.EditState());
    m_bRightDrag = false;
    m_session.BrushReplaced();
  }
  m_session.EndRegion();
}

void cStageTools::RightDoubleClick() { EditObjectAt(); }

bool cStageTools::RegionKey(int qtKey) {
  if (m_session.Tool() != stage::kToolRegion || !m_bRightDrag) return false;
  if (qtKey != Qt::Key_D && qtKey != Qt::Key_Q && qtKey != Qt::Key_R) return false;
  stage::cStage& stage = m_session.Project().m_stage;
  const stage::cRegion region = stage::ClampRegion(stage, m_nRightX, m_nRightY, m_nMouseX, m_nMouseY);
  const stage::cEditState state = m_session.EditState();
  if (qtKey == Qt::Key_D) stage::CutRegion(stage, region, m_session.Brush(), state, m_session.UndoHook());
  else if (qtKey == Qt::Key_Q) stage::DeleteRegion(stage, region, state, m_session.UndoHook());
  else stage::TurnAboutRegion(stage, region, state, m_session.UndoHook());
  // The region has been acted on: the right release must not copy what is left of it
  // into the brush (after a cut that would throw the cut cells away).
  m_bRightDrag = false;
  // Only a cut refills the brush, so only a cut reports it replaced.
  if (qtKey == Qt::Key_D) m_session.BrushReplaced();
  m_session.EndRegion();
  m_session.StageEdited();
  return true;
}

stage::cViewToolState cStageTools::ViewState() const {
  stage::cViewToolState state;
  state.m_nTool = m_session.Tool();
  state.m_pBrush = &m_session.Brush();
  state.m_nBrushWidth = m_session.Brush().Width();
  state.m_nBrushHeight = m_session.Brush().Height();
  state.m_edit = m_session.EditState();
  state.m_nMouseX = m_nMouseX;
  state.m_nMouseY = m_nMouseY;
  // The press point shown depends on the tool: the right press for regions, the left press
  // otherwise.
  if (state.m_nTool == stage::kToolRegion) {
    state.m_bDragging = m_bRightDrag;
    state.m_nPressX = m_nRightX;
    state.m_nPressY = m_nRightY;
  } else {
    // As in LeftUp, a left drag begun with another tool shows no frame.
    state.m_bDragging = m_bLeftDrag && m_nLeftTool == state.m_nTool;
    state.m_nPressX = m_nLeftX;
    state.m_nPressY = m_nLeftY;
  }
  state.m_bHasEditCell = m_bHasEditCell;
  state.m_nEditX = m_nEditX;
  state.m_nEditY = m_nEditY;
  return state;
}

void cStageTools::EditObjectAt() {
  const stage::cStage& stage = m_session.Project().m_stage;
  const stage::cEditTarget target = stage::FindEditObject(stage, m_nMouseX, m_nMouseY, m_session.PaletteType());
  // A negative kind means there is no object to edit under the mouse.
  if (target.m_nKind < 0) return;
  // The palette switches to the object's kind before the edit cell is marked and the view redrawn.
  m_session.SetPaletteType(target.m_nKind);
  m_bHasEditCell = true;
  m_nEditX = m_nMouseX;
  m_nEditY = m_nMouseY;
  m_session.ViewChanged();
  // Placed entries are shared by every cell they were stamped into: the editor works on
  // a copy that replaces only this cell's entry, one undo step per commit.
  cEntrySubject subject;
  subject.m_eRole = model::eEntryRole::Placed;
  subject.m_nKind = target.m_nKind;
  subject.m_nIndex = target.m_nIndex;
  cEntryEditorHooks hooks;
  hooks.m_undo = m_session.UndoHook();
  // The commit hook calls back into this object, so the editor must not outlive it.
  hooks.m_fnCommitted = [this] { m_session.StageEdited(); };
  RunEntryEditor(m_pDialogParent, m_session.Project(), subject, std::move(hooks));
}

}  // namespace mn::editor
