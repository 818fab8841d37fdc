#pragma once
// The world map window's command numbers: its menu, tool bar, keys and the popup menu
// of event mode send these.

namespace mn::editor {

enum eWorldMapCommand : int {
  kWmCmdSave = 40015,
  kWmCmdSaveKey = 40005,  // the key's own number, same effect as kWmCmdSave
  kWmCmdExit = 40055,
  kWmCmdUndo = 40052,
  kWmCmdUndoKey = 40011,
  kWmCmdRedo = 40053,
  kWmCmdRedoKey = 40010,
  kWmCmdChipMode = 40073,
  kWmCmdChipModeButton = 40071,
  kWmCmdEventMode = 40050,
  kWmCmdEventModeButton = 40072,
  kWmCmdClearChips = 40066,
  kWmCmdClearEvents = 40068,
  kWmCmdSettings = 40056,
  // The popup menu of event mode, on the cell under the cursor.
  kWmCmdEditEvent = 50059,
  kWmCmdCutEvent = 40038,
  kWmCmdCopyEvent = 40039,
  kWmCmdPasteEvent = 40040,
  kWmCmdNewEvent = 40028,
  kWmCmdDeleteEvent = 40043,
};

}  // namespace mn::editor
