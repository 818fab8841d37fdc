/*
 * Builds a standard MIDI file in memory from a cTune. Tempo, time signature, program and volume
 * events are placed at tick 0, and every note adds an on event and an off event. All events are
 * sorted by tick, then by order, and written into a single track with delta times. The header and
 * the track chunk's length are written only after the track is built, since the length is known
 * only then.
 */
#include "audio/midi_file.h"

#include <algorithm>
#include <cstdint>

namespace mn::factory {
namespace {

struct cEvent {
  int m_nTick;
  int m_nOrder;  // at one tick: offs before ons, so repeated keys sound again
  // The event's bytes after its delta time, status byte first.
  std::string m_bytes;
};

// MIDI variable-length quantity: seven bits per byte, most significant group first, with the top
// bit set on every byte but the last. For example, 480 becomes 0x83 0x60; five bytes cover any
// 32-bit value.
void PutVarLength(std::string& out, std::uint32_t value) {
  char buffer[5];
  int n = 0;
  buffer[n++] = static_cast<char>(value & 0x7F);
  while (value >>= 7) buffer[n++] = static_cast<char>((value & 0x7F) | 0x80);
  while (n) out += buffer[--n];
}

void PutBig(std::string& out, std::uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

}  // namespace

std::string MidiFileBytes(const cTune& tune) {
  std::vector<cEvent> events;
  events.push_back({0, 0, Bytes({0xFF, 0x51, 3, (kTuneTempo >> 16) & 0xFF, (kTuneTempo >> 8) & 0xFF,
                                 kTuneTempo & 0xFF})});
  events.push_back({0, 0, Bytes({0xFF, 0x58, 4, 4, 2, 24, 8})});  // 4/4
  for (int channel = 0; channel < 2; ++channel) {
    // Order 1 puts program and volume after the meta events but before any note on at tick 0,
    // which has order 3.
    events.push_back({0, 1, Bytes({0xC0 | channel, tune.m_anProgram[channel]})});
    events.push_back({0, 1, Bytes({0xB0 | channel, 7, 100})});  // channel volume
  }
  for (const cNote& n : tune.m_notes) {
    events.push_back({n.m_nStart, 3, Bytes({0x90 | n.m_nChannel, n.m_nKey, n.m_nVelocity})});
    events.push_back({n.m_nStart + n.m_nLength, 2, Bytes({0x80 | n.m_nChannel, n.m_nKey, 0})});
  }
  // stable_sort keeps insertion order among equal keys, so the tempo stays ahead of the time
  // signature.
  std::stable_sort(events.begin(), events.end(), [](const cEvent& a, const cEvent& b) {
    return a.m_nTick != b.m_nTick ? a.m_nTick < b.m_nTick : a.m_nOrder < b.m_nOrder;
  });
  // End of track is appended after the sort, at the tune's length or at the last event if a note
  // rings past it; its order value is never compared.
  events.push_back({std::max(tune.m_nLength, events.back().m_nTick), 9, Bytes({0xFF, 0x2F, 0})});

  std::string track;
  int now = 0;
  for (const cEvent& e : events) {
    // Deltas are never negative because the events are sorted by tick.
    PutVarLength(track, static_cast<std::uint32_t>(e.m_nTick - now));
    track += e.m_bytes;
    now = e.m_nTick;
  }
  std::string out = "MThd";
  PutBig(out, 6, 4);
  PutBig(out, 0, 2);  // format 0
  PutBig(out, 1, 2);  // one track
  PutBig(out, kTicksPerQuarter, 2);
  out += "MTrk";
  PutBig(out, static_cast<std::uint32_t>(track.size()), 4);
  return out + track;
}

}  // namespace mn::factory
