// The game program's window: the title of the whole game, the world map with the second
// world still hidden, and one stage of the sample game with the hero mid-jump over the
// stage's background, under the status window.
#include "gallery/gallery.h"
#include "play/key_script.h"
#include "play/play_session.h"
#include "play/play_window.h"

namespace mn::editor {
namespace {

// Plays the keys for frames, then pictures the window as it shows that moment.
void PictureAfter(cGallery& gallery, const std::string& file, const std::vector<std::string>& args,
                  const std::string& keys, long long frames, const QString& title) {
  play::cPlaySession session;
  std::string error;
  if (!session.Open(args, error)) return;
  play::cKeyScript script;
  if (!script.Parse(keys, error)) return;
  play::cPlayInput input;
  for (long long frame = 0; frame < frames; ++frame) {
    script.Apply(frame, input);
    session.Step(input);
  }
  play::cKeyScript none;
  play::cPlayWindow window(session, none, 0, {});
  window.Pause();
  window.setWindowTitle(title);
  gallery.Window(file, window);
  window.close();
}

}  // namespace

void GalleryTestPlay(cGallery& gallery) {
  // Run right, jump at frame 40 and stop near the top of the jump.
  PictureAfter(gallery, "test-play", {".\\data\\stg4\\Stage1.stg4_513"}, "0 right down\n40 z down\n", 52,
               QStringLiteral("テストプレイ  .\\data\\stg4\\Stage1.stg4_513"));
  PictureAfter(gallery, "play-title", {}, "", 3, QStringLiteral("テストプレイ"));
  // "はじめから", then one cell along the road: the second world is not there yet.
  PictureAfter(gallery, "play-world-map", {}, "0 enter down\n1 enter up\n2 right down\n6 right up\n", 20,
               QStringLiteral("テストプレイ"));
}

}  // namespace mn::editor
