#pragma once
// Committing an entry the user edited in an entry editor: the one operation for the
// palette windows, the stage's parameter tool and the project's default entries. Every
// commit takes the inherited groups from the parent again and normalises the entry, and
// changes nothing when the result equals what is stored. A palette entry replaces the
// list's entry, what inherits from it follows and the palette is marked modified; a
// placed object records an undo step and replaces only its own cell (cells that shared
// the old object keep it); a default entry never inherits.
#include "model/entries/entry_base.h"
#include "stage/edit_state.h"
#include "stage/stage_document.h"

namespace mn::stage {

// palette: model::kPaletteCommon or model::kPaletteStage. False (nothing changes) for
// an index outside the list, entry 0, or an edit that leaves the entry as it is.
template <class E>
bool CommitPaletteEntry(const cStageRecords& records, cStageDocument& doc, int palette, int index, E edited);

// index: the object's cell index in its layer. False for an empty cell or an edit that
// leaves the object as it is (no undo step then).
template <class E>
bool CommitPlacedEntry(const cStageRecords& records, cStageDocument& doc, long long index, E edited,
                       const cRecordUndo& undo);

// target: a default entry of the project options (or of a working copy of them). False
// when the edit leaves it as it is.
template <class E>
bool CommitDefaultEntry(E& target, E edited, const model::cEntryContext& context);

}  // namespace mn::stage
