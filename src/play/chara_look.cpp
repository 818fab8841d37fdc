/*
 * Works out what a character in play shows at a frame. CharaCell picks a cell in one of two ways.
 * If a command's animation row is still inside its frame count, it plays that animation once from
 * when it was asked for. Otherwise it loops the animation set pattern that CharaPattern picks,
 * counted from the frame the character appeared. Both ways go through CellAt and add the graphic's
 * cell offset. CharaLook copies the graphic fields and flags into an entry so the entry graphic
 * drawing can add the set's offsets.
 */
#include "play/chara_look.h"

#include <algorithm>

#include "play/play_math.h"

namespace mn::play {
namespace {

// The cell of frames at tick (frames of 1/60 s since it began), each frame lasting its
// display time (1/10 s, at least one tenth); looping, or held at the last when once.
// -1 without frames.
template <class Frames>
int CellAt(const Frames& frames, long long tick, bool loop) {
  long long total = 0;
  for (const model::cAnimeFrame& frame : frames) total += kFramesPerTenth * std::max(1, frame.m_nTime);
  if (total == 0) return -1;
  // A looping tick is reduced twice so that negative ticks land in range too: with total 30, tick
  // -5 gives 25. A tick that plays once is clamped, so tick 40 holds the last step, 29.
  long long at = loop ? ((tick % total) + total) % total : std::clamp(tick, 0LL, total - 1);
  for (const model::cAnimeFrame& frame : frames) {
    // Each frame's length is subtracted in turn; the first frame that drives the remainder below
    // zero is the one that contains the tick.
    at -= kFramesPerTenth * std::max(1, frame.m_nTime);
    if (at < 0) return frame.m_nCell;
  }
  return -1;
}

}  // namespace

int CharaPattern(const cPlayChara& chara) {
  // Flying decides between the two pattern pairs, and moving decides within each pair.
  if (chara.Flying() != 0) return chara.m_bMoving ? model::kPatternFlyMove : model::kPatternFly;
  return chara.m_bMoving ? model::kPatternStandMove : model::kPatternStand;
}

int CharaCell(const cPlayChara& chara, const model::cGameDatabase& database, long long frame) {
  const long long sinceAnime = frame - chara.m_nAnimeSince;
  // Row 0 means no command animation. The animation only wins from its start until m_nAnimeFrames
  // have passed, and the row must exist in the database.
  if (chara.m_nAnime > 0 && chara.m_nAnime < database.m_listAnime.Count() && sinceAnime >= 0 &&
      sinceAnime < chara.m_nAnimeFrames) {
    const int cell = CellAt(database.m_listAnime[static_cast<std::size_t>(chara.m_nAnime)].m_listFrames, sinceAnime, false);
    // An animation without frames gives -1 and falls through to the set's pattern.
    if (cell >= 0) return chara.m_nGraphicFrame + cell;
  }
  // Without a valid animation set, only the graphic's offset is shown.
  if (chara.m_nAnimeSet < 0 || chara.m_nAnimeSet >= database.m_listAnimeSet.Count()) return chara.m_nGraphicFrame;
  const model::cAnimeSet& set = database.m_listAnimeSet[static_cast<std::size_t>(chara.m_nAnimeSet)];
  const int pattern = CharaPattern(chara);
  // A set with fewer patterns than the chosen one also falls back to the bare offset.
  if (pattern >= set.m_listPatterns.Count()) return chara.m_nGraphicFrame;
  const int cell = CellAt(set.m_listPatterns[static_cast<std::size_t>(pattern)].m_listFrames,
                          frame - chara.m_nAppearedAt, true);
  return cell >= 0 ? chara.m_nGraphicFrame + cell : chara.m_nGraphicFrame;
}

model::cEdChara CharaLook(const cPlayChara& c) {
  model::cEdChara look;
  look.m_nGraphicKind = static_cast<std::int8_t>(c.m_nGraphicKind);
  look.m_nGraphicNo = static_cast<std::int16_t>(c.m_nGraphicNo);
  look.m_nGraphicFrame = static_cast<std::int16_t>(c.m_nGraphicFrame);
  look.m_nAnimeSet = static_cast<std::int16_t>(c.m_nAnimeSet);
  look.m_bFacingRight = c.m_bFacingRight ? 1 : 0;
  look.m_nFlying = static_cast<std::int8_t>(c.Flying() != 0 ? 1 : 0);
  // The invincible flag is set both by the setting and by the frames left after damage.
  look.m_nInvincible = static_cast<std::int8_t>(c.Invincible() != 0 || c.m_nInvincibleFrames > 0 ? 1 : 0);
  look.m_bActsAsBlock = c.m_bActsAsBlock ? 1 : 0;
  return look;
}

}  // namespace mn::play
