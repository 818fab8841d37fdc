#include "kinds/kinds.h"
#include "record_kind.h"
#include "worldmap/world_map.h"

namespace mn::cli {

// The reader validates the map itself (start inside, events inside, known chips).
cFileKind WorldMapKind() { return {"WorldMap", NameIs("worldmap.dat"), LoadAsRecord<worldmap::cWorldMap>()}; }

}  // namespace mn::cli
