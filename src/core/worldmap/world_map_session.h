#pragma once
// What the world map window edits with: the palette mode, the chip brush and the event
// brush, the cursor cell, the right-button pick, the event clipboard, the event
// palette's options, the modified flag and the undo store. The window turns mouse input
// into cursor cells and calls these; the event dialog is the window's, these say when
// it opens and commit what it returns.
#include <functional>
#include <optional>

#include "worldmap/world_brush.h"
#include "worldmap/world_event_tool.h"
#include "worldmap/world_map.h"
#include "worldmap/world_map_undo.h"

namespace mn::worldmap {

enum ePaletteMode : int { kModeChips = 0, kModeEvents = 1 };

// What one sample of the held left button asks of the window.
struct cLeftSample {
  eEventBrushAction m_eAction = eEventBrushAction::None;
  int m_nX = 0;  // the cell it happened at
  int m_nY = 0;
  cWorldEvent m_prepared;  // EditBeforePlacing: the copy to edit and place on OK
  bool OpensDialog() const {
    return m_eAction == eEventBrushAction::EditPlaced || m_eAction == eEventBrushAction::EditBeforePlacing;
  }
};

class cWorldMapSession {
 public:
  // freeMemory: for the undo store (empty: read from the machine).
  explicit cWorldMapSession(cWorldMap& map, std::function<double()> freeMemory = {});

  cWorldMap& Map() { return m_map; }
  const cWorldMap& Map() const { return m_map; }
  cWorldMapUndo& History() { return m_undo; }
  const cWorldMapUndo& History() const { return m_undo; }

  int Mode() const { return m_nMode; }
  void SetMode(int mode);
  void ToggleMode() { SetMode(m_nMode == kModeChips ? kModeEvents : kModeChips); }
  bool EventMode() const { return m_nMode == kModeEvents; }

  bool Modified() const { return m_bModified; }
  void SetModified(bool modified) { m_bModified = modified; }
  cEventPaletteOptions& Options() { return m_options; }
  const cEventPaletteOptions& Options() const { return m_options; }

  // The chip brush and the chip the palette shows as chosen (-1: none).
  const cWorldBrush& ChipBrush() const { return m_brush; }
  void PickChip(int chip);
  int SelectedChip() const { return m_nSelectedChip; }
  // The event brush: a copy of the chosen template, or none.
  const cWorldEvent* EventBrush() const { return m_eventBrush ? &*m_eventBrush : nullptr; }
  void SetEventBrush(const cWorldEvent* templ);

  // The cell under the mouse.
  int CursorX() const { return m_nCursorX; }
  int CursorY() const { return m_nCursorY; }
  void SetCursor(int x, int y);
  bool CursorInside() const { return m_map.Inside(m_nCursorX, m_nCursorY); }
  const cChipPick& Pick() const { return m_pick; }
  cCellRect CursorFrame() const;

  // The left button at the cursor cell: press is its first sample, the others are moves
  // while it is held. A press marks the map modified and (unless it opens the event
  // dialog) takes an undo snapshot.
  cLeftSample LeftSample(bool press);
  // The right button: in chip mode the press starts a pick (the palette's choice goes)
  // and the release makes the rectangle the brush (true then). A press marks the map
  // modified in either mode.
  void RightPress();
  bool RightRelease();
  void CancelPick() { m_pick.Cancel(); }

  bool Undo();
  bool Redo();
  void ClearChips();
  void ClearEvents();

  // OK of the event dialog: an undo snapshot, then the edited copy goes where it came from.
  void CommitPlacedEvent(int x, int y, const cWorldEvent& edited);
  void PlaceEditedEvent(const cWorldEvent& edited, int x, int y);
  bool CommitTemplate(int index, const cWorldEvent& edited);

  // The popup menu's commands on the cursor cell; false when there was nothing to do.
  const cWorldEventClipboard& Clipboard() const { return m_clipboard; }
  bool CutEvent();
  bool CopyEvent();
  bool PasteEvent();
  bool DeleteEvent();
  // The default event "new" opens the event dialog on, numbered as paste numbers.
  cWorldEvent NewEvent() const;

  // After the settings changed the map's size: the history of the old size goes.
  void SizeChanged();

 private:
  void Edited() { m_bModified = true; }

  cWorldMap& m_map;
  cWorldMapUndo m_undo;
  int m_nMode = kModeChips;
  bool m_bModified = false;
  cEventPaletteOptions m_options;
  cWorldBrush m_brush;
  int m_nSelectedChip = -1;
  std::optional<cWorldEvent> m_eventBrush;
  int m_nCursorX = 0;
  int m_nCursorY = 0;
  cChipPick m_pick;
  cWorldEventClipboard m_clipboard;
};

}  // namespace mn::worldmap
