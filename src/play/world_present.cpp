// What commands show and play: animations, effects, character and screen effects,
// pictures, the screen's colour, backgrounds, sounds and music, and messages. The rules
// keep them as the screen state and this frame's events; the drawing and the sound
// output take them from there.
#include <algorithm>
#include <cstdio>

#include "flow/command_types.h"
#include "play/screen_tint.h"
#include "play/world.h"

namespace mn::play {
namespace {

// The system sound played in StepShown when the progress key closes a shown message or picture.
constexpr int kSoundMessageNext = 12;

// Frames of a list of display times (1/10 s), at most 9999 tenths.
template <class Frames>
int TimesFrames(const Frames& frames) {
  // Negative times count as 0 and the sum is kept in long long, then capped at 9999 tenths before
  // conversion; times 5 and 10 give 15 tenths, that is 15 * kFramesPerTenth frames.
  long long tenths = 0;
  for (const auto& frame : frames) tenths += std::max(0, frame.m_nTime);
  return static_cast<int>(std::min(tenths, 9999LL)) * kFramesPerTenth;
}

}  // namespace

void cWorld::Event(ePlayEventKind kind, int row, int chara, int x, int y, std::array<int, 4> params) {
  cPlayEvent event;
  event.m_eKind = kind;
  event.m_nRow = row;
  event.m_nChara = chara;
  event.m_nX = x;
  event.m_nY = y;
  event.m_anParams = params;
  // Events queue in call order within the frame.
  m_events.push_back(event);
}

void cWorld::PlaySound(int row, const cPlayChara* user, bool muteOffscreen) {
  // Row 0 and rows past the sound list play nothing.
  if (row <= 0 || row >= Database().m_listSound.Count()) return;
  // Off-screen muting needs a user; a sound without a user always plays and carries chara -1.
  if (muteOffscreen && user && !OnScreen(CharaBox(*user, kBoxFrame))) return;
  Event(ePlayEventKind::Sound, row, user ? user->m_nId : -1);
}

void cWorld::PlaySystemSound(int index) { Event(ePlayEventKind::SystemSound, index); }

// Applies one show-or-play command for chara id and returns how long the command holds its flow;
// an unhandled type or a rejected row returns the hold as constructed.
cWorld::cHold cWorld::Present(int id, const flow::cFlowCommand& command, int type) {
  cPlayChara& user = m_charas[static_cast<std::size_t>(id)];
  const model::cGameDatabase& db = Database();
  cHold hold;
  auto holdFrames = [&](int n) {
    hold.m_eWait = eFlowWait::Frames;
    hold.m_nFrames = n;
  };
  // A place on the stage (dots) by "表示位置": the screen's centre, the user's or the
  // hero's centre, a screen or a stage cell; then the offsets.
  auto place = [&](int position, int column, int row, int offsetX, int offsetY, int& x, int& y) {
    // With no hero, position 2 falls back to the user.
    const cPlayChara* hero = m_nHero >= 0 ? &m_charas[static_cast<std::size_t>(m_nHero)] : &user;
    switch (position) {
      case 1: x = play::Dots(CentreX(user)); y = play::Dots(CentreY(user)); break;
      case 2: x = play::Dots(CentreX(*hero)); y = play::Dots(CentreY(*hero)); break;
      // Case 3 is a screen cell, so the camera is added; case 4 is a stage cell taken as it is.
      case 3: x = CameraX() + column * kCell; y = CameraY() + row * kCell; break;
      case 4: x = column * kCell; y = row * kCell; break;
      default: x = CameraX() + kScreenWidth / 2; y = CameraY() + kScreenHeight / 2; break;
    }
    x += offsetX;
    y += offsetY;
  };
  switch (type) {
    case flow::kCmdAnime: {
      const int row = command.Param(0);
      if (row <= 0 || row >= db.m_listAnime.Count()) break;
      user.m_nAnime = row;
      user.m_nAnimeSince = m_nFrame;
      // At least one frame, so an animation whose times sum to 0 still holds and ends.
      user.m_nAnimeFrames = std::max(1, TimesFrames(db.m_listAnime[static_cast<std::size_t>(row)].m_listFrames));
      Event(ePlayEventKind::Animation, row, id);
      holdFrames(user.m_nAnimeFrames);
      break;
    }
    case flow::kCmdEffect: {
      const int row = command.Param(0);
      int x = 0, y = 0;
      place(command.Param(1), command.Param(2), command.Param(3), command.Param(4), command.Param(5), x, y);
      if (row == 0) {
        Event(ePlayEventKind::Effect, 0, id);  // "エフェクトの消去": the user's effects
        break;
      }
      // Negative rows and rows past the list do nothing.
      if (row < 0 || row >= db.m_listEffect.Count()) break;
      const int frames = TimesFrames(db.m_listEffect[static_cast<std::size_t>(row)].m_listFrames);
      // The scale is kept to 1..1000 and the eighth parameter passes through; when it is nonzero
      // the game wait grows to cover the effect, and max keeps a longer wait that is already
      // running.
      Event(ePlayEventKind::Effect, row, id, x, y, {std::clamp(command.Param(6), 1, 1000), command.Param(7), 0, 0});
      if (command.Param(7) != 0) m_nGameWait = std::max(m_nGameWait, frames);
      holdFrames(frames);
      break;
    }
    case flow::kCmdCharaEffect:
    case flow::kCmdScrEffect: {
      const bool chara = type == flow::kCmdCharaEffect;
      const int row = command.Param(0);
      const int count = chara ? db.m_listCharaEffect.Count() : db.m_listScrEffect.Count();
      if (row < 0 || row >= count) break;
      // The run mode is kept to 0..2, and mode 2 doubles the hold: a first parameter of 15 tenths
      // then holds 30 * kFramesPerTenth frames.
      const int run = std::clamp(command.Param(1), 0, 2);
      const int loop = command.Param(2) != 0 ? 1 : 0;
      if (chara) {
        user.m_nCharaEffect = row;
        user.m_nCharaEffectRun = run;
        user.m_bCharaEffectLoop = loop != 0;
        user.m_nCharaEffectSince = m_nFrame;
      } else {
        m_screen.m_nScreenEffect = row;
      }
      // The event goes out for row 0 as well, so clearing reaches the output; only a nonzero row
      // holds.
      Event(chara ? ePlayEventKind::CharaEffect : ePlayEventKind::ScreenEffect, row, chara ? id : -1, 0, 0, {run, loop, 0, 0});
      if (row == 0) break;
      const int tenths = chara ? db.m_listCharaEffect[static_cast<std::size_t>(row)].m_anParam[0]
                               : db.m_listScrEffect[static_cast<std::size_t>(row)].m_anParam[0];
      holdFrames(std::clamp(tenths, 0, 9999) * kFramesPerTenth * (run == 2 ? 2 : 1));
      break;
    }
    case flow::kCmdPicture: {
      const int row = command.Param(0);
      if (row == 0) {
        m_screen.m_pictures.clear();  // "ピクチャーの消去"
        break;
      }
      if (row < 0 || row >= db.m_listPicture.Count()) break;
      cPlayPicture picture;
      picture.m_nRow = row;
      place(command.Param(1), command.Param(2), command.Param(3), command.Param(4), command.Param(5), picture.m_nX, picture.m_nY);
      // place yields stage dots, while pictures are kept in screen dots, so the camera is taken
      // off.
      picture.m_nX -= CameraX();
      picture.m_nY -= CameraY();
      picture.m_bFront = command.Param(6) != 0;
      picture.m_nScale = std::clamp(command.Param(7), 1, 1000);
      const int shown = command.Param(8);
      // Display mode 1 gives -2, which StepShown neither counts down nor closes; mode 2 counts
      // down 1..9999 tenths; any other mode gives -1, which the progress key closes.
      picture.m_nFramesLeft = shown == 1 ? -2 : shown == 2 ? std::clamp(command.Param(9), 1, 9999) * kFramesPerTenth : -1;
      picture.m_bPause = shown == 0 || (shown == 2 && command.Param(10) != 0);
      // Pictures take ids from the message counter, so a Message hold names one item across both
      // lists.
      picture.m_nId = ++m_nMessageIds;
      m_screen.m_pictures.push_back(picture);
      // Shown until a key: the command lasts as long; a picture that pauses the game
      // holds everything already.
      if (shown == 0 || shown == 1) {
        hold.m_eWait = eFlowWait::Message;
        hold.m_nMessage = picture.m_nId;
      } else if (shown == 2 && !picture.m_bPause) {
        holdFrames(picture.m_nFramesLeft);
      }
      break;
    }
    case flow::kCmdScreenColor: {
      // Fade time is 0..999 tenths.
      const int frames = std::clamp(command.Param(5), 0, 999) * kFramesPerTenth;
      // The change starts from the tint shown now.
      m_screen.m_nColourFromPercent = ShownTintPercent(m_screen, m_nFrame);
      m_screen.m_nColourSince = m_nFrame;
      m_screen.m_nColourFrames = frames;
      // Restoring sets the percent to 0 and drops flashes, and the colour values stay as they
      // were.
      if (command.Param(4) != 0) {
        m_screen.m_nColourPercent = 0;  // "元の色に戻す"
        m_screen.m_nColourFlashes = 0;
      } else {
        m_screen.m_nColourR = std::clamp(command.Param(0), 0, 255);
        m_screen.m_nColourG = std::clamp(command.Param(1), 0, 255);
        m_screen.m_nColourB = std::clamp(command.Param(2), 0, 255);
        m_screen.m_nColourPercent = std::clamp(command.Param(3), 0, 100);
        m_screen.m_nColourFlashes = command.Param(6) != 0 ? std::clamp(command.Param(7), 1, 99) : 0;
      }
      // Each flash takes the full fade time: 10 tenths with 3 flashes holds 30 tenths' worth of
      // frames, and no flashes still holds one fade.
      holdFrames(frames * std::max(1, m_screen.m_nColourFlashes));
      break;
    }
    case flow::kCmdBackground: {
      const int number = command.Param(0);
      // Background numbers are 1-based and must fit both the screen's flags and the stage's list.
      if (number < 1 || number > static_cast<int>(m_screen.m_abBackground.size()) || number > m_stage.m_listBackgrounds.Count())
        break;
      bool& shown = m_screen.m_abBackground[static_cast<std::size_t>(number - 1)];
      const int operation = command.Param(1);
      // Operation 0 shows, 1 hides, and any other value toggles.
      shown = operation == 0 ? true : operation == 1 ? false : !shown;
      break;
    }
    // This command's sound may be muted when the user is off screen.
    case flow::kCmdSound: PlaySound(command.Param(0), &user, command.m_bMuteOffscreen != 0); break;
    case flow::kCmdBgm: {
      const int row = command.Param(0);
      if (row < 0 || row >= db.m_listBgm.Count()) break;
      m_screen.m_nMusic = row;  // row 0 "BGMの停止"
      // The loop flag is stored and also sent as the event's first parameter, 1 or 0.
      m_screen.m_bMusicLoop = command.Param(1) != 0;
      Event(ePlayEventKind::Music, row, -1, 0, 0, {command.Param(1) != 0 ? 1 : 0, 0, 0, 0});
      break;
    }
    default: break;
  }
  return hold;
}

// Example: "#C12_3z." with common variable 12 at 7 gives "007"; "#S5_2p." with stage variable 5 at
// 150 gives "+99".
std::string cWorld::FillVariables(const std::string& text) const {
  // "#C" or "#S", the number 1..255, optionally "_" with the most digits shown and the
  // letters "z" (pad with 0) and "p" (show "+"), then ".". Anything else stays as written.
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The second byte of a double-byte character is never the start of a variable.
    if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) {
      // A lead byte at the very end is copied alone, and i steps past the end, which ends the
      // loop.
      out += text.substr(i, 2);
      i += 2;
      continue;
    }
    // A '#' needs at least one character after its letter; otherwise it is copied as it is.
    if (c != '#' || i + 2 >= text.size() || (text[i + 1] != 'C' && text[i + 1] != 'S')) {
      out += text[i++];
      continue;
    }
    std::size_t j = i + 2;
    // At most 4 digits are read, so "#C1000." reads 1000 and fails the 1..255 test, and "#C0."
    // fails too.
    int number = 0, digits = 0, width = 0;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9' && digits < 4) number = number * 10 + (text[j++] - '0'), ++digits;
    bool pad = false, plus = false, ok = digits > 0 && number >= 1 && number <= 255;
    if (ok && j < text.size() && text[j] == '_') {
      ++j;
      // The width takes at most 2 digits; z and p may then follow in any order or repeat.
      int widthDigits = 0;
      while (j < text.size() && text[j] >= '0' && text[j] <= '9' && widthDigits < 2) width = width * 10 + (text[j++] - '0'), ++widthDigits;
      while (j < text.size() && (text[j] == 'z' || text[j] == 'p')) (text[j++] == 'z' ? pad : plus) = true;
      // An underscore with no width digits, or width 0, makes the whole sequence literal.
      ok = widthDigits > 0 && width >= 1;
    }
    if (!ok || j >= text.size() || text[j] != '.') {
      // Only the '#' is copied, and scanning resumes right after it, so the rest reads as ordinary
      // text.
      out += text[i++];
      continue;
    }
    long long value = text[i + 1] == 'C' ? CommonVar(number) : StageVar(number);
    if (width > 0) {
      long long most = 1;
      // Width 2 gives most = 100 and a range of -99..99; most stops growing at 10^9, so widths of
      // 9 or more allow -999999999..999999999.
      for (int d = 0; d < width && most < 1000000000LL; ++d) most *= 10;
      value = std::clamp(value, -(most - 1), most - 1);  // more digits than shown: the largest shown
    }
    char buffer[32];
    const char* sign = value < 0 ? "-" : plus && value > 0 ? "+" : "";
    // The sign is written separately and only the magnitude is formatted, so zero padding follows
    // the sign: -5 at width 3 with z gives "-005". Without z the width argument is 0, so the width
    // only limits the value and adds no spaces.
    std::snprintf(buffer, sizeof buffer, pad ? "%s%0*lld" : "%s%*lld", sign, pad ? width : 0, value < 0 ? -value : value);
    out += buffer;
    // Continue after the closing '.'.
    i = j + 1;
  }
  return out;
}

