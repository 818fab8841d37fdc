#pragma once
// The keys of the game: the arrow keys, the eight action keys Z X C V A S D F, and
// Enter and Escape for the menus and the pause. The window maps the keyboard onto them
// through one table, the key script names them, and the 19 keys of the flows' key
// conditions are read from them (key_states.h).
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace mn::play {

enum ePlayKey : int {
  kKeyLeft,
  kKeyRight,
  kKeyUp,
  kKeyDown,
  kKeyZ,
  kKeyX,
  kKeyC,
  kKeyV,
  kKeyA,
  kKeyS,
  kKeyD,
  kKeyF,
  kKeyEnter,
  kKeyEscape,
  kPlayKeyCount
};
// The first of the eight action keys (Z) and their count.
inline constexpr int kFirstActionKey = kKeyZ;
inline constexpr int kActionKeyCount = 8;

// Which keys are held during a frame.
struct cPlayInput {
  std::array<bool, kPlayKeyCount> m_abHeld{};
  bool Held(ePlayKey key) const { return m_abHeld[static_cast<std::size_t>(key)]; }
  void Set(ePlayKey key, bool down) { m_abHeld[static_cast<std::size_t>(key)] = down; }
  // Held in this input or in other: the keyboard and the key script together.
  cPlayInput Or(const cPlayInput& other) const {
    cPlayInput both;
    for (std::size_t i = 0; i < m_abHeld.size(); ++i) both.m_abHeld[i] = m_abHeld[i] || other.m_abHeld[i];
    return both;
  }
};

// "left", "right", "up", "down", "z", "x", "c", "v", "a", "s", "d", "f", "enter",
// "escape": the key script's names ("jump" is read as "z").
std::optional<ePlayKey> PlayKeyByName(std::string_view name);
std::string_view PlayKeyName(ePlayKey key);

}  // namespace mn::play
