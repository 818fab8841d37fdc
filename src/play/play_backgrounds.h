#pragma once
// The backgrounds of a stage in play, in list order (the first at the back): an image
// repeated in both directions, or the whole screen in a colour of the editor palette.
// An image follows the camera by its speeds (1.00 moves with the stage, 0 stands still
// on the screen) or, with its auto-scroll, moves by its speed in dots a frame. Which
// are shown is the world's screen state ("最初から表示", "背景の変更").
#include <string>
#include <vector>

#include "media/surface.h"
#include "play/world.h"
#include "stage/stage.h"

namespace mn::play {

class cPlayBackgrounds {
 public:
  // Loads the images of the stage's backgrounds (stored paths, from the project folder,
  // the current folder). An image that cannot be read leaves its background empty; the
  // reasons are kept.
  void Load(const stage::cStage& stage);
  const std::vector<std::string>& Problems() const { return m_problems; }
  // The shown backgrounds behind the stage (front false) or over it (front true).
  void Draw(media::cSurface& view, const cWorld& world, bool front) const;

  // Where the image's top-left tile starts on the screen (in -size .. 0) for a camera
  // place (camera ≥ 0) or, by auto-scroll, a frame count.
  static int TileStart(int size, double speed, long long cameraOrFrame);

 private:
  std::vector<media::cSurface> m_images;  // one per background; empty for colours
  std::vector<std::string> m_problems;
};

}  // namespace mn::play
