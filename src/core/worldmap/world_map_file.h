#pragma once
// Where the world map lives in the project, and its loading at start-up.
#include <string>

#include "record/project_file.h"
#include "worldmap/world_map.h"

namespace mn::worldmap {

inline constexpr const char* kWorldMapPath = "data\\WorldMap.dat";
inline constexpr const char* kDefaultWorldMapPath = "default\\WorldMap.dat";

// Start-up: data\WorldMap.dat, else default\WorldMap.dat, else the defaults of a new
// map; after either fallback the map is written to data\ at once. What validation
// repaired and what fell back goes into warnings.
record::eLoadSource LoadWorldMap(cWorldMap& map, record::cLoadWarnings& warnings);

// The save command, and the reload that drops unsaved changes when the window closes.
bool SaveWorldMap(const cWorldMap& map, std::string* error = nullptr);
bool ReloadWorldMap(cWorldMap& map, std::string* error = nullptr);

}  // namespace mn::worldmap
