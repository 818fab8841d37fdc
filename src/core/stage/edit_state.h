#pragma once
// What every stage editing operation is told besides the cells: the palette type that
// chooses the layer, whether the all-layers modifier (Shift) is held, and where the
// undo history records a step before the operation changes anything.
#include <functional>

namespace mn::stage {

// Layer flags, also the flags of an undo step.
enum eLayerFlag : int { kLayerBlocks = 1, kLayerCharas = 2, kLayerItems = 4, kLayerAll = 7 };

// The palette type: which layer most operations touch.
enum ePaletteType : int { kPaletteTypeBlock = 0, kPaletteTypeChara = 1, kPaletteTypeItem = 2 };

// The tools of the palette window's tool bar; kToolRegion while a right-button region
// copy is in progress.
enum eStageTool : int { kToolPen = 0, kToolLine = 1, kToolRectangle = 2, kToolFill = 3, kToolEdit = 4, kToolRegion = 5 };

// Called with the flags of the layers about to change, before they change.
using cRecordUndo = std::function<void(int layerFlags)>;

struct cEditState {
  int m_nPaletteType = kPaletteTypeBlock;
  bool m_bAllLayers = false;  // the Shift modifier
};

// The flag of the palette type's layer.
inline int LayerFlagOf(int paletteType) { return 1 << paletteType; }
// The layers stamping touches: all three with the modifier, else the current one.
inline int StampFlagsOf(const cEditState& state) {
  return state.m_bAllLayers ? kLayerAll : LayerFlagOf(state.m_nPaletteType);
}
inline void RecordUndo(const cRecordUndo& undo, int flags) {
  if (undo && flags != 0) undo(flags);
}

// Space: block -> character -> item -> block.
inline int NextPaletteType(int paletteType) { return (paletteType + 1) % 3; }

}  // namespace mn::stage