// Adds a message for chara id at the command's position code and returns its hold, which uses the
// same display modes as pictures.
cWorld::cHold cWorld::ShowMessage(int id, const flow::cFlowCommand& command) {
  cPlayChara& user = m_charas[static_cast<std::size_t>(id)];
  const cPlayChara& hero = m_nHero >= 0 ? m_charas[static_cast<std::size_t>(m_nHero)] : user;
  cPlayMessage message;
  message.m_strText = FillVariables(command.m_strText);
  message.m_nChara = id;
  message.m_nId = ++m_nMessageIds;
  const int position = command.Param(0);
  // Positions 4..6 place the message by the hero and the others by the user; cx and cy are in
  // screen dots.
  const cPlayChara& who = position >= 4 && position <= 6 ? hero : user;
  const int cx = play::Dots(CentreX(who)) - CameraX();
  const int cy = play::Dots(CentreY(who)) - CameraY();
  // Above and below sit one cell beyond half of Giant() cells from the centre.
  const int half = who.Giant() * kCell / 2;
  switch (position) {
    case 1: case 4: message.m_nX = cx; message.m_nY = cy - half - kCell; break;
    case 2: case 5: message.m_nX = cx; message.m_nY = cy + half + kCell; break;
    case 3: case 6: message.m_nX = cx; message.m_nY = cy; break;
    // Code 7 is a screen cell, 8 is a stage cell turned into screen dots, and any other code
    // centres the message on the screen.
    case 7: message.m_nX = command.Param(1) * kCell; message.m_nY = command.Param(2) * kCell; break;
    case 8: message.m_nX = command.Param(1) * kCell - CameraX(); message.m_nY = command.Param(2) * kCell - CameraY(); break;
    default: message.m_nX = kScreenWidth / 2; message.m_nY = kScreenHeight / 2; break;
  }
  message.m_nX += command.Param(3);
  message.m_nY += command.Param(4);
  const int shown = command.Param(6);
  // The same mode codes as pictures: 1 gives -2, 2 a countdown, and others -1.
  message.m_nFramesLeft = shown == 1 ? -2 : shown == 2 ? std::clamp(command.Param(7), 1, 9999) * kFramesPerTenth : -1;
  message.m_bPause = shown == 0 || (shown == 2 && command.Param(8) != 0);
  m_screen.m_messages.push_back(message);
  PlaySystemSound(11);  // "メッセージ通知"
  cHold hold;
  if (shown == 0 || shown == 1) {
    // It lasts as long as it shows: until the progress key, or the stage's end.
    hold.m_eWait = eFlowWait::Message;
    hold.m_nMessage = message.m_nId;
  } else if (shown == 2 && !message.m_bPause) {
    // A message that pauses the game holds everything while it shows already.
    hold.m_eWait = eFlowWait::Frames;
    hold.m_nFrames = message.m_nFramesLeft;
  }
  return hold;
}

