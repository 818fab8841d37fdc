/*
 * Holds the world map window's editing state. Button and popup methods act at the stored cursor
 * cell, so SetCursor must come first. They act on the map through the brush, pick, clipboard or
 * event tool functions and mark the session modified when they change it. Edits take an undo
 * snapshot first, either here or inside the helper they call. SizeChanged must follow any resize
 * so snapshots of the old size are dropped.
 */
#include "worldmap/world_map_session.h"

namespace mn::worldmap {

cWorldMapSession::cWorldMapSession(cWorldMap& map, std::function<double()> freeMemory)
    : m_map(map), m_undo(std::move(freeMemory)) {}

void cWorldMapSession::SetMode(int mode) {
  // Any value other than kModeEvents falls back to chip mode.
  m_nMode = mode == kModeEvents ? kModeEvents : kModeChips;
  // A pick belongs to chip mode only.
  if (m_nMode == kModeEvents) m_pick.Cancel();
}

void cWorldMapSession::PickChip(int chip) {
  // An invalid chip number leaves the brush and the selection as they were.
  if (!m_map.ValidChip(chip)) return;
  m_brush.SetChip(chip);
  m_nSelectedChip = chip;
}

void cWorldMapSession::SetEventBrush(const cWorldEvent* templ) {
  if (templ) m_eventBrush = *templ;
  else m_eventBrush.reset();
}

void cWorldMapSession::SetCursor(int x, int y) {
  m_nCursorX = x;
  m_nCursorY = y;
}

cCellRect cWorldMapSession::CursorFrame() const {
  return worldmap::CursorFrame(m_pick, m_brush, EventMode(), m_nCursorX, m_nCursorY);
}

cLeftSample cWorldMapSession::LeftSample(bool press) {
  cLeftSample sample;
  sample.m_nX = m_nCursorX;
  sample.m_nY = m_nCursorY;
  if (press) {
    // The flag is set on every press, even when nothing changes. The snapshot is decided before
    // the brush acts, so it holds the state before this press. Moves never push.
    Edited();
    if (LeftPressPushesUndo(m_map, EventMode(), m_nCursorX, m_nCursorY, m_options)) m_undo.Push(m_map);
  }
  if (EventMode())
    sample.m_eAction = ApplyEventBrush(m_map, EventBrush(), m_nCursorX, m_nCursorY, m_options, sample.m_prepared);
  else
    PaintChips(m_map, m_brush, m_nCursorX, m_nCursorY);
  return sample;
}

void cWorldMapSession::RightPress() {
  Edited();
  if (EventMode()) return;
  m_pick.Begin(m_nCursorX, m_nCursorY);
  m_nSelectedChip = -1;
}

bool cWorldMapSession::RightRelease() {
  if (EventMode() || !m_pick.Finish(m_map, m_nCursorX, m_nCursorY, m_brush)) return false;
  // The palette shows the chip of a one-cell brush as chosen.
  const bool single = m_brush.Width() == 1 && m_brush.Height() == 1;
  // Example: a 1x1 pick of chip 7 selects 7; a 2x1 pick leaves -1.
  m_nSelectedChip = single && m_map.ValidChip(m_brush.ChipAt(0, 0)) ? m_brush.ChipAt(0, 0) : -1;
  return true;
}

bool cWorldMapSession::Undo() {
  // A failed undo (nothing stored, a size mismatch, or the memory check) leaves the modified flag
  // alone.
  if (!m_undo.Undo(m_map)) return false;
  Edited();
  return true;
}

bool cWorldMapSession::Redo() {
  if (!m_undo.Redo(m_map)) return false;
  Edited();
  return true;
}

void cWorldMapSession::ClearChips() {
  ClearAllChips(m_map, m_undo);
  Edited();
}

void cWorldMapSession::ClearEvents() {
  ClearAllEvents(m_map, m_undo);
  Edited();
}

void cWorldMapSession::CommitPlacedEvent(int x, int y, const cWorldEvent& edited) {
  // The snapshot is taken even when no event is at (x, y); then only the history changes.
  m_undo.Push(m_map);
  // The event stays where it is whatever the copy says.
  if (cWorldEvent* event = m_map.EventAt(x, y)) {
    *event = edited;
    event->m_nX = x;
    event->m_nY = y;
  }
  Edited();
}

void cWorldMapSession::PlaceEditedEvent(const cWorldEvent& edited, int x, int y) {
  m_undo.Push(m_map);
  // Outside the map nothing is placed, yet the snapshot and the modified flag remain.
  m_map.PlaceEvent(edited, x, y);
  Edited();
}

bool cWorldMapSession::CommitTemplate(int index, const cWorldEvent& edited) {
  // The index is checked before the snapshot, so a bad index leaves the history as it was.
  if (index < 0 || index >= m_map.m_aTemplates.Count()) return false;
  m_undo.Push(m_map);
  m_map.m_aTemplates[static_cast<std::size_t>(index)] = edited;
  Edited();
  return true;
}

bool cWorldMapSession::CutEvent() {
  if (!m_clipboard.Cut(m_map, m_undo, m_nCursorX, m_nCursorY)) return false;
  Edited();
  return true;
}

// Copying leaves the map unchanged, so the flag is not set.
bool cWorldMapSession::CopyEvent() { return m_clipboard.Copy(m_map, m_nCursorX, m_nCursorY); }

bool cWorldMapSession::PasteEvent() {
  if (!m_clipboard.Paste(m_map, m_undo, m_nCursorX, m_nCursorY, m_options.m_bAutoNumber)) return false;
  Edited();
  return true;
}

bool cWorldMapSession::DeleteEvent() {
  if (!DeleteEventAt(m_map, m_undo, m_nCursorX, m_nCursorY)) return false;
  Edited();
  return true;
}

cWorldEvent cWorldMapSession::NewEvent() const {
  return NewEventAt(m_map, m_nCursorX, m_nCursorY, m_options.m_bAutoNumber);
}

void cWorldMapSession::SizeChanged() {
  // The snapshots hold the old cell count.
  m_undo.Reset();
  m_pick.Cancel();
  Edited();
}

}  // namespace mn::worldmap
