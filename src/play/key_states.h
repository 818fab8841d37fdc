#pragma once
// The 19 keys of the key conditions, read from the game's keys once a frame, with how
// long each has been held: "方n" (no arrow key), "←", "→", "↑", "↓", the four
// diagonals, "方向" (any arrow key), "アn" (no action key), then Z X C V A S D F.
// An arrow key counts while its arrow is held, whatever else is held (so "←" walks on
// while "↑" is held too); a diagonal counts while both of its arrows are held.
#include <array>
#include <cstdint>

#include "flow/key_condition.h"
#include "play/play_input.h"

namespace mn::play {

inline constexpr int kConditionKeyCount = 19;
enum eConditionKey : int {
  kCondNoArrow = 0,
  kCondLeft = 1,
  kCondRight = 2,
  kCondUp = 3,
  kCondDown = 4,
  kCondLeftUp = 5,
  kCondLeftDown = 6,
  kCondRightUp = 7,
  kCondRightDown = 8,
  kCondAnyArrow = 9,
  kCondNoAction = 10,
  kCondZ = 11,
};

class cKeyStates {
 public:
  // Advances one frame with the keys held in it.
  void Update(const cPlayInput& input);
  // Frames key k has been held up to this frame (1 on the frame it went down); 0 while
  // it is up. With frontBack and a character facing left, the "→" keys read the "←"
  // ones and back.
  int HeldFrames(int key, bool mirror) const;
  // The arrow keys held now as a direction: dx -1..1, dy -1..1 (down positive).
  void ArrowDirection(int& dx, int& dy) const;
  const cPlayInput& Input() const { return m_input; }

 private:
  std::array<std::int32_t, kConditionKeyCount> m_anHeld{};
  cPlayInput m_input;
};

// Whether one key condition holds now: every key it names (judge type 0), at least one
// (1) or exactly one (2) is as it asks. "押" asks the key held for a time inside the
// press-time bounds ("1～∞": held at all); "離" asks it up. A condition that names no
// key holds.
bool KeyConditionHolds(const flow::cKeyCondition& condition, const cKeyStates& keys, bool facingLeft);

// The frames allowed between two key conditions of a sequence for the ease value
// "条件が複数時の入力のしやすさ" (0..10): 4 + 2 x ease.
int KeySequenceWindow(int ease);

}  // namespace mn::play
