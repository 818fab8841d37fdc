#pragma once
// The names that list texts and selectors show, taken from the database tables, the
// palettes and the variable-name tables of the project.
#include "flow/flow_context.h"
#include "model/database/game_database.h"
#include "model/palette/palette.h"
#include "model/variables/var_name.h"

namespace mn::model {

// stage and stageVars may be null (no stage open): their names are then empty.
// subjectIsHero: subject 0 reads "主人公" (the lists of a block or item entry).
flow::cListTextContext ListNamesOf(const cGameDatabase& db, const cCommonPalette& common,
                                   const cStagePalette* stage, const cVarNameTable& commonVars,
                                   const cVarNameTable* stageVars, bool subjectIsHero = false);

}  // namespace mn::model
