#pragma once
// What follows every edit of a palette list: the entries that inherit from the edited
// palette take their values again (stage palette entries and placed objects after a
// common palette edit, placed objects after a stage palette edit), then both palettes
// and the placed objects are normalised with their references.
#include "model/database/game_database.h"
#include "model/options/project_option.h"
#include "model/palette/palette.h"
#include "stage/stage.h"

namespace mn::stage {

// The placed objects that name a stage palette entry take its values again (after the
// stage palette was replaced); objects that do not change stay shared.
void RefreshPlacedFromStage(cStage& stage, const model::cCommonPalette& common);

// palette: model::kPaletteCommon or model::kPaletteStage, the palette that was edited.
void RefreshAfterPaletteEdit(int palette, cStage& stage, model::cCommonPalette& common,
                             const model::cGameDatabase& db, const model::cProjectOption& options);

}  // namespace mn::stage
