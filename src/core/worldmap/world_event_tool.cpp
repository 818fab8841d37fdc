/*
 * Turns left presses and popup commands in event mode into map changes. EventForCell is the shared
 * step: it copies an event, numbers its worlds against the target cell and moves it there.
 * ApplyEventBrush and LeftPressPushesUndo branch on the same options, so the caller snapshots only
 * when no dialog opens. Delete, cut and paste push an undo snapshot just before they change the
 * map.
 */
#include "worldmap/world_event_tool.h"

namespace mn::worldmap {

cWorldEvent EventForCell(const cWorldMap& map, const cWorldEvent& source, int x, int y, bool autoNumber) {
  cWorldEvent event(source);
  // The event now on the cell is excluded, because the copy will replace it and its numbers would
  // otherwise count as used.
  if (autoNumber) map.AssignWorldNumbers(event, map.EventAt(x, y));
  // The position is set last, so the copy lands on the cell whatever position the source had.
  event.m_nX = x;
  event.m_nY = y;
  return event;
}

eEventBrushAction ApplyEventBrush(cWorldMap& map, const cWorldEvent* selectedTemplate, int x, int y,
                                  const cEventPaletteOptions& options, cWorldEvent& prepared) {
  if (!selectedTemplate || !map.Inside(x, y)) return eEventBrushAction::None;
  // This returns before prepared is written, so the caller edits the placed event and prepared
  // keeps its old content.
  if (options.m_bEditIfPlaced && map.EventAt(x, y)) return eEventBrushAction::EditPlaced;
  prepared = EventForCell(map, *selectedTemplate, x, y, options.m_bAutoNumber);
  // prepared is ready but not yet on the map; the dialog's OK places it.
  if (options.m_bEditBeforePlacing) return eEventBrushAction::EditBeforePlacing;
  map.PlaceEvent(prepared, x, y);
  return eEventBrushAction::Placed;
}

bool LeftPressPushesUndo(const cWorldMap& map, bool eventMode, int x, int y,
                         const cEventPaletteOptions& options) {
  // Outside event mode a left press paints chips, which always takes a snapshot.
  if (!eventMode) return true;
  const bool editsPlaced = options.m_bEditIfPlaced && map.EventAt(x, y);
  // This follows the branches of ApplyEventBrush: the EditPlaced and EditBeforePlacing cases skip
  // the snapshot.
  return !editsPlaced && !options.m_bEditBeforePlacing;
}

cWorldEvent NewEventAt(const cWorldMap& map, int x, int y, bool autoNumber) {
  return EventForCell(map, cWorldEvent(), x, y, autoNumber);
}

bool DeleteEventAt(cWorldMap& map, cWorldMapUndo& undo, int x, int y) {
  // An empty cell returns false before any snapshot, so undo gets no entry that changes nothing.
  if (!map.EventAt(x, y)) return false;
  undo.Push(map);
  return map.RemoveEventsAt(x, y);
}

bool cWorldEventClipboard::Copy(const cWorldMap& map, int x, int y) {
  const cWorldEvent* event = map.EventAt(x, y);
  if (!event) return false;
  // The clipboard keeps its own copy, so later edits to the map do not change it.
  m_event = *event;
  m_bFilled = true;
  return true;
}

bool cWorldEventClipboard::Cut(cWorldMap& map, cWorldMapUndo& undo, int x, int y) {
  if (!map.EventAt(x, y)) return false;
  // The snapshot is taken before removal, so undo brings the cut event back.
  undo.Push(map);
  Copy(map, x, y);
  map.RemoveEventsAt(x, y);
  return true;
}

bool cWorldEventClipboard::Paste(cWorldMap& map, cWorldMapUndo& undo, int x, int y, bool autoNumber) const {
  if (!m_bFilled || !map.Inside(x, y)) return false;
  undo.Push(map);
  // Numbering happens at paste time against the target cell, so each paste of the same event can
  // get a new world number.
  return map.PlaceEvent(EventForCell(map, m_event, x, y, autoNumber), x, y);
}

}  // namespace mn::worldmap
