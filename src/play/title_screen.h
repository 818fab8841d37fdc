#pragma once
// The title screen of the whole game: the game title ("ゲームタイトル") over the title
// menu's items that are switched on, with their texts. The arrow keys up and down move
// the cursor over them, a new press of Enter or Z decides. "はじめから" starts the game
// on the world map and "しゅうりょう" ends it; the other items (continuing a saved game,
// the challenge and free modes, replays, options) are refused with the system sound
// "エラー" until the game has them.
#include <vector>

#include "media/surface.h"
#include "media/view_text.h"
#include "model/system/system_data.h"
#include "play/play_input.h"

namespace mn::play {

// The title menu's items, in the system data's order.
enum eTitleItem : int {
  kTitleStart = 0, kTitleContinue, kTitleChallenge, kTitleFree, kTitleReplay, kTitleOption, kTitleQuit
};
// System sounds the title plays.
inline constexpr int kSoundCursor = 0, kSoundDecide = 1, kSoundError = 3;

enum class eTitleChoice { None, Start, Quit };

class cTitleScreen {
 public:
  void Begin(const model::cSystemData& system);
  // One frame; what was decided in it. Sounds() lists the system sounds it asked for.
  eTitleChoice Step(const cPlayInput& input);
  const std::vector<int>& Sounds() const { return m_sounds; }
  // The item under the cursor (eTitleItem), -1 when no item is switched on.
  int Cursor() const { return m_nCursor < 0 ? -1 : m_items[static_cast<std::size_t>(m_nCursor)]; }
  // The items shown (eTitleItem), top to bottom.
  const std::vector<int>& Items() const { return m_items; }
  // The screen: black with the title and the menu (texts in UTF-8, the cursor's yellow).
  void Draw(media::cSurface& view, std::vector<media::cViewText>& texts) const;

 private:
  const model::cSystemData* m_pSystem = nullptr;
  std::vector<int> m_items;
  int m_nCursor = -1;  // index into m_items
  cPlayInput m_prev;   // the keys of the frame before: a decision is a new press
  std::vector<int> m_sounds;
};

}  // namespace mn::play
