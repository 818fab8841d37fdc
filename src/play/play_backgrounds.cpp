/*
 * Loads a stage's background images and draws the shown ones as tiles. Load must run before Draw,
 * and it keeps one surface per background index, left empty for colours and for images that
 * failed. Draw walks the list in order, skipping what the world's screen state hides or what
 * belongs to the other layer. It fills colours over the whole view and tiles images from
 * TileStart's offset.
 */
#include "play/play_backgrounds.h"

#include <cmath>

namespace mn::play {

void cPlayBackgrounds::Load(const stage::cStage& stage) {
  m_images.clear();
  m_problems.clear();
  // Sized to the list so that an index names the same background in Draw.
  m_images.resize(stage.m_listBackgrounds.size());
  for (std::size_t i = 0; i < stage.m_listBackgrounds.size(); ++i) {
    const stage::cStageBackground& background = stage.m_listBackgrounds[i];
    if (background.m_bUseColor != 0 || background.m_strPath.empty()) continue;
    media::cSurfaceLoadSpec spec;
    spec.m_strPath = background.m_strPath;
    spec.m_bTransparent = 1;  // a later layer shows the earlier ones through its colour 0
    std::string message;
    if (!m_images[i].LoadSurface(spec, message)) m_problems.push_back(message);
  }
}

int cPlayBackgrounds::TileStart(int size, double speed, long long cameraOrFrame) {
  // A non-positive size returns 0, which avoids a modulo by zero.
  if (size <= 0) return 0;
  const long long offset = std::llround(-static_cast<double>(cameraOrFrame) * speed);
  const int rest = static_cast<int>(((offset % size) + size) % size);
  // With size 100, speed 0.5 and camera 250, the offset is -125 and the rest is 75, so tiles start
  // at -25. A rest of 0 gives 0 rather than -size.
  return rest == 0 ? 0 : rest - size;
}

void cPlayBackgrounds::Draw(media::cSurface& view, const cWorld& world, bool front) const {
  const stage::cStage& stage = world.Stage();
  const cScreenState& screen = world.Screen();
  for (std::size_t i = 0; i < stage.m_listBackgrounds.size() && i < screen.m_abBackground.size(); ++i) {
    const stage::cStageBackground& background = stage.m_listBackgrounds[i];
    // The flag list may be shorter than the stage's list; the loop condition stops at the shorter
    // of the two.
    if (!screen.m_abBackground[i] || (background.m_bFront != 0) != front) continue;
    if (background.m_bUseColor != 0) {
      // A colour background covers every layer drawn before it.
      view.FillColourNumber(background.m_nColor);
      continue;
    }
    if (i >= m_images.size() || m_images[i].Empty()) continue;
    const media::cSurface& image = m_images[i];
    const int w = image.Width(), h = image.Height();
    // Auto-scroll moves with the frame count instead of the camera place.
    const int startX = TileStart(w, background.m_dScrollX,
                                 background.m_bAutoScrollX != 0 ? world.Frame() : world.CameraX());
    const int startY = TileStart(h, background.m_dScrollY,
                                 background.m_bAutoScrollY != 0 ? world.Frame() : world.CameraY());
    for (int y = startY; y < view.Height(); y += h)
      for (int x = startX; x < view.Width(); x += w) view.BlitTransparent(x, y, w, h, image, 0, 0);
  }
}

}  // namespace mn::play
