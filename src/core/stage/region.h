#pragma once
// The right-button region: copying it into the brush, and what the D, Q and R keys do
// with it (cut, delete, turn the characters about).
#include "stage/brush.h"
#include "stage/edit_state.h"
#include "stage/stage.h"

namespace mn::stage {

// The region spanned by two corner cells, both clamped into the stage, as its
// top-left cell and size.
struct cRegion {
  int m_nX = 0, m_nY = 0, m_nWidth = 0, m_nHeight = 0;
};
cRegion ClampRegion(const cStage& stage, int x0, int y0, int x1, int y1);

// The right release: the brush takes the region's size, and the vector of the palette
// type's kind (all three with the modifier) becomes the region's entries, row by row.
// Returns the flags of the kinds copied.
int CopyRegionToBrush(const cStage& stage, const cRegion& region, cBrush& brush, const cEditState& state);

// Q: an undo step, then every cell of the region emptied in the current layer (all
// three with the modifier). Returns the flags of the layers written.
int DeleteRegion(cStage& stage, const cRegion& region, const cEditState& state, const cRecordUndo& undo);
// D: an undo step, the region copied into the brush, then deleted.
int CutRegion(cStage& stage, const cRegion& region, cBrush& brush, const cEditState& state, const cRecordUndo& undo);

// Whether a placed character's "右向き" (facing right) value comes from its parent.
bool InheritsFacing(const model::cEdChara& chara);
// R: the characters of the region are looked at when the palette type is the
// character one or with the modifier; then, after an undo step of the character layer,
// each one whose facing is its own has it toggled between 0 and 1. Returns the number
// of characters turned.
int TurnAboutRegion(cStage& stage, const cRegion& region, const cEditState& state, const cRecordUndo& undo);

}  // namespace mn::stage
