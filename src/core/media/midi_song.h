#pragma once
// A standard MIDI file converted once, at load, into one format-0 image: every track's
// events merged into a single track in time order, each event with its own status byte
// (no running status) and one end-of-track event at the end of the longest track. The
// stream player plays from this image without parsing the source again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace mn::media {

// Where the track events of the image start: the 14-byte header chunk and the 8-byte
// track chunk header come first.
inline constexpr std::size_t kMidiTrackStart = 22;

// The largest delta time a variable-length quantity of four bytes holds.
inline constexpr std::uint32_t kMaxMidiDelta = 0x0FFFFFFF;

class cMidiSong {
 public:
  // The complete format-0 file: "MThd", length 6, format 0, one track, the source's time
  // division, "MTrk", the track length, the events.
  std::string m_image;
  double m_dDuration = 0;      // seconds, from the tempo map
  std::uint64_t m_nEndTick = 0;  // the tick of the end of track

  int TimeDivision() const;
  // One past the last byte of the track (the image size).
  std::size_t TrackEnd() const { return m_image.size(); }
};

// Converts a file's bytes. False with the error log's line (name filled in) when the
// file is not a standard MIDI file this player reads.
bool ConvertMidiFile(std::string_view bytes, const std::string& name, cMidiSong& song, std::string& error);

// Reads and converts a file; a file that cannot be read gives the "cannot open" line.
bool LoadMidiSong(const std::string& nativePath, const std::string& name, cMidiSong& song, std::string& error);

// Seconds per tick at a tempo (microseconds per quarter note) for a time division; an
// SMPTE division (top bit set) counts frames per second times ticks per frame and
// ignores the tempo.
double SecondsPerTick(int division, std::uint32_t tempo);

// Reads a variable-length quantity of at most four bytes at pos; false when it runs
// past end or does not stop after four bytes.
bool ReadVarLength(std::string_view bytes, std::size_t& pos, std::uint32_t& value);
void PutVarLength(std::string& out, std::uint32_t value);

// Data bytes of a channel message by its status (0x80..0xEF): one for program change
// and channel pressure, two for the others.
inline int ChannelDataBytes(std::uint8_t status) { return (status & 0xE0) == 0xC0 ? 1 : 2; }

}  // namespace mn::media
