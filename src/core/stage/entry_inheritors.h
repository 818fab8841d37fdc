#pragma once
// Who takes groups from one palette entry: the stage palette entries that name a common
// entry, and the placed objects that name the entry (or name a stage entry that names
// it). The entry editor shows how many there are, so that a user knows what an edit
// will change, and the commit of an edit refreshes exactly these.
#include "model/palette/palette.h"
#include "stage/stage.h"

namespace mn::stage {

struct cInheritors {
  int m_nStageEntries = 0;  // stage palette entries (a common entry only)
  int m_nPlaced = 0;        // placed objects, directly or through such a stage entry
};

// The entries that inherit at least one group from entry index of palette
// (model::kPaletteCommon or model::kPaletteStage).
template <class E>
cInheritors CountInheritors(const cStage& stage, int palette, int index);

// After entry index of palette changed: the entries that name it take their inherited
// groups again. A placed object that does not change keeps its object, so shared cells
// stay shared and only the cells that change are written.
template <class E>
void RefreshInheritors(cStage& stage, const model::cCommonPalette& common, int palette, int index);

}  // namespace mn::stage
