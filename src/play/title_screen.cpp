/*
 * Runs the title menu. Begin keeps the system data's address and lists the indices of the
 * switched-on menu items. Step compares this frame's keys with the last frame's to move the cursor
 * and to decide. Draw lists the centred texts. Begin must come before Step and Draw, and the
 * system data must outlive the screen.
 */
#include "play/title_screen.h"

#include "play/status_display.h"
#include "text/cp932.h"

namespace mn::play {
namespace {

constexpr int kTitleTop = 140, kMenuTop = 280, kMenuRowHeight = 24;
constexpr media::cColour kCursorColour = media::Rgb(255, 224, 64);

// Uses the CP932 byte count, because a single-byte character is 8 dots and a double-byte one is
// two bytes and 16 dots; a 10-byte text starts at (kScreenWidth - 80) / 2.
int CentredX(const std::string& cp932) {
  return (kScreenWidth - static_cast<int>(cp932.size()) * kTextCellWidth) / 2;
}

}  // namespace

void cTitleScreen::Begin(const model::cSystemData& system) {
  m_pSystem = &system;
  m_items.clear();
  for (int i = 0; i < system.m_listTitleMenu.Count(); ++i)
    if (system.m_listTitleMenu[static_cast<std::size_t>(i)].m_bEnabled != 0) m_items.push_back(i);
  m_nCursor = m_items.empty() ? -1 : 0;
  m_prev = cPlayInput{};
  m_sounds.clear();
}

eTitleChoice cTitleScreen::Step(const cPlayInput& input) {
  m_sounds.clear();
  auto pressed = [&](ePlayKey key) { return input.Held(key) && !m_prev.Held(key); };
  const bool up = pressed(kKeyUp), down = pressed(kKeyDown);
  const bool decide = pressed(kKeyEnter) || pressed(kKeyZ);
  m_prev = input;
  // With no item switched on, a decision still starts the game.
  if (m_nCursor < 0) return decide ? eTitleChoice::Start : eTitleChoice::None;
  const int count = static_cast<int>(m_items.size());
  if (up != down) {
    // Up and down pressed together cancel. Adding count - 1 steps up without a negative remainder:
    // with 3 items and the cursor at 0, up gives (0 + 2) % 3 = 2.
    m_nCursor = (m_nCursor + (down ? 1 : count - 1)) % count;
    m_sounds.push_back(kSoundCursor);
  }
  if (!decide) return eTitleChoice::None;
  switch (Cursor()) {
    case kTitleStart: m_sounds.push_back(kSoundDecide); return eTitleChoice::Start;
    case kTitleQuit: m_sounds.push_back(kSoundDecide); return eTitleChoice::Quit;
    default: m_sounds.push_back(kSoundError); return eTitleChoice::None;
  }
}

void cTitleScreen::Draw(media::cSurface& view, std::vector<media::cViewText>& texts) const {
  view.FillColour(media::kBlack);
  if (!m_pSystem) return;
  const std::string& title = m_pSystem->m_strTitle;
  if (!title.empty()) texts.push_back({CentredX(title), kTitleTop, text::Cp932ToUtf8(title), media::kWhite});
  for (std::size_t row = 0; row < m_items.size(); ++row) {
    const std::string& item = m_pSystem->m_listTitleMenu[static_cast<std::size_t>(m_items[row])].m_strText;
    const bool current = static_cast<int>(row) == m_nCursor;
    texts.push_back({CentredX(item), kMenuTop + static_cast<int>(row) * kMenuRowHeight, text::Cp932ToUtf8(item),
                     current ? kCursorColour : media::kWhite});
  }
}

}  // namespace mn::play
