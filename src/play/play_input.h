#pragma once
// The keys the player reads, by name (the key script names them the same way).
#include <array>
#include <optional>
#include <string_view>

namespace mn::play {

enum ePlayKey : int { kKeyLeft, kKeyRight, kKeyUp, kKeyDown, kKeyJump, kKeyEnter, kKeyEscape, kPlayKeyCount };

// Which keys are held during a frame.
struct cPlayInput {
  std::array<bool, kPlayKeyCount> m_abHeld{};
  bool Held(ePlayKey key) const { return m_abHeld[static_cast<std::size_t>(key)]; }
  void Set(ePlayKey key, bool down) { m_abHeld[static_cast<std::size_t>(key)] = down; }
};

// "left", "right", "up", "down", "jump", "enter", "escape".
std::optional<ePlayKey> PlayKeyByName(std::string_view name);

}  // namespace mn::play
