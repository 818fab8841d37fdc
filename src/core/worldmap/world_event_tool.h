#pragma once
// Placing events with the left button in event mode, and the single-event commands of
// the popup menu (cut, copy, paste, delete, new). The event dialog is the editor's:
// these functions say when it opens and prepare the event it works on.
#include "worldmap/world_map.h"
#include "worldmap/world_map_undo.h"

namespace mn::worldmap {

// The three options of the event palette.
struct cEventPaletteOptions {
  bool m_bEditIfPlaced = false;       // edit an event already on the cell instead of replacing it
  bool m_bEditBeforePlacing = false;  // open the event dialog before placing
  bool m_bAutoNumber = false;         // give new worlds the next free world number
};

enum class eEventBrushAction {
  None,               // no template selected or the cell is outside the map
  EditPlaced,         // open the event dialog on the event the cell holds
  EditBeforePlacing,  // open the dialog on the prepared copy; PlaceEvent it on OK
  Placed,             // the prepared copy was placed
};

// A copy of source ready for cell (x, y): world numbers assigned when autoNumber is
// on, not counting the event the cell holds now (it is about to be replaced).
cWorldEvent EventForCell(const cWorldMap& map, const cWorldEvent& source, int x, int y, bool autoNumber);

// One sample of the held left button in event mode with the selected template (null
// when none). prepared receives the copy for EditBeforePlacing.
eEventBrushAction ApplyEventBrush(cWorldMap& map, const cWorldEvent* selectedTemplate, int x, int y,
                                  const cEventPaletteOptions& options, cWorldEvent& prepared);

// Whether a left press takes an undo snapshot: not when it opens the event dialog,
// whose OK takes its own.
bool LeftPressPushesUndo(const cWorldMap& map, bool eventMode, int x, int y,
                         const cEventPaletteOptions& options);

// A default event for "new" at the cell, numbered as for paste.
cWorldEvent NewEventAt(const cWorldMap& map, int x, int y, bool autoNumber);

// "Delete": removes the event on the cell after an undo snapshot; false when none.
bool DeleteEventAt(cWorldMap& map, cWorldMapUndo& undo, int x, int y);

// The event clipboard of the world map editor: one event.
class cWorldEventClipboard {
 public:
  bool Filled() const { return m_bFilled; }
  const cWorldEvent& Event() const { return m_event; }
  // False (nothing changed) when the cell holds no event.
  bool Copy(const cWorldMap& map, int x, int y);
  bool Cut(cWorldMap& map, cWorldMapUndo& undo, int x, int y);
  // False when the clipboard is empty or the cell is outside the map.
  bool Paste(cWorldMap& map, cWorldMapUndo& undo, int x, int y, bool autoNumber) const;

 private:
  cWorldEvent m_event;
  bool m_bFilled = false;
};

}  // namespace mn::worldmap
