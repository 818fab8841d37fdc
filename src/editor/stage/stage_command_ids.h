#pragma once
// The stage window's command numbers: menu items, accelerators and tool bar buttons
// send these, and the group-information window passes some of them on.

namespace mn::editor {

enum eStageCommand : int {
  // Editing.
  kCmdUndo = 40052,
  kCmdRedo = 40053,
  kCmdUndoKey = 40011,  // the accelerator's own number, same effect as kCmdUndo
  kCmdRedoKey = 40010,
  kCmdPaletteBlock = 40054,
  kCmdPaletteChara = 40055,
  kCmdPaletteItem = 40056,
  kCmdToolPaletteBlock = 40048,
  kCmdToolPaletteChara = 40049,
  kCmdToolPaletteItem = 40050,
  kCmdClearAll = 40161,
  kCmdClearBlocks = 40057,
  kCmdClearCharas = 40058,
  kCmdClearItems = 40059,
  // View.
  kCmdShowCommonPalette = 40148,
  kCmdShowStagePalette = 40149,
  kCmdShowGroupInfo = 40150,
  // Stage.
  kCmdStageSettings = 40013,
  kCmdStageOptions = 40085,
  // File.
  kCmdNewStage = 40079,
  kCmdOpenStage = 40074,
  kCmdSaveStage = 40130,
  kCmdSaveStageAs = 40077,
  kCmdCloseStage = 40076,
  kCmdSaveCommonPalette = 40129,
  kCmdLoadStagePalette = 40083,
  kCmdSaveStagePalette = 40084,
  kCmdQuit = 40090,  // closes the stage window, which asks the save questions
  // Test play.
  kCmdTestPlay = 40060,
  kCmdTestPlayAll = 40131,
  // The other editors.
  kCmdDatabase = 40063,
  kCmdWorldMap = 40064,
  kCmdSystem = 40122,
  kCmdProjectOptions = 40062,
  kCmdBitmapConverter = 40061,
};

}  // namespace mn::editor
