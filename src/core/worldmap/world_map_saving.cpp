/*
 * Carries out the save command and the close request of the world map window, and keeps the
 * session's modified flag, history and background picture in line with what is on disk.
 */
#include "worldmap/world_map_saving.h"

#include "worldmap/world_map_file.h"
#include "worldmap/world_map_settings.h"

namespace mn::worldmap {

bool SaveWorldMapNow(cWorldMapSession& session, std::string& error) {
  if (!SaveWorldMap(session.Map(), &error)) return false;
  session.SetModified(false);
  return true;
}

cWorldMapClose ConfirmWorldMapClose(
    cWorldMapSession& session, media::cEditorImages& images,
    const std::function<stage::eAnswer(const std::string& text, const std::string& caption)>& ask) {
  cWorldMapClose result;
  if (!session.Modified()) {
    result.m_bMayClose = true;
    return result;
  }
  const stage::eAnswer answer = ask(kWorldMapChangedQuestion, stage::kSaveQuestionCaption);
  if (answer == stage::eAnswer::Cancel) return result;
  // No goes straight on to the reload; a failed Yes returns with m_bMayClose still false and the
  // save error.
  if (answer == stage::eAnswer::Yes && !SaveWorldMapNow(session, result.m_strError)) return result;
  result.m_bMayClose = true;
  // A map that cannot be read again stays as it is in memory; the reason is shown.
  if (!ReloadWorldMap(session.Map(), &result.m_strError)) return result;
  std::string pictureError;
  // A background error is dropped; the close goes ahead either way.
  LoadWorldBackground(session.Map(), images, pictureError);
  // The old snapshots describe the discarded edits.
  session.History().Reset();
  session.SetModified(false);
  return result;
}

}  // namespace mn::worldmap
