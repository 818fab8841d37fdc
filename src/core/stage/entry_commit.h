#pragma once
// Committing an entry the user edited in an entry dialog, the same for the palette
// windows and the stage's parameter tool. Both take the inherited groups from the
// parent again and are normalised. A palette entry replaces the list's entry, what
// inherits from that palette follows and the palette is marked modified; a placed
// object records an undo step and replaces only its own cell (cells that shared the
// old object keep it).
#include "stage/edit_state.h"
#include "stage/stage_document.h"

namespace mn::stage {

// palette: model::kPaletteCommon or model::kPaletteStage. False (nothing changes) for
// an index outside the list or entry 0.
template <class E>
bool CommitPaletteEntry(const cStageRecords& records, cStageDocument& doc, int palette, int index, E edited);

// index: the object's cell index in its layer. False for an empty cell.
template <class E>
bool CommitPlacedEntry(const cStageRecords& records, cStageDocument& doc, long long index, E edited,
                       const cRecordUndo& undo);

}  // namespace mn::stage
