#pragma once
// The parameter edit tool (and a right double-click): which placed object at a cell
// the entry editor opens on.
#include "stage/stage.h"

namespace mn::stage {

struct cEditTarget {
  int m_nKind = -1;   // the palette type to switch to; -1: nothing to edit
  int m_nIndex = 0;   // cell index of the placed entry
};

// The current layer first; when its cell is empty the other two in a fixed order
// (blocks: characters, items; characters: items, blocks; items: characters, blocks).
// Nothing outside the stage or when all three are empty.
cEditTarget FindEditObject(const cStage& stage, int x, int y, int paletteType);

}  // namespace mn::stage