bool cWorld::StepShown() {
  // One press is shared by both lists through the reference capture, so a press closes at most one
  // item, and a waiting message goes before any picture.
  bool progress = Pressed(kKeyZ) || Pressed(kKeyEnter);
  auto step = [&](auto& list) {
    for (auto& shown : list) {
      if (shown.m_nFramesLeft == -1 && progress) {
        shown.m_nFramesLeft = 0;  // the progress key closes the oldest waiting one
        progress = false;
        PlaySystemSound(kSoundMessageNext);
      } else if (shown.m_nFramesLeft > 0) {
        // An item at -2 is left as it is by this step.
        --shown.m_nFramesLeft;
      }
    }
    // Items that reach 0, by countdown or by the key, are removed in the same frame.
    std::erase_if(list, [](const auto& shown) { return shown.m_nFramesLeft == 0; });
  };
  step(m_screen.m_messages);
  step(m_screen.m_pictures);
  // True while any remaining message or picture pauses the game.
  return std::any_of(m_screen.m_messages.begin(), m_screen.m_messages.end(), [](const cPlayMessage& m) { return m.m_bPause; }) ||
         std::any_of(m_screen.m_pictures.begin(), m_screen.m_pictures.end(), [](const cPlayPicture& p) { return p.m_bPause; });
}

}  // namespace mn::play
