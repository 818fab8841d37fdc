#pragma once
// The game screen of a stage in play: blocks, items, characters (by Z order), shots
// and sword swings where the world has them, seen from its camera. What is shown
// beyond them (backgrounds, effects, messages, pictures, the status window) is drawn
// from the world's screen state and events by the presentation layer.
#include "media/surface.h"
#include "play/play_backgrounds.h"
#include "play/world.h"
#include "stage/entry_graphic.h"

namespace mn::play {

// Composes the 640 x 480 screen into view (created at that size when it differs), with
// the stage's backgrounds when given.
void DrawWorld(media::cSurface& view, const cWorld& world, const stage::cGraphicSources& sources,
               const cPlayBackgrounds* backgrounds = nullptr);

}  // namespace mn::play
