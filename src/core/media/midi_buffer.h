#pragma once
// The stream buffers a MIDI stream device plays: fixed-size blocks of events, each event
// three little-endian 32-bit words (delta ticks, stream id 0, event word) and, for long
// messages, the message bytes padded with zeros to a multiple of four. The player fills
// one buffer at a time from its song image; the last event of a buffer carries the
// callback flag, so that the device reports when it is reached and the next buffer can
// be filled in time.
#include <array>
#include <cstddef>
#include <cstdint>

#include "media/midi_song.h"

namespace mn::media {

inline constexpr std::size_t kMidiBufferBytes = 24000;
inline constexpr std::size_t kMidiEventBytes = 12;

inline constexpr std::uint32_t kMidiCallbackFlag = 0x40000000;
inline constexpr std::uint32_t kMidiTempoEvent = 0x01000000;
inline constexpr std::uint32_t kMidiLongEvent = 0x80000000;
// The bytes FF 2F as a short event with the callback flag: the end of the song.
inline constexpr std::uint32_t kMidiEndMarker = 0x40002FFF;

struct cMidiStreamBuffer {
  std::array<std::uint8_t, kMidiBufferBytes> m_abData{};
  std::uint32_t m_nBytesUsed = 0;
};

// Converts the song's events from readPos into buffer (cleared first) until it is full
// or the end marker is written. Meta events other than tempo are left out, their delta
// added to the next event's. Returns the new read position: after the last event
// written, or the end of the track once the end marker is in.
std::size_t FillMidiBuffer(const cMidiSong& song, std::size_t readPos, cMidiStreamBuffer& buffer);

// One event read back from a buffer, as a device plays it.
struct cMidiStreamEvent {
  std::uint32_t m_nDelta = 0;
  std::uint32_t m_nEvent = 0;     // the event word, flags included
  std::size_t m_nOffset = 0;      // where the event starts in the buffer
  std::size_t m_nSize = 0;        // bytes the event takes, padding included
  const std::uint8_t* m_pLong = nullptr;  // the message bytes of a long event
  std::uint32_t m_nLongSize = 0;

  bool HasCallback() const { return (m_nEvent & kMidiCallbackFlag) != 0; }
  bool IsLong() const { return (m_nEvent & kMidiLongEvent) != 0; }
  bool IsTempo() const { return !IsLong() && (m_nEvent >> 24 & 0x3F) == 0x01; }
  bool IsEndMarker() const { return (m_nEvent & ~kMidiCallbackFlag) == (kMidiEndMarker & ~kMidiCallbackFlag); }
  std::uint32_t Value() const { return m_nEvent & 0xFFFFFF; }  // short message or tempo
};

// Reads the event at offset; false when no whole event starts there.
bool ReadStreamEvent(const cMidiStreamBuffer& buffer, std::size_t offset, cMidiStreamEvent& event);

}  // namespace mn::media
