/*
 * Loads, saves and reloads the world map record at its fixed project paths, with the start-up
 * fallback handled by the shared project-record loader.
 */
#include "worldmap/world_map_file.h"

namespace mn::worldmap {

record::eLoadSource LoadWorldMap(cWorldMap& map, record::cLoadWarnings& warnings) {
  const record::eLoadSource source = record::LoadProjectRecord<cWorldMap>(
      map, kWorldMapPath, kDefaultWorldMapPath, [](cWorldMap& m) { m.SetDefaults(); }, warnings);
  // Repairs are reported only when a file was actually read, each prefixed with the path it came
  // from, data or default; a map built from defaults reports none.
  if (source != record::eLoadSource::Defaults) {
    const std::string& from = source == record::eLoadSource::Data ? kWorldMapPath : kDefaultWorldMapPath;
    for (const std::string& repair : map.ReadRepairs()) warnings.Add(from + ": " + repair);
  }
  return source;
}

bool SaveWorldMap(const cWorldMap& map, std::string* error) { return record::SaveRecord(map, kWorldMapPath, error); }

bool ReloadWorldMap(cWorldMap& map, std::string* error) { return record::LoadRecord(map, kWorldMapPath, error); }

}  // namespace mn::worldmap
