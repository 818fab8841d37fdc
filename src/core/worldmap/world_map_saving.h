#pragma once
// Saving the world map from its window and the questions before the window closes.
// Core decides what follows from each answer; the front end asks and shows the errors.
#include <functional>
#include <string>

#include "media/editor_images.h"
#include "stage/save_questions.h"
#include "worldmap/world_map_session.h"

namespace mn::worldmap {

inline constexpr const char* kWorldMapChangedQuestion = "ワールドマップが変更された可能性があります。\n保存しますか？";

// "上書き保存": writes data\WorldMap.dat and clears the modified flag. False (the flag
// kept) with the reason in error when the file could not be written.
bool SaveWorldMapNow(cWorldMapSession& session, std::string& error);

struct cWorldMapClose {
  bool m_bMayClose = false;
  std::string m_strError;  // a failed save or reload, to show
};

// The close request of the window. An unmodified map closes as it is. Otherwise the
// question is asked: Cancel keeps the window; Yes saves (a failed save keeps the window,
// so nothing is lost); after Yes or No the map is read again from its file, so that
// unsaved changes are dropped, the background picture with it, and the history emptied.
cWorldMapClose ConfirmWorldMapClose(
    cWorldMapSession& session, media::cEditorImages& images,
    const std::function<stage::eAnswer(const std::string& text, const std::string& caption)>& ask);

}  // namespace mn::worldmap
