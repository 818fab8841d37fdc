/*
 * Reads a key script into events sorted by frame and replays them into the input. Parse replaces
 * any earlier script and resets the cursor. Apply then advances that cursor over every event due
 * by the given frame, so calls must come with frames that do not go back.
 */
#include "play/key_script.h"

#include <algorithm>
#include <sstream>

namespace mn::play {
namespace {
// PlayKeyByName casts a table index to ePlayKey, so this order must follow the enum's order.
constexpr std::string_view kNames[kPlayKeyCount] = {"left", "right", "up", "down", "z", "x", "c",
                                                    "v",    "a",     "s",  "d",    "f", "enter", "escape"};
}  // namespace

std::optional<ePlayKey> PlayKeyByName(std::string_view name) {
  for (int key = 0; key < kPlayKeyCount; ++key)
    if (kNames[key] == name) return static_cast<ePlayKey>(key);
  // The table is searched first, so this alias only applies to names the table lacks.
  if (name == "jump") return kKeyZ;  // the name scripts used before the action keys had names
  return std::nullopt;
}

std::string_view PlayKeyName(ePlayKey key) {
  // A key outside the table gives an empty name.
  return key >= 0 && key < kPlayKeyCount ? kNames[key] : std::string_view();
}

bool cKeyScript::Parse(std::string_view text, std::string& error) {
  m_events.clear();
  m_nNext = 0;
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    const auto start = line.find_first_not_of(" \t\r");
    // A line is a comment only when '#' is its first non-blank character.
    if (start == std::string::npos || line[start] == '#') continue;
    std::istringstream fields(line);
    long long frame = -1;
    std::string key, state, rest;
    fields >> frame >> key >> state;
    const auto named = PlayKeyByName(key);
    // A missing or non-numeric frame fails the stream, and any extra field is also an error. For
    // example, "10 z hold" and "10 z down now" are both rejected, while "10 jump down" is
    // accepted.
    if (!fields || frame < 0 || !named || (state != "down" && state != "up") || (fields >> rest)) {
      error = "key script line " + std::to_string(number) + ": expected \"FRAME KEY down|up\"";
      return false;
    }
    m_events.push_back(cKeyEvent{frame, *named, state == "down"});
  }
  // The stable sort keeps the written order within a frame, so "5 z down" followed by "5 z up"
  // leaves Z up.
  std::stable_sort(m_events.begin(), m_events.end(),
                   [](const cKeyEvent& a, const cKeyEvent& b) { return a.m_nFrame < b.m_nFrame; });
  return true;
}

void cKeyScript::Apply(long long frame, cPlayInput& input) {
  // Every event at or before frame is applied, so frames that are skipped catch up; applied events
  // are never applied again.
  while (m_nNext < m_events.size() && m_events[m_nNext].m_nFrame <= frame) {
    input.Set(m_events[m_nNext].m_eKey, m_events[m_nNext].m_bDown);
    ++m_nNext;
  }
}

}  // namespace mn::play
