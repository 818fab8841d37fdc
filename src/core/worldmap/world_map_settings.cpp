/*
 * Applies the settings dialog's copy to the live map, and keeps the editor's background picture in
 * step with the map's picture path.
 */
#include "worldmap/world_map_settings.h"

namespace mn::worldmap {

bool ApplyWorldMapSettings(cWorldMapSession& session, const cWorldMap& edited, media::cEditorImages& images,
                           std::string& message) {
  cWorldMap& map = session.Map();
  map.m_nStartX = edited.m_nStartX;
  map.m_nStartY = edited.m_nStartY;
  map.m_nBackColor = edited.m_nBackColor;
  // Any nonzero flag is stored as 1.
  map.m_nUseBackImage = edited.m_nUseBackImage != 0 ? 1 : 0;
  map.m_strBackImage = edited.m_strBackImage;
  map.SetSize(edited.m_nWidth, edited.m_nHeight);
  map.Validate();
  session.SizeChanged();
  return LoadWorldBackground(map, images, message);
}

bool LoadWorldBackground(const cWorldMap& map, media::cEditorImages& images, std::string& message) {
  message.clear();
  const auto slot = static_cast<std::size_t>(media::kImageWorldBack);
  media::cSurface& background = images.m_aSurfaces[slot];
  // The path is recorded even when the read then fails.
  images.m_astrPaths[slot] = map.m_strBackImage;
  // An emptied path shows no picture, as after a restart.
  if (map.m_strBackImage.empty()) {
    background.ReleaseSurface();
    return true;
  }
  // The picture is read into a separate surface, so the slot never holds a half-read picture. A
  // failure releases the old one rather than keeping it.
  media::cSurface fresh;
  if (!fresh.LoadSurface(media::EditorImageSpec(media::kImageWorldBack, media::kDefaultStageBack, map.m_strBackImage),
                         message)) {
    background.ReleaseSurface();
    return false;
  }
  background = std::move(fresh);
  return true;
}

}  // namespace mn::worldmap
