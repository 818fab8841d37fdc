#pragma once
// What the stage window and its tool windows share while the user edits: the palette
// type, the tool, the brush and where it was picked, and the notices that keep the
// windows in step. Changes to the stage go through here so that every edit is recorded
// for undo, marks the stage modified and redraws what shows it.
#include <QObject>

#include "stage/brush.h"
#include "stage/edit_state.h"

namespace mn::app {
class cProject;
}

namespace mn::editor {

// The palette entry the brush was last picked from.
struct cPickedEntry {
  int m_nPalette = 0;  // 0: none (a region copy or nothing yet), else model::kPaletteCommon / kPaletteStage
  int m_nKind = 0;     // ePaletteType
  int m_nIndex = 0;
};

// The right-click mode of the palette windows.
enum eRightClickMode : int { kRightClickEdit = 0, kRightClickMenu = 1 };

class cStageSession : public QObject {
  Q_OBJECT
 public:
  explicit cStageSession(app::cProject& project, QObject* parent = nullptr);

  app::cProject& Project() { return m_project; }
  const app::cProject& Project() const { return m_project; }

  int PaletteType() const { return m_nPaletteType; }
  void SetPaletteType(int paletteType);
  void CyclePaletteType() { SetPaletteType(stage::NextPaletteType(m_nPaletteType)); }

  // The tool chosen in the palette windows' tool bar; Tool() is kToolRegion while a
  // right-button region copy is in progress.
  int Tool() const { return m_bRegion ? stage::kToolRegion : m_nPaletteTool; }
  int PaletteTool() const { return m_nPaletteTool; }
  void SetPaletteTool(int tool);
  void BeginRegion();
  void EndRegion();

  int RightClickMode() const { return m_nRightClickMode; }
  void SetRightClickMode(int mode) { m_nRightClickMode = mode; }

  // The all-layers modifier: Shift held now (tests may force it).
  bool AllLayers() const;
  void ForceAllLayers(int forced) { m_nForcedAllLayers = forced; }  // -1 keyboard, 0 off, 1 on
  stage::cEditState EditState() const;

  stage::cBrush& Brush() { return m_brush; }
  const stage::cBrush& Brush() const { return m_brush; }
  const cPickedEntry& Picked() const { return m_picked; }
  // Picking entry index of palette (model::kPaletteCommon / kPaletteStage) as a 1 x 1
  // brush with its placing inheritance. False when the index is outside the list.
  bool PickEntry(int palette, int kind, int index);
  // The brush was changed otherwise (a region copy): nothing is picked any more.
  void BrushReplaced();

  // The brush's entries take their inherited values from the palettes as they are now.
  void RefreshBrush();

  // The undo hook every editing operation is given.
  stage::cRecordUndo UndoHook();
  // After an operation changed the stage: marks it modified and asks for a redraw.
  void StageEdited();
  // Only a redraw (tool frames, mouse cell).
  void ViewChanged() { emit ViewNeedsRedraw(); }
  // After the stage was replaced (opened, created, closed, resized, its palette
  // loaded): the undo history is set up again (its lowering notice is returned) and
  // the windows start over.
  std::string StageReplaced();
  // After a palette edit: the brush takes its inherited values again, the palette
  // windows and the view redraw.
  void PalettesEdited();
  // Undo or redo gave the stage another size: the view takes the new ranges.
  void StageResized() { emit StageSizeChanged(); }
  // The stage file or document state changed (title).
  void DocumentChanged() { emit TitleChanged(); }

 signals:
  void PaletteTypeChanged(int paletteType);
  void ToolChanged(int tool);
  void BrushChanged();
  void ViewNeedsRedraw();
  void StageWasReplaced();
  void PalettesChanged();
  void StageSizeChanged();
  void TitleChanged();

 private:
  app::cProject& m_project;
  int m_nPaletteType = stage::kPaletteTypeBlock;
  int m_nPaletteTool = stage::kToolPen;
  bool m_bRegion = false;
  int m_nRightClickMode = kRightClickMenu;
  int m_nForcedAllLayers = -1;
  stage::cBrush m_brush;
  cPickedEntry m_picked;
};

}  // namespace mn::editor
