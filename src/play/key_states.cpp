/*
 * Keeps, for each of the 19 condition keys, how many frames in a row it has held. Update must run
 * once per frame before any condition is judged. KeyConditionHolds reads those counts, mirrored
 * for a character facing left when the condition asks for front and back, and combines the per-key
 * results by judge type.
 */
#include "play/key_states.h"

#include <algorithm>
#include <limits>

namespace mn::play {

void cKeyStates::Update(const cPlayInput& input) {
  m_input = input;
  const bool left = input.Held(kKeyLeft);
  const bool right = input.Held(kKeyRight);
  const bool up = input.Held(kKeyUp);
  const bool down = input.Held(kKeyDown);
  const bool anyArrow = input.Held(kKeyLeft) || input.Held(kKeyRight) || input.Held(kKeyUp) || input.Held(kKeyDown);
  bool anyAction = false;
  // The action keys are taken as contiguous from kFirstActionKey, in the same order as kCondZ
  // onward.
  for (int i = 0; i < kActionKeyCount; ++i) anyAction = anyAction || input.Held(static_cast<ePlayKey>(kFirstActionKey + i));
  std::array<bool, kConditionKeyCount> held{};
  held[kCondNoArrow] = !anyArrow;
  held[kCondLeft] = left;
  held[kCondRight] = right;
  held[kCondUp] = up;
  held[kCondDown] = down;
  held[kCondLeftUp] = left && up;
  held[kCondLeftDown] = left && down;
  held[kCondRightUp] = right && up;
  held[kCondRightDown] = right && down;
  held[kCondAnyArrow] = anyArrow;
  held[kCondNoAction] = !anyAction;
  for (int i = 0; i < kActionKeyCount; ++i)
    held[static_cast<std::size_t>(kCondZ + i)] = input.Held(static_cast<ePlayKey>(kFirstActionKey + i));
  for (std::size_t k = 0; k < held.size(); ++k) {
    std::int32_t& frames = m_anHeld[k];
    // A held count stops at the int32 maximum instead of wrapping negative, and a released key
    // goes back to 0.
    frames = held[k] ? (frames < std::numeric_limits<std::int32_t>::max() ? frames + 1 : frames) : 0;
  }
}

int cKeyStates::HeldFrames(int key, bool mirror) const {
  if (key < 0 || key >= kConditionKeyCount) return 0;
  if (mirror) {
    // "→" is the front and "←" the back: for a character facing left they swap.
    static constexpr int kMirror[kConditionKeyCount] = {0, 2, 1, 3, 4, 7, 8, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    // The mirror swaps "←" and "→" (1 and 2) and the left and right diagonals (5 with 7, 6 with
    // 8); the other keys map to themselves.
    key = kMirror[key];
  }
  return m_anHeld[static_cast<std::size_t>(key)];
}

void cKeyStates::ArrowDirection(int& dx, int& dy) const {
  dx = (m_input.Held(kKeyRight) ? 1 : 0) - (m_input.Held(kKeyLeft) ? 1 : 0);
  dy = (m_input.Held(kKeyDown) ? 1 : 0) - (m_input.Held(kKeyUp) ? 1 : 0);
}

bool KeyConditionHolds(const flow::cKeyCondition& condition, const cKeyStates& keys, bool facingLeft) {
  const bool mirror = condition.m_bFrontBack != 0 && facingLeft;
  int named = 0;
  int met = 0;
  // A key list shorter than 19 is read only as far as it goes.
  const int count = std::min<int>(kConditionKeyCount, static_cast<int>(condition.m_anKeys.size()));
  for (int key = 0; key < count; ++key) {
    const int state = condition.m_anKeys[static_cast<std::size_t>(key)];
    // Unused keys count neither toward named nor met, so judge type 0 looks only at the named
    // ones.
    if (state == flow::cKeyCondition::kKeyUnused) continue;
    ++named;
    const int held = keys.HeldFrames(key, mirror);
    bool ok = false;
    if (state == flow::cKeyCondition::kKeyPressed)
      ok = held > 0 && (condition.m_bPressEndless != 0 || (held >= condition.m_nPressMin && held <= condition.m_nPressMax));
    else if (state == flow::cKeyCondition::kKeyReleased)
      ok = held == 0;
    if (ok) ++met;
  }
  // This check comes before the judge type, so even types 1 and 2 hold when no key is named.
  if (named == 0) return true;
  switch (condition.m_nKeyJudgeType) {
    case 1: return met >= 1;
    case 2: return met == 1;
    // Any judge type other than 1 or 2 asks for all named keys.
    default: return met == named;
  }
}

// Ease is clamped to 0..10, so the window runs from 4 to 24 frames; ease 3 gives 10.
int KeySequenceWindow(int ease) { return 4 + 2 * std::clamp(ease, 0, 10); }

}  // namespace mn::play
