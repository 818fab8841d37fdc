#pragma once
// The other things of a stage in play: items, shots and sword swings, and what the
// drawing shows of the play besides them (messages, pictures, the screen's colour,
// backgrounds, music) with the events of one frame (sounds, effects started).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "flow/ed_shot.h"
#include "model/entries/ed_item.h"
#include "play/play_math.h"

namespace mn::play {

struct cPlayItem {
  std::shared_ptr<const model::cEdItem> m_pEntry;
  tSub m_nX = 0, m_nY = 0;      // sub-dots, its frame's top-left
  int m_nPlacedCell = -1;       // the cell it was placed in (-1: summoned or dropped)
  bool m_bAppeared = false;     // its appearance conditions hold
  bool m_bAppearLatched = false;
  bool m_bConditional = false;
  bool m_bTaken = false;        // taken once: gone for good
  bool m_bGone = false;         // left by a margin or its time, for good
  int m_nCarrier = -1;          // -1: on the stage; otherwise carried (not on the stage until dropped)
  int m_nLifetime = -1;         // frames left of a summoned item; -1 none
  std::vector<int> m_touching;  // the characters touching it in the last frame
  bool Present() const { return m_bAppeared && !m_bTaken && !m_bGone && m_nCarrier == -1; }
};

// A shot in flight. Its point is its centre.
struct cPlayShot {
  std::shared_ptr<const flow::cEdShot> m_pShot;
  int m_nOwner = -1;
  int m_nSide = 0;
  bool m_bHeroShot = false;     // fired by the hero: the hero-shot boxes and margins
  tSub m_nX = 0, m_nY = 0;      // sub-dots
  double m_dAngle = 0;          // degrees clockwise from right
  tSub m_nSpeed = 0;            // sub-dots per frame, signed
  tSub m_nAccel = 0;            // sub-dots per frame, added each frame
  tSub m_nFallSpeed = 0;        // "落下"
  tSub m_nTravelled = 0;        // the path length
  tSub m_nRange = -1;           // -1 none
  int m_nLifetime = -1;         // frames; -1 none
  int m_nKind = 0;              // "移動タイプ"
  int m_nTarget = -1;           // the character it aims at or homes on
  bool m_bAimed = false;        // "～を狙う" turned already
  bool m_bHoming = false;       // the homing window began
  tSub m_nBaseX = 0, m_nBaseY = 0;  // "ウェーブ": the point that flies straight
  int m_nAge = 0;
  int m_nGiant = 1;
  int m_nPower = 0;
  int m_nImpact = 0;
  bool m_bAlive = true;
  bool m_bStopped = false;      // at the end of its range with "最後に消滅しない"
  std::vector<int> m_hit;       // characters it has hit (a piercing shot hits each once)
  std::vector<int> m_touched;   // characters it touched in this frame's slices, in order
  tSub m_nMovedX = 0;           // its horizontal way this frame (the impact's "away")
};

// A sword swung by a character: its sword type's positions one after another.
struct cPlaySword {
  std::shared_ptr<const flow::cEdShot> m_pShot;
  int m_nOwner = -1;
  int m_nSide = 0;
  int m_nSwordType = 0;
  int m_nPosition = 0;          // the position showing
  int m_nFramesLeft = 0;        // frames left of that position
  bool m_bAlive = true;
  std::vector<int> m_hit;
  tSub m_nX = 0, m_nY = 0, m_nHalfW = 0, m_nHalfH = 0;  // the rectangle of this frame (sub-dots)
};

// What the drawing and the sound take from a frame.
enum class ePlayEventKind : std::uint8_t {
  Sound,         // m_nRow of the sound table
  SystemSound,   // m_nRow: the system sound (0 "カーソル移動" .. 16 "ランキング登録")
  Music,         // m_nRow of the music table, m_anParams[0] loop; row 0 stops
  Effect,        // m_nRow of the effect table at (m_nX, m_nY) dots; params: scale %, pause
  CharaEffect,   // m_nRow on m_nChara; params: run type, loop
  ScreenEffect,  // m_nRow; params: run type, loop
  StatusBar,     // a bar over m_nChara's head (status row in m_nRow)
  ItemOverHead,  // the item's graphic over m_nChara's head: params kind, number, frame
  Animation,     // m_nRow of the animation table on m_nChara
};

struct cPlayEvent {
  ePlayEventKind m_eKind = ePlayEventKind::Sound;
  int m_nRow = 0;
  int m_nChara = -1;
  int m_nX = 0, m_nY = 0;
  std::array<int, 4> m_anParams{};
};

// A message shown: its text (CP932, variables filled in) and where.
struct cPlayMessage {
  std::string m_strText;
  int m_nX = 0, m_nY = 0;       // dots on the screen, the window's centre
  int m_nFramesLeft = -1;       // -1: until the progress key, -2: until the stage ends
  bool m_bPause = false;        // the game stands while it shows
  int m_nChara = -1;
  int m_nId = 0;
};

struct cPlayPicture {
  int m_nRow = 0;
  int m_nX = 0, m_nY = 0;       // dots on the screen, the picture's centre
  int m_nScale = 100;
  bool m_bFront = true;
  int m_nFramesLeft = -1;       // -1: until the progress key, -2: until the stage ends
  bool m_bPause = false;
  int m_nId = 0;
};

// What stays on the screen between frames.
struct cScreenState {
  int m_nMusic = 0;             // playing music row, 0 none
  bool m_bMusicLoop = false;
  std::array<bool, 8> m_abBackground{};  // backgrounds 1..8 shown
  int m_nColourR = 0, m_nColourG = 0, m_nColourB = 0, m_nColourPercent = 0;
  int m_nColourFlashes = 0;     // "瞬間表示" flashes
  int m_nColourFromPercent = 0; // the tint shown when the change began
  long long m_nColourSince = 0; // the frame the change began
  int m_nColourFrames = 0;      // frames the change (or each flash) takes
  std::vector<cPlayMessage> m_messages;
  std::vector<cPlayPicture> m_pictures;
  int m_nScreenEffect = 0;
};

}  // namespace mn::play
