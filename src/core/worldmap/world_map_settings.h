#pragma once
// OK of "ワールドマップの設定". The dialog edits a copy of the map; its size, initial
// position, background colour and background picture take effect here.
#include <string>

#include "media/editor_images.h"
#include "worldmap/world_map_session.h"

namespace mn::worldmap {

// Applies edited's settings to the session's map: the size through SetSize (cells kept
// where old and new overlap), then validation (the initial position moved inside,
// events outside removed), the undo history emptied and the map marked modified, and
// the background picture read again. Returns false when the picture could not be
// read; message then says so, and the settings are applied all the same.
bool ApplyWorldMapSettings(cWorldMapSession& session, const cWorldMap& edited, media::cEditorImages& images,
                           std::string& message);

// Reads the map's background picture into editor image 22, or releases it when the
// map names none (as at start-up). False, with the message to show, when it cannot be
// read; the image is released then.
bool LoadWorldBackground(const cWorldMap& map, media::cEditorImages& images, std::string& message);

}  // namespace mn::worldmap
