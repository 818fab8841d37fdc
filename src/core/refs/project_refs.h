#pragma once
// One index part per project file, built from the record in memory: a stage (its
// settings, backgrounds, palette and placed entries), the common palette, the
// database, the system data, the world map, the project options and the common
// variable names. Nothing here reads a file or changes a record.
#include <memory>
#include <string>

#include "model/database/game_database.h"
#include "model/options/project_option.h"
#include "model/palette/palette.h"
#include "model/system/system_data.h"
#include "model/variables/var_name.h"
#include "refs/index_part.h"
#include "stage/stage.h"
#include "worldmap/world_map.h"

namespace mn::refs {

// The key the database's part goes by: its ten files share one folder.
inline constexpr const char* kDatabasePartFile = "data\\database";

std::shared_ptr<const cIndexPart> IndexStage(const stage::cStage& stage, const std::string& storedPath);
std::shared_ptr<const cIndexPart> IndexCommonPalette(const model::cCommonPalette& palette);
std::shared_ptr<const cIndexPart> IndexDatabase(const model::cGameDatabase& db);
std::shared_ptr<const cIndexPart> IndexSystem(const model::cSystemData& system);
std::shared_ptr<const cIndexPart> IndexWorldMap(const worldmap::cWorldMap& map);
std::shared_ptr<const cIndexPart> IndexOptions(const model::cProjectOption& options);
std::shared_ptr<const cIndexPart> IndexVarNames(const model::cVarNameTable& names);

}  // namespace mn::refs
