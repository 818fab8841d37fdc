#pragma once
// The palette windows' own command numbers: their menu, right-click menu, shortcuts and
// tool bar send these to the window they belong to.

namespace mn::editor {

enum ePaletteCommand : int {
  // Placement tools (the session's palette tool 0..4) and the right-click mode.
  kPalCmdToolPen = 41000,
  kPalCmdToolLine,
  kPalCmdToolRect,
  kPalCmdToolFill,
  kPalCmdToolEdit,
  kPalCmdRightEdit,
  kPalCmdRightMenu,
  // List operations on the window's selected entry.
  kPalCmdCount,
  kPalCmdInsertNew,
  kPalCmdCopy,
  kPalCmdCut,
  kPalCmdPaste,
  kPalCmdInsertPaste,
  kPalCmdAppend,
  kPalCmdDelete,
  kPalCmdRange,
  kPalCmdEdit,
  kPalCmdUses,
};

}  // namespace mn::editor
