// The game program's window: one stage of the sample game, the hero mid-jump.
#include "gallery/gallery.h"
#include "play/key_script.h"
#include "play/play_session.h"
#include "play/play_window.h"

namespace mn::editor {

void GalleryTestPlay(cGallery& gallery) {
  play::cPlaySession session;
  std::string error;
  if (!session.Open({".\\data\\stg4\\Stage1.stg4_513"}, error)) return;
  // Run right, jump at frame 40 and stop near the top of the jump.
  play::cKeyScript script;
  if (!script.Parse("0 right down\n40 z down\n", error)) return;
  play::cPlayInput input;
  for (long long frame = 0; frame < 52; ++frame) {
    script.Apply(frame, input);
    session.Step(input);
  }
  play::cKeyScript none;
  play::cPlayWindow window(session, none, 0, {});
  window.Pause();
  window.setWindowTitle(QStringLiteral("テストプレイ  .\\data\\stg4\\Stage1.stg4_513"));
  gallery.Window("test-play", window);
  window.close();
}

}  // namespace mn::editor
