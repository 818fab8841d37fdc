// The standard MIDI file loader on any bytes, and the stream buffers filled from what
// it accepts: the image is a whole format-0 file, every buffer holds whole events, the
// read position always moves on, and the song ends with exactly one end marker.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "media/midi_buffer.h"
#include "media/midi_song.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mn::media;
  cMidiSong song;
  std::string error;
  if (!ConvertMidiFile(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz", song, error)) return 0;
  if (song.m_image.size() < kMidiTrackStart || song.m_image.compare(0, 4, "MThd") != 0 || !(song.m_dDuration >= 0))
    std::abort();
  std::size_t pos = kMidiTrackStart;
  int ends = 0;
  cMidiStreamBuffer buffer;
  while (pos < song.TrackEnd()) {
    const std::size_t next = FillMidiBuffer(song, pos, buffer);
    if (next <= pos || buffer.m_nBytesUsed > kMidiBufferBytes) std::abort();
    std::size_t at = 0;
    cMidiStreamEvent event;
    while (ReadStreamEvent(buffer, at, event)) {
      if (event.IsEndMarker()) ++ends;
      at += event.m_nSize;
    }
    if (at != buffer.m_nBytesUsed) std::abort();
    pos = next;
  }
  if (ends != 1) std::abort();
  return 0;
}
