#pragma once
// Standard MIDI files for the media tests, built chunk by chunk: the header's fields as
// given, each track from its events (delta time and bytes) and an end of track.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace mn::media::test {

inline std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

inline std::string BigEndian(std::uint32_t v, int count) {
  std::string s;
  for (int i = count - 1; i >= 0; --i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

inline std::string VarLength(std::uint32_t v) {
  std::string s(1, static_cast<char>(v & 0x7F));
  while (v >>= 7) s.insert(s.begin(), static_cast<char>((v & 0x7F) | 0x80));
  return s;
}

// A delta time and the bytes of an event as the file stores them.
inline std::string Ev(std::uint32_t delta, std::initializer_list<int> bytes) { return VarLength(delta) + Bytes(bytes); }

inline std::string EndOfTrack(std::uint32_t delta) { return Ev(delta, {0xFF, 0x2F, 0x00}); }

inline std::string Track(const std::string& events) {
  return "MTrk" + BigEndian(static_cast<std::uint32_t>(events.size()), 4) + events;
}

struct cSmf {
  int m_nFormat = 1;
  int m_nDivision = 480;
  std::uint32_t m_nHeaderLength = 6;
  std::vector<std::string> m_tracks;  // events of each track, end of track included

  std::string Str() const {
    std::string s = "MThd" + BigEndian(m_nHeaderLength, 4) + BigEndian(static_cast<std::uint32_t>(m_nFormat), 2) +
                    BigEndian(static_cast<std::uint32_t>(m_tracks.size()), 2) +
                    BigEndian(static_cast<std::uint32_t>(m_nDivision), 2);
    for (const std::string& t : m_tracks) s += Track(t);
    return s;
  }
};

// The track events of a converted song (after its 22-byte header).
inline std::string ImageEvents(const std::string& image) { return image.substr(22); }

}  // namespace mn::media::test
